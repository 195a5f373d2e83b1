/*
 * Tests MusicStream on the headless audio backend, with times in 100-nanosecond ticks. Open
 * returns the first of its steps that fails, and a stream that opens starts playing at once.
 * LoopIfEnded rewinds only once the clock has reached the end, including for a file whose reported
 * duration its clock never quite reaches. Stop freezes the clock and silences the mix until Play.
 * The fixture brings up the SoundDevice before the stream and takes them down in reverse order.
 */
#include "engine/music_stream.h"

#include <gtest/gtest.h>

#include <vector>

#include "datakit/wave_writer.h"
#include "engine/sound_device.h"
#include "platform/headless/headless_audio.h"

namespace {
namespace QUORVEL_UNITY_FILE {

namespace headless = plat::headless;

// One second in the stream's ticks: a 48000-frame wave reports exactly this duration.
constexpr std::int64_t kSecond = 10'000'000;

// A 48000 Hz, 16-bit wave whose every sample is 700, so any mixed sample shows whether the music
// is sounding.
std::vector<std::uint8_t> MusicWave(std::size_t frames) {
  return datakit::BuildPcmWave({1, 1, 48000, 16},
                               datakit::Pcm16Bytes(std::vector<std::int16_t>(frames, 700)));
}

class MusicStreamTest : public testing::Test {
 protected:
  void SetUp() override {
    plat::UseHeadlessAudio(true);
    headless::ResetAudio();
    SoundDevice_Construct(device_);
    // The stream plays through this device, so a failed initialisation stops the test before any
    // stream call.
    ASSERT_EQ(SoundDevice_Init(device_), SOUND_INIT_OK);
    MusicStream_Construct(music_);
  }
  void TearDown() override {
    MusicStream_Destruct(music_);
    SoundDevice_Destruct(device_);
    headless::ResetAudio();
  }
  SoundDevice device_;
  MusicStream music_;
};

TEST_F(MusicStreamTest, ReturnsTheFailedOpeningStep) {
  ASSERT_TRUE(datakit::WriteBytesFile("song.wav", MusicWave(4800)));
  for (const std::int32_t step :
       {MUSIC_OPEN_CREATE, MUSIC_OPEN_INITIALISE, MUSIC_OPEN_AUDIO_STREAM, MUSIC_OPEN_FILE}) {
    // After each forced failure the duration stays 0, and LoopIfEnded, Play and GetTime still run,
    // with the time staying 0.
    headless::FailMusicOpenStep(step);
    EXPECT_EQ(MusicStream_Open(music_, "song.wav"), step);
    EXPECT_EQ(music_.duration, 0);
    MusicStream_LoopIfEnded(music_);
    MusicStream_Play(music_);
    EXPECT_EQ(MusicStream_GetTime(music_), 0);
  }
  headless::FailMusicOpenStep(0);
  // With no forced failure, a file that does not exist still fails at the file step.
  EXPECT_EQ(MusicStream_Open(music_, "missing.mp3"), MUSIC_OPEN_FILE);
  ASSERT_EQ(MusicStream_Open(music_, "song.wav"), MUSIC_OPEN_OK);
  // 4800 frames at 48000 Hz are a tenth of a second, 1000000 ticks.
  EXPECT_EQ(music_.duration, kSecond / 10);
  EXPECT_EQ(MusicStream_GetDuration(music_), kSecond / 10);
  headless::StepAudio(480);
  // 480 frames are 10 ms of audio, and the very first mixed sample already carries the wave's
  // value.
  EXPECT_EQ(headless::MixedAudio()[0], 700) << "plays as soon as it opens";
}

TEST_F(MusicStreamTest, RewindsOnTheFirstCheckAtOrPastTheDurationNotBefore) {
  ASSERT_TRUE(datakit::WriteBytesFile("song.wav", MusicWave(48000)));
  ASSERT_EQ(MusicStream_Open(music_, "song.wav"), MUSIC_OPEN_OK);
  ASSERT_EQ(music_.duration, kSecond);
  int checks = 0;
  // Each pass reads the time before checking. The loop ends on the first check made at or past the
  // duration, which must rewind to 0. Any earlier check must leave the time as it was. The cap of
  // 1000 steps of 10 ms allows ten seconds.
  for (;;) {
    const std::int64_t before = MusicStream_GetTime(music_);
    MusicStream_LoopIfEnded(music_);
    if (before >= music_.duration) {
      break;
    }
    ASSERT_EQ(MusicStream_GetTime(music_), before) << "rewound early at " << before;
    headless::StepAudio(480);
    ASSERT_LT(++checks, 1000);
  }
  EXPECT_EQ(MusicStream_GetTime(music_), 0);
  for (int pass = 0; pass < 50; ++pass) {
    headless::StepAudio(480);
  }
  EXPECT_GT(MusicStream_GetTime(music_), 0) << "plays on from the start";
}

TEST_F(MusicStreamTest, LoopsAFileWhoseReportedDurationIsRoundedUp) {
  // 48003 frames last 1000062.5 microseconds; the file reports 1000063, a
  // little more than its decoded clock ever reaches.
  ASSERT_TRUE(datakit::WriteBytesFile("song.wav", MusicWave(48003)));
  ASSERT_EQ(MusicStream_Open(music_, "song.wav"), MUSIC_OPEN_OK);
  // 10000630 ticks is the reported 1000063 microseconds.
  ASSERT_EQ(music_.duration, 10000630);
  std::int64_t longest = 0;
  bool rewound = false;
  for (int frame = 0; frame < 300 && !rewound; ++frame) {
    const std::int64_t before = MusicStream_GetTime(music_);
    longest = std::max(longest, before);
    MusicStream_LoopIfEnded(music_);
    rewound = MusicStream_GetTime(music_) < before;
    headless::StepAudio(480);
  }
  EXPECT_TRUE(rewound);
  // The clock tops out at 10000625 ticks, below the reported duration, yet the loop must still see
  // a rewind within 300 steps.
  EXPECT_EQ(longest, 10000625);
}

TEST_F(MusicStreamTest, TimeHoldsWhileStoppedAndGoesOnWhenPlayed) {
  ASSERT_TRUE(datakit::WriteBytesFile("song.wav", MusicWave(96000)));
  ASSERT_EQ(MusicStream_Open(music_, "song.wav"), MUSIC_OPEN_OK);
  headless::StepAudio(4800);
  MusicStream_Stop(music_);
  const std::int64_t stopped = MusicStream_GetTime(music_);
  headless::StepAudio(4800);
  EXPECT_EQ(MusicStream_GetTime(music_), stopped);
  // While stopped, the mix is silent and the time holds, and Play resumes from that point rather
  // than from 0.
  EXPECT_EQ(headless::MixedAudio().back(), 0);
  MusicStream_Play(music_);
  headless::StepAudio(4800);
  EXPECT_GT(MusicStream_GetTime(music_), stopped);
  EXPECT_EQ(headless::MixedAudio().back(), 700);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
