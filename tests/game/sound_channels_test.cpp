/*
 * Checks the game's sound start-up and its per-channel wave playback on the headless audio
 * backend. SetUp sends the sound device's log lines and message boxes into g_log and g_boxes and
 * resets the game tables, so a test names a wave file by writing a row of g_WaveTable. Tests make
 * the device and its channels with CreateGameSound, write small mono wave files whose samples
 * count up from a start value, and step the headless mixer with Mix to see which sample a channel
 * is playing. TearDown deletes the channels before the device.
 */
#include "game/sound/sound_channels.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "datakit/wave_writer.h"
#include "game/tables/game_tables.h"
#include "platform/audio_device.h"
#include "platform/headless/headless_audio.h"

namespace {
namespace QUORVEL_UNITY_FILE {

namespace headless = plat::headless;

// Filled by the sinks that SetUp installs and cleared at the start of each test.
std::vector<std::string> g_log;
std::vector<std::string> g_boxes;

// Sample i holds value + i, so a mixed sample shows how far into the wave playback is: with value
// 1000, the 100th frame reads 1099. Written as 16-bit mono at 48000 Hz.
void WriteWave(const char* name, std::int16_t value, std::size_t frames) {
  std::vector<std::int16_t> samples(frames, value);
  for (std::size_t i = 0; i < frames; ++i) {
    samples[i] = static_cast<std::int16_t>(value + i);
  }
  ASSERT_TRUE(datakit::WriteBytesFile(
      name, datakit::BuildPcmWave({1, 1, 48000, 16}, datakit::Pcm16Bytes(samples))));
}

class GameSoundTest : public testing::Test {
 protected:
  void SetUp() override {
    plat::UseHeadlessAudio(true);
    headless::ResetAudio();
    g_log.clear();
    g_boxes.clear();
    SoundDevice_SetLogSink([](const char* text) { g_log.emplace_back(text); });
    SoundDevice_SetMessageBoxSink([](const char* text) { g_boxes.emplace_back(text); });
    ResetGameTables();
  }
  void TearDown() override {
    DeleteSoundChannels(channels_);
    DeleteSoundDevice(device_);
    SoundDevice_SetLogSink(nullptr);
    SoundDevice_SetMessageBoxSink(nullptr);
    headless::ResetAudio();
    ResetGameTables();
  }

  // Copies the name without its terminator; the rest of the row stays as ResetGameTables left it
  // in SetUp.
  static void SetRow(int row, const char* name) {
    std::memcpy(g_WaveTable[row].fileName, name, std::strlen(name));
  }

  // Left samples of the next `frames` frames mixed.
  static std::vector<std::int16_t> Mix(std::size_t frames) {
    // MixedAudio keeps everything mixed so far, so reading from the earlier size gives only the
    // new frames; stepping by 2 takes the left sample of each interleaved pair, since the output
    // has 2 channels.
    const std::size_t before = headless::MixedAudio().size();
    headless::StepAudio(frames);
    std::vector<std::int16_t> left;
    for (std::size_t i = before; i < headless::MixedAudio().size(); i += 2) {
      left.push_back(headless::MixedAudio()[i]);
    }
    return left;
  }

  SoundDevice* device_ = nullptr;
  // Starts as nulls; CreateGameSound fills the slots and DeleteSoundChannels sets them back to
  // null, as channels_[7] shows.
  std::array<SoundBuffer*, SOUND_CHANNEL_COUNT> channels_{};
};

TEST_F(GameSoundTest, StartUpLogsTheDeviceAndMakesNineChannels) {
  CreateGameSound(device_, channels_);
  ASSERT_EQ(g_log.size(), 2u);
  EXPECT_EQ(g_log[0], "Init DirectSound .....OK\n");
  EXPECT_EQ(g_log[1], "Sound output: 48000 Hz, 2 channels, S16, 480-frame buffer\n");
  EXPECT_TRUE(g_boxes.empty());
  for (SoundBuffer* channel : channels_) {
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->directSound, SoundDevice_GetDirectSound(*device_));
  }
  // Deleting the channels also clears g_UiSoundChannel.
  ASSERT_NE(g_UiSoundChannel, nullptr);
  DeleteSoundChannels(channels_);
  EXPECT_EQ(g_UiSoundChannel, nullptr);
  EXPECT_EQ(channels_[7], nullptr);
}

TEST_F(GameSoundTest, AFailedDeviceIsReportedAndLeavesSilentChannels) {
  // Makes the headless device fail at its third set-up step; start-up then logs an error and shows
  // one box, yet still makes channels, and playing or stopping on them leaves no buffer.
  headless::FailAudioDeviceStep(3);
  CreateGameSound(device_, channels_);
  EXPECT_EQ(g_log, std::vector<std::string>{"Init DirectSound Error\n"});
  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_EQ(
      g_boxes[0],
      "\xC1\x6E\xAD\xB5\xB8\xCB\xB8\x6D\xAB\xD8\xA5\xDF\xA5\xA2\xB1\xD1");  // 聲音裝置建立失敗
  WriteWave("a.wav", 100, 50);
  SetRow(1, "a.wav");
  PlayWaveOnChannel(channels_, 0, 1, true, 20);
  StopWaveChannel(channels_, 0);
  EXPECT_EQ(channels_[0]->buffer, nullptr);
  // The UI channel refuses to load a wave with WAVE_LOAD_NO_DEVICE.
  EXPECT_EQ(SoundBuffer_LoadWave(*g_UiSoundChannel, "a.wav"), WAVE_LOAD_NO_DEVICE);
}

TEST_F(GameSoundTest, PlayingARowTwiceRestartsIt) {
  CreateGameSound(device_, channels_);
  WriteWave("wav_five.wav", 1000, 400);
  SetRow(5, "wav_five.wav");
  PlayWaveOnChannel(channels_, 2, 5, false, 20);
  // After 100 frames the first play is at 1099; a second play of the same row must start again at
  // 1000 rather than go on at 1100.
  EXPECT_EQ(Mix(100)[99], 1099);
  PlayWaveOnChannel(channels_, 2, 5, false, 20);
  const auto out = Mix(100);
  EXPECT_EQ(out[0], 1000) << "the first start is cut off";
  EXPECT_EQ(out[99], 1099);
  StopWaveChannel(channels_, 2);
  // Stopping silences the channel at once: the next mixed frame is 0.
  EXPECT_EQ(Mix(1)[0], 0);
}

TEST_F(GameSoundTest, IgnoresChannelsOutOfRange) {
  CreateGameSound(device_, channels_);
  WriteWave("a.wav", 1000, 100);
  SetRow(0, "a.wav");
  // Only channels 0 to 7 are taken for waves; -1, -5 and 8, though 8 is within the nine made, are
  // ignored, so the mix stays silent.
  PlayWaveOnChannel(channels_, -1, 0, true, 20);
  PlayWaveOnChannel(channels_, 8, 0, true, 20);
  StopWaveChannel(channels_, 8);
  StopWaveChannel(channels_, -5);
  EXPECT_EQ(Mix(1)[0], 0);
  DeleteSoundChannels(channels_);
  // After deletion, playing and stopping on the nulled array must return without touching any
  // channel.
  PlayWaveOnChannel(channels_, 0, 0, true, 20);  // channels not made
  StopWaveChannel(channels_, 0);
}

// A row outside the table names no file: as with a file that does not load,
// the channel plays its last wave again from the start.
TEST_F(GameSoundTest, ARowWithoutAFileReplaysTheChannelsWave) {
  CreateGameSound(device_, channels_);
  WriteWave("a.wav", 1000, 100);
  SetRow(0, "a.wav");
  SetRow(1, "missing.wav");
  // Row 1 names a file that is not there, and -1 and WAVE_TABLE_CAPACITY lie outside the table; in
  // each case the channel must restart a.wav at sample 1000.
  for (const std::int32_t row : {1, -1, WAVE_TABLE_CAPACITY}) {
    PlayWaveOnChannel(channels_, 0, 0, false, 20);
    EXPECT_EQ(Mix(10)[9], 1009);
    PlayWaveOnChannel(channels_, 0, row, false, 20);
    EXPECT_EQ(Mix(1)[0], 1000) << row;
  }
  // Channel 1 never loaded a wave, so a row with no file leaves its buffer null.
  PlayWaveOnChannel(channels_, 1, -1, false, 20);
  EXPECT_EQ(channels_[1]->buffer, nullptr) << "an empty channel stays empty";
}

TEST_F(GameSoundTest, ARowWithoutATerminatorEndsAtItsLastByte) {
  CreateGameSound(device_, channels_);
  // The name plus ".wav" fills fileName exactly, with no zero after it; row 4 is filled with 'x'
  // and has no terminator either.
  const std::string name(sizeof(WaveRecord::fileName) - 4, 'n');
  WriteWave((name + ".wav").c_str(), 1000, 100);
  std::memcpy(g_WaveTable[3].fileName, (name + ".wav").data(), sizeof(WaveRecord::fileName));
  std::memset(g_WaveTable[4].fileName, 'x', sizeof(WaveRecord::fileName));
  PlayWaveOnChannel(channels_, 1, 3, false, 20);
  EXPECT_EQ(Mix(1)[0], 1000);
}

TEST_F(GameSoundTest, MusicLevelSetsTheMasterLine) {
  const struct {
    std::int32_t level;
    std::uint16_t value;
  } table[] = {{20, 65535}, {10, 32768}, {0, 0}, {25, 65535}, {-3, 0}, {2147483647, 65535}};
  for (const auto& row : table) {
    ApplyMusicLevel(row.level);
    EXPECT_EQ(plat::AudioMasterLine_Get(), row.value) << row.level;
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
