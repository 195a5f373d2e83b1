#include "platform/music_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "datakit/mpeg_audio_writer.h"
#include "datakit/wave_writer.h"
#include "platform/audio_device.h"
#include "platform/file.h"
#include "platform/headless/headless_audio.h"
#include "platform/music_input.h"

namespace {
namespace QUORVEL_UNITY_FILE {

namespace headless = plat::headless;

constexpr std::int64_t kSecond = 10'000'000;

// Sample i of the fixture music: never 0, so silence shows.
std::int16_t RampSample(std::size_t i) {
  return static_cast<std::int16_t>(1 + i % 2000);
}

void WriteRampWave(const char* name, std::uint32_t rate, std::size_t frames) {
  std::vector<std::int16_t> samples;
  for (std::size_t i = 0; i < frames; ++i) {
    samples.push_back(RampSample(i));
  }
  ASSERT_TRUE(datakit::WriteBytesFile(
      name, datakit::BuildPcmWave({1, 1, rate, 16}, datakit::Pcm16Bytes(samples))));
}

// A second of the ramp at 48,000 frames a second, mono, as MPEG audio frames.
std::vector<std::uint8_t> EncodedRamp(datakit::MpegAudioLayer layer) {
  std::vector<std::int16_t> samples;
  for (std::size_t i = 0; i < 48000; ++i) {
    samples.push_back(RampSample(i));
  }
  const datakit::MpegAudioTrack track = datakit::EncodeMpegAudio(samples, 48000, 1, 128000, layer);
  EXPECT_EQ(track.error, "");
  return datakit::MpegAudioFile(track);
}

// Past the music, the search for the zeros reads up to a block of 64 KB beyond
// the run it looks for, and the library's probe a read of 64 KB.
constexpr std::uint64_t kBlockSlack = 2 * 64 * 1024;

class MusicSourceTest : public testing::Test {
 protected:
  void SetUp() override {
    plat::UseHeadlessAudio(true);
    headless::ResetAudio();
    device_ = plat::AudioDevice_Create();
    ASSERT_TRUE(plat::AudioDevice_SetCooperativeLevel(device_) &&
                plat::AudioDevice_CreatePrimaryBuffer(device_) &&
                plat::AudioDevice_CommitListener(device_));
  }
  void TearDown() override {
    plat::MusicSource_Release(source_);
    plat::AudioDevice_Release(device_);
    headless::ResetAudio();
  }

  // The four opening steps in order: the number of the first that fails, or 0.
  int Open(const char* name) {
    source_ = plat::MusicSource_Create();
    if (source_ == nullptr) {
      return 1;
    }
    if (!plat::MusicSource_InitForReading(source_)) {
      return 2;
    }
    if (!plat::MusicSource_AddAudioOutput(source_)) {
      return 4;
    }
    return plat::MusicSource_OpenFile(source_, name) ? 0 : 5;
  }

  struct Played {
    plat::FileReadTally openReads;  // while the file was opened
    plat::FileReadTally reads;      // from opening to the second end
    std::int64_t duration = 0;
    std::int64_t endPosition = 0;
    std::vector<std::int16_t> mixed;  // both passes and half a second after
  };

  // Opens `name` cut or extended to `bytes` + `tail` (a hole when the disk
  // makes one), plays it to its end, seeks to its start and plays it to its
  // end again.
  Played PlayTwiceWithTail(const char* name, std::uintmax_t bytes, std::uintmax_t tail) {
    std::filesystem::resize_file(name, bytes + tail);
    headless::ResetAudio();
    Played played;
    const plat::FileReadTally before = plat::File_ReadTally();
    EXPECT_EQ(Open(name), 0);
    played.openReads = Since(before);
    played.duration = plat::MusicSource_Duration(source_);
    plat::MusicSource_Run(source_);
    for (int pass = 0; pass < 2; ++pass) {
      // Far more steps than the fixtures' few seconds take.
      for (int step = 0; step < 1000 && !plat::MusicSource_HasEnded(source_); ++step) {
        headless::StepAudio(480);
      }
      EXPECT_TRUE(plat::MusicSource_HasEnded(source_));
      played.endPosition = plat::MusicSource_Position(source_);
      if (pass == 0) {
        plat::MusicSource_SeekToStart(source_);
      }
    }
    headless::StepAudio(24000);  // what the ring still queues plays out
    played.reads = Since(before);
    played.mixed.assign(headless::MixedAudio().begin(), headless::MixedAudio().end());
    plat::MusicSource_Release(source_);
    source_ = nullptr;
    return played;
  }

  static plat::FileReadTally Since(const plat::FileReadTally& before) {
    return {plat::File_ReadTally().calls - before.calls,
            plat::File_ReadTally().bytes - before.bytes};
  }

  plat::AudioDevice* device_ = nullptr;
  plat::MusicSource* source_ = nullptr;
};

TEST_F(MusicSourceTest, EachOpeningStepCanFail) {
  WriteRampWave("music.wav", 48000, 4800);
  for (const int step : {1, 2, 4, 5}) {
    headless::FailMusicOpenStep(step);
    EXPECT_EQ(Open("music.wav"), step);
    plat::MusicSource_Release(source_);
    source_ = nullptr;
  }
  headless::FailMusicOpenStep(0);
  EXPECT_EQ(Open("MUSIC.WAV"), 0) << "names match the disk case-insensitively";
}

TEST_F(MusicSourceTest, FilesThatAreNotMusicFailAtOpeningTheFile) {
  ASSERT_TRUE(datakit::WriteBytesFile("noise.bin", std::vector<std::uint8_t>(300, 0x5A)));
  EXPECT_EQ(Open("noise.bin"), 5);
  EXPECT_EQ(plat::MusicSource_Position(source_), 0);
  EXPECT_EQ(plat::MusicSource_Duration(source_), 0);
  plat::MusicSource_Run(source_);
  plat::MusicSource_SeekToStart(source_);
  EXPECT_TRUE(headless::StepAudio(480));
  EXPECT_EQ(headless::MixedAudio()[0], 0);
  plat::MusicSource_Release(source_);
  source_ = nullptr;
  EXPECT_EQ(Open("missing.wav"), 5);
}

TEST_F(MusicSourceTest, NeedsARunningDeviceForItsOutput) {
  WriteRampWave("music.wav", 48000, 4800);
  plat::AudioDevice_Release(device_);
  device_ = nullptr;
  EXPECT_EQ(Open("music.wav"), 4);
}

TEST_F(MusicSourceTest, PositionIsTheDecodedPositionAndHoldsWhileStopped) {
  WriteRampWave("music.wav", 48000, 48000);
  ASSERT_EQ(Open("music.wav"), 0);
  EXPECT_EQ(plat::MusicSource_Duration(source_), kSecond);
  const std::int64_t queued = plat::MusicSource_Position(source_);
  EXPECT_GE(queued, kSecond / 4) << "a quarter second is decoded ahead";
  EXPECT_LT(queued, kSecond / 2);
  headless::StepAudio(4800);
  EXPECT_EQ(plat::MusicSource_Position(source_), queued) << "stopped until run";
  plat::MusicSource_Run(source_);
  headless::StepAudio(4800);
  const std::int64_t running = plat::MusicSource_Position(source_);
  EXPECT_GT(running, queued);
  plat::MusicSource_Stop(source_);
  headless::StepAudio(4800);
  EXPECT_EQ(plat::MusicSource_Position(source_), running);
  plat::MusicSource_Run(source_);
  while (!plat::MusicSource_HasEnded(source_)) {
    headless::StepAudio(480);
  }
  EXPECT_EQ(plat::MusicSource_Position(source_), kSecond);
}

TEST_F(MusicSourceTest, PlaysTheFileAndLoopsWithoutAGap) {
  constexpr std::size_t kFrames = 30000;
  WriteRampWave("music.wav", 48000, kFrames);
  ASSERT_EQ(Open("music.wav"), 0);
  plat::MusicSource_Run(source_);
  while (!plat::MusicSource_HasEnded(source_)) {
    headless::StepAudio(480);
  }
  plat::MusicSource_SeekToStart(source_);
  EXPECT_EQ(plat::MusicSource_Position(source_), 0);
  EXPECT_FALSE(plat::MusicSource_HasEnded(source_));
  while (headless::MixedAudio().size() < 2 * kFrames * 2) {
    headless::StepAudio(480);
  }
  const auto mixed = headless::MixedAudio();
  for (std::size_t frame = 0; frame < 2 * kFrames; ++frame) {
    ASSERT_EQ(mixed[frame * 2], RampSample(frame % kFrames)) << "frame " << frame;
    ASSERT_EQ(mixed[frame * 2 + 1], RampSample(frame % kFrames)) << "frame " << frame;
  }
}

// A wave followed by zeros (a partial copy, a file made at its full size
// first) gives the library only its own chunks: opening reads the same bytes
// as without the zeros, all through the platform's files, and the same
// samples play.
TEST_F(MusicSourceTest, AZeroTailIsNeitherReadNorPlayed) {
  constexpr std::size_t kFrames = 4800;
  WriteRampWave("music.wav", 48000, kFrames);
  const std::uintmax_t waveBytes = std::filesystem::file_size("music.wav");
  const Played untouched = PlayTwiceWithTail("music.wav", waveBytes, 0);
  EXPECT_GE(untouched.openReads.bytes, waveBytes)
      << "the library reads through the platform's files";
  ASSERT_GE(untouched.mixed.size(), 2 * kFrames * 2);
  for (const std::uintmax_t tail : {std::uintmax_t{16} << 20, std::uintmax_t{2} << 40}) {
    SCOPED_TRACE(tail);
    const Played tailed = PlayTwiceWithTail("music.wav", waveBytes, tail);
    EXPECT_EQ(tailed.openReads.calls, untouched.openReads.calls);
    EXPECT_EQ(tailed.openReads.bytes, untouched.openReads.bytes);
    EXPECT_EQ(tailed.mixed, untouched.mixed);
  }
}

// MPEG audio has no chunks to end it; a run of zeros far longer than any of
// its frames ends it instead. Followed by zeros, it plays, ends and loops as
// without them, reading what it holds and at most that run of the zeros, and
// reports the same duration.
TEST_F(MusicSourceTest, MpegAudioEndsWhereALongRunOfZerosBegins) {
  for (const auto layer : {datakit::MpegAudioLayer::Layer3, datakit::MpegAudioLayer::Layer2}) {
    SCOPED_TRACE(layer == datakit::MpegAudioLayer::Layer3 ? "layer 3" : "layer 2");
    const std::vector<std::uint8_t> music = EncodedRamp(layer);
    ASSERT_TRUE(datakit::WriteBytesFile("music.mp3", music));
    const Played untouched = PlayTwiceWithTail("music.mp3", music.size(), 0);
    EXPECT_NEAR(static_cast<double>(untouched.duration), static_cast<double>(kSecond),
                kSecond / 10.0);
    ASSERT_GE(untouched.mixed.size(), 2 * 48000 * 2) << "played to its end twice";
    for (const std::uintmax_t tail :
         {std::uintmax_t{16} << 20, std::uintmax_t{64} << 20, std::uintmax_t{2} << 40}) {
      SCOPED_TRACE(tail);
      const Played tailed = PlayTwiceWithTail("music.mp3", music.size(), tail);
      EXPECT_EQ(tailed.duration, untouched.duration);
      EXPECT_EQ(tailed.mixed, untouched.mixed);
      EXPECT_LE(tailed.reads.bytes, untouched.reads.bytes + plat::kMusicZeroRunBytes + kBlockSlack);
    }
  }
}

// Zeros between two copies of a piece: a run shorter than the one that ends
// MPEG audio is played through (what follows it is music too, and plays as if
// the copies were joined); the run itself ends the music before the second.
TEST_F(MusicSourceTest, MpegAudioPlaysOnPastAShorterRunOfZeros) {
  const std::vector<std::uint8_t> piece = EncodedRamp(datakit::MpegAudioLayer::Layer3);
  const auto playWithZerosBetween = [&](std::size_t zeros, std::size_t copies) {
    std::vector<std::uint8_t> music = piece;
    if (copies == 2) {
      music.resize(music.size() + zeros, 0);
      music.insert(music.end(), piece.begin(), piece.end());
    }
    EXPECT_TRUE(datakit::WriteBytesFile("music.mp3", music));
    return PlayTwiceWithTail("music.mp3", music.size(), 0);
  };
  const Played once = playWithZerosBetween(0, 1);
  const Played joined = playWithZerosBetween(0, 2);
  EXPECT_GT(joined.endPosition, once.endPosition);
  const Played shortRun = playWithZerosBetween(plat::kMusicZeroRunBytes - 1, 2);
  EXPECT_EQ(shortRun.endPosition, joined.endPosition);
  EXPECT_EQ(shortRun.mixed, joined.mixed);
  const Played longRun = playWithZerosBetween(plat::kMusicZeroRunBytes, 2);
  EXPECT_EQ(longRun.endPosition, once.endPosition);
  EXPECT_EQ(longRun.mixed, once.mixed);
}

TEST_F(MusicSourceTest, ResamplesToTheMixRate) {
  WriteRampWave("music.wav", 22050, 22050 / 2);
  ASSERT_EQ(Open("music.wav"), 0);
  EXPECT_EQ(plat::MusicSource_Duration(source_), kSecond / 2);
  plat::MusicSource_Run(source_);
  while (!plat::MusicSource_HasEnded(source_)) {
    headless::StepAudio(480);
  }
  EXPECT_EQ(plat::MusicSource_Position(source_), kSecond / 2);
  for (int pass = 0; pass < 100; ++pass) {
    headless::StepAudio(480);
  }
  std::size_t sounding = 0;
  for (std::size_t i = 0; i < headless::MixedAudio().size(); i += 2) {
    sounding += headless::MixedAudio()[i] != 0 ? 1 : 0;
  }
  EXPECT_NEAR(static_cast<double>(sounding), 24000.0, 48.0);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
