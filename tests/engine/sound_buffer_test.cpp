#include "engine/sound_buffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "datakit/wave_writer.h"
#include "engine/sound_device.h"
#include "platform/file.h"
#include "platform/headless/headless_audio.h"

namespace {
namespace QUORVEL_UNITY_FILE {

namespace headless = plat::headless;

// Sample i of a fixture wave; never 0, so silence shows.
std::int16_t Ramp(std::size_t i, std::int16_t base) {
  return static_cast<std::int16_t>(base + i % 500);
}

void WriteWave(const char* name, std::size_t frames, std::int16_t base) {
  std::vector<std::int16_t> samples;
  for (std::size_t i = 0; i < frames; ++i) {
    samples.push_back(Ramp(i, base));
  }
  ASSERT_TRUE(datakit::WriteBytesFile(
      name, datakit::BuildPcmWave({1, 1, 48000, 16}, datakit::Pcm16Bytes(samples))));
}

class SoundBufferTest : public testing::Test {
 protected:
  void SetUp() override {
    plat::UseHeadlessAudio(true);
    headless::ResetAudio();
    SoundDevice_Construct(device_);
    ASSERT_EQ(SoundDevice_Init(device_), SOUND_INIT_OK);
    SoundBuffer_Construct(channel_, SoundDevice_GetDirectSound(device_));
  }
  void TearDown() override {
    SoundBuffer_Destruct(channel_);
    SoundDevice_Destruct(device_);
    headless::ResetAudio();
  }
  // The left samples of the next `frames` frames mixed.
  static std::vector<std::int16_t> Mix(std::size_t frames) {
    const std::size_t before = headless::MixedAudio().size();
    headless::StepAudio(frames);
    std::vector<std::int16_t> left;
    for (std::size_t i = before; i < headless::MixedAudio().size(); i += 2) {
      left.push_back(headless::MixedAudio()[i]);
    }
    return left;
  }

  SoundDevice device_;
  SoundBuffer channel_;
};

TEST(SoundBufferVolume, LevelsGiveHundredthsOfADecibel) {
  const struct {
    std::int32_t level;
    std::int32_t volume;
  } table[] = {{20, 0}, {19, 0}, {18, -500}, {10, -4500}, {1, -9000}, {0, -9500}, {-3, -9500}};
  for (const auto& row : table) {
    EXPECT_EQ(SoundBuffer_VolumeForLevel(row.level), row.volume) << row.level;
  }
}

TEST_F(SoundBufferTest, PlaysAtTheVolumeOfTheSoundLevel) {
  WriteWave("a.wav", 100, 10000);
  ASSERT_EQ(SoundBuffer_LoadWave(channel_, "a.wav"), WAVE_LOAD_OK);
  for (const std::int32_t level : {20, 19, 0}) {
    SoundBuffer_Play(channel_, false, level);
    const double gain = std::pow(10.0, SoundBuffer_VolumeForLevel(level) / 2000.0);
    EXPECT_NEAR(Mix(1)[0], 10000 * gain, 1.0) << level;
  }
}

TEST_F(SoundBufferTest, LoopsUntilStopped) {
  WriteWave("a.wav", 50, 10000);
  SoundBuffer_LoadWave(channel_, "a.wav");
  SoundBuffer_Play(channel_, true, 19);
  EXPECT_EQ(Mix(120)[110], Ramp(10, 10000));
  SoundBuffer_Stop(channel_);
  EXPECT_EQ(Mix(1)[0], 0);
}

TEST_F(SoundBufferTest, AReplayRestartsFromTheFirstSample) {
  WriteWave("a.wav", 1000, 1000);
  for (int start = 0; start < 2; ++start) {
    SoundBuffer_LoadWave(channel_, "a.wav");
    SoundBuffer_Play(channel_, false, 20);
    const auto out = Mix(300);
    for (std::size_t i = 0; i < out.size(); ++i) {
      ASSERT_EQ(out[i], Ramp(i, 1000)) << "start " << start << " frame " << i;
    }
  }
}

TEST_F(SoundBufferTest, AMissingFileKeepsThePreviousSound) {
  WriteWave("a.wav", 100, 3000);
  ASSERT_EQ(SoundBuffer_LoadWave(channel_, "a.wav"), WAVE_LOAD_OK);
  ASSERT_TRUE(datakit::WriteBytesFile("text.wav", std::vector<std::uint8_t>{'h', 'i'}));
  EXPECT_EQ(SoundBuffer_LoadWave(channel_, "missing.wav"), WAVE_LOAD_UNREADABLE);
  EXPECT_EQ(SoundBuffer_LoadWave(channel_, "text.wav"), WAVE_LOAD_UNREADABLE);
  SoundBuffer_Play(channel_, false, 20);
  EXPECT_EQ(Mix(1)[0], 3000);
}

// A play moves the buffer's position to 0, and after a failed load the play
// repeats the channel's previous sound: from its first sample, wherever the
// last play had got to.
TEST_F(SoundBufferTest, APlayAfterAFailedLoadRepeatsThePreviousSoundFromItsStart) {
  WriteWave("ramp.wav", 1000, 2000);
  ASSERT_EQ(SoundBuffer_LoadWave(channel_, "ramp.wav"), WAVE_LOAD_OK);
  for (const std::size_t mixed : {std::size_t{100}, std::size_t{1200}}) {  // midway, ended
    SCOPED_TRACE(mixed);
    SoundBuffer_Play(channel_, false, 20);
    Mix(mixed);
    EXPECT_EQ(SoundBuffer_LoadWave(channel_, "missing.wav"), WAVE_LOAD_UNREADABLE);
    SoundBuffer_Play(channel_, false, 20);
    EXPECT_EQ(Mix(3), (std::vector<std::int16_t>{Ramp(0, 2000), Ramp(1, 2000), Ramp(2, 2000)}));
  }
}

TEST_F(SoundBufferTest, AFailedCreationLeavesTheChannelEmpty) {
  WriteWave("a.wav", 100, 3000);
  ASSERT_TRUE(datakit::WriteBytesFile(
      "adpcm.wav", datakit::BuildPcmWave({2, 1, 22050, 4}, std::vector<std::uint8_t>(64, 7))));
  SoundBuffer_LoadWave(channel_, "a.wav");
  SoundBuffer_Play(channel_, true, 20);
  EXPECT_EQ(SoundBuffer_LoadWave(channel_, "adpcm.wav"), WAVE_LOAD_CREATE_FAILED);
  EXPECT_EQ(channel_.buffer, nullptr);
  EXPECT_EQ(Mix(1)[0], 0) << "the old loop stopped with its buffer";
  SoundBuffer_Play(channel_, false, 20);
  EXPECT_EQ(Mix(1)[0], 0);

  headless::FailAudioBufferCreate(true);
  EXPECT_EQ(SoundBuffer_LoadWave(channel_, "a.wav"), WAVE_LOAD_CREATE_FAILED);
  headless::FailAudioBufferCreate(false);
  headless::FailAudioBufferLock(true);
  EXPECT_EQ(SoundBuffer_LoadWave(channel_, "a.wav"), WAVE_LOAD_LOCK_FAILED);
  SoundBuffer_Play(channel_, false, 20);
  EXPECT_EQ(Mix(1)[0], 0);
}

// A slow wave grows by the ratio of the rates when converted to the mixing
// format: 4 MiB of 8-bit mono at 100 Hz would become about 8 GB at 48 kHz
// stereo. Such a wave is refused at creation, before anything is allocated.
TEST_F(SoundBufferTest, AWaveTooLargeOnceConvertedIsRefusedAtCreation) {
  ASSERT_TRUE(datakit::WriteBytesFile(
      "slow.wav", datakit::BuildPcmWave({1, 1, 100, 8}, std::vector<std::uint8_t>(4u << 20, 200))));
  EXPECT_EQ(SoundBuffer_LoadWave(channel_, "slow.wav"), WAVE_LOAD_CREATE_FAILED);
  EXPECT_EQ(channel_.buffer, nullptr);
  // The same rate with fewer samples converts within bounds and plays.
  ASSERT_TRUE(datakit::WriteBytesFile(
      "short.wav", datakit::BuildPcmWave({1, 1, 100, 8}, std::vector<std::uint8_t>(64, 200))));
  EXPECT_EQ(SoundBuffer_LoadWave(channel_, "short.wav"), WAVE_LOAD_OK);
  SoundBuffer_Play(channel_, false, 19);
  EXPECT_EQ(Mix(1)[0], (200 - 128) * 256);
}

// Only the header is read before the buffer is made: a "data" chunk that
// names 4 GB in a file of 1 GiB (a hole: no disk) is refused as it was after
// reading it all, without reading a sample; and a wave followed by zeros
// plays its samples, reading none of the zeros.
TEST_F(SoundBufferTest, ReadsOnlyTheSamplesOfAWaveItCanHold) {
  const std::vector<std::int16_t> samples = {3000, 3001, 3002, 3003};
  const std::vector<std::uint8_t> pcm = datakit::Pcm16Bytes(samples);
  std::vector<std::uint8_t> named = datakit::BuildPcmWave({1, 1, 48000, 16}, pcm);
  std::fill_n(named.end() - static_cast<std::ptrdiff_t>(pcm.size()) - 4, 4, 0xFF);
  named.resize(named.size() - pcm.size());
  ASSERT_TRUE(datakit::WriteBytesFile("named.wav", named));
  std::filesystem::resize_file("named.wav", std::uintmax_t{1} << 30);
  ASSERT_TRUE(datakit::WriteBytesFile("tail.wav", datakit::BuildPcmWave({1, 1, 48000, 16}, pcm)));
  std::filesystem::resize_file("tail.wav", std::uintmax_t{2} << 40);
  const struct {
    const char* file;
    std::int32_t result;
    std::uint64_t bytesRead;  // header, format and samples
  } cases[] = {{"named.wav", WAVE_LOAD_CREATE_FAILED, 12 + 8 + 16 + 8},
               {"tail.wav", WAVE_LOAD_OK, 12 + 8 + 16 + 8 + 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const plat::FileReadTally before = plat::File_ReadTally();
    EXPECT_EQ(SoundBuffer_LoadWave(channel_, c.file), c.result);
    EXPECT_LE(plat::File_ReadTally().bytes - before.bytes, c.bytesRead);
    EXPECT_LE(plat::File_ReadTally().calls - before.calls, 6u);
  }
  SoundBuffer_Play(channel_, false, 20);
  EXPECT_EQ(Mix(4), samples);
}

TEST_F(SoundBufferTest, PlaysWithTheFormatOfItsFormatChunk) {
  // 8-bit mono at 24 kHz behind a LIST chunk: each source frame covers two mixed ones.
  const std::vector<datakit::RiffChunk> chunks = {{"LIST", std::vector<std::uint8_t>(9, 1)},
                                                  datakit::WaveFormatChunk({1, 1, 24000, 8}),
                                                  datakit::WaveDataChunk({200, 200, 200, 200})};
  ASSERT_TRUE(datakit::WriteBytesFile("list.wav", datakit::BuildRiffWave(chunks)));
  ASSERT_EQ(SoundBuffer_LoadWave(channel_, "list.wav"), WAVE_LOAD_OK);
  SoundBuffer_Play(channel_, false, 20);
  const auto out = Mix(10);
  EXPECT_EQ(out[0], (200 - 128) * 256);
  EXPECT_EQ(out[7], (200 - 128) * 256);
  EXPECT_EQ(out[8], 0);
}

TEST(SoundBufferWithoutDevice, IsSilent) {
  WriteWave("a.wav", 100, 3000);
  SoundBuffer channel;
  SoundBuffer_Construct(channel, nullptr);
  EXPECT_EQ(SoundBuffer_LoadWave(channel, "a.wav"), WAVE_LOAD_NO_DEVICE);
  EXPECT_FALSE(SoundBuffer_Create(channel, WaveFormat{1, 1, 48000, 96000, 2, 16, 0}, 64));
  SoundBuffer_Play(channel, true, 20);
  SoundBuffer_SetVolume(channel, 10);
  SoundBuffer_Stop(channel);
  EXPECT_EQ(channel.buffer, nullptr);
  SoundBuffer_Destruct(channel);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
