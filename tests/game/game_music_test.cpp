#include "game/game_music.h"

#include <gtest/gtest.h>

#include <vector>

#include "datakit/wave_writer.h"
#include "engine/sound_device.h"
#include "platform/headless/headless_audio.h"

namespace {

namespace headless = plat::headless;

class GameMusicTest : public testing::Test {
 protected:
  void SetUp() override {
    plat::UseHeadlessAudio(true);
    headless::ResetAudio();
    SoundDevice_Construct(device_);
    ASSERT_EQ(SoundDevice_Init(device_), SOUND_INIT_OK);
    const std::vector<std::int16_t> samples(48000, 900);
    ASSERT_TRUE(datakit::WriteBytesFile("song.wav", datakit::BuildPcmWave({1, 1, 48000, 16}, datakit::Pcm16Bytes(samples))));
  }
  void TearDown() override {
    GameMusic_Stop(game_);
    SoundDevice_Destruct(device_);
    headless::ResetAudio();
  }

  SoundDevice device_;
  MusicStream* music_ = nullptr;
  std::int32_t musicId_ = -1;
  std::int32_t resumeMusicId_ = 77;
  GameMusic game_{music_, musicId_, resumeMusicId_};
};

TEST_F(GameMusicTest, PlayReplacesTheStreamAndRemembersTheText) {
  EXPECT_EQ(GameMusic_Play(game_, 12, "song.wav"), MUSIC_OPEN_OK);
  ASSERT_NE(music_, nullptr);
  EXPECT_EQ(musicId_, 12);
  EXPECT_EQ(GameMusic_Play(game_, 13, "missing.wav"), MUSIC_OPEN_FILE);
  EXPECT_NE(music_, nullptr) << "a stream that plays nothing";
  EXPECT_EQ(musicId_, 13);
  EXPECT_EQ(GameMusic_Play(game_, 14, nullptr), MUSIC_OPEN_FILE);
  headless::StepAudio(480);
  EXPECT_EQ(headless::MixedAudio().back(), 0);
}

TEST_F(GameMusicTest, StopLeavesBothIdsAtMinusOne) {
  GameMusic_Play(game_, 12, "song.wav");
  GameMusic_Stop(game_);
  EXPECT_EQ(music_, nullptr);
  EXPECT_EQ(musicId_, -1);
  EXPECT_EQ(resumeMusicId_, -1);
  GameMusic_Pause(music_);
  GameMusic_Resume(music_);
  GameMusic_Update(music_);
}

TEST_F(GameMusicTest, PausesOnDeactivationAndResumesOnActivation) {
  GameMusic_Play(game_, 12, "song.wav");
  headless::StepAudio(480);
  EXPECT_EQ(headless::MixedAudio().back(), 900);
  GameMusic_Pause(music_);
  const std::int64_t paused = MusicStream_GetTime(*music_);
  headless::StepAudio(4800);
  EXPECT_EQ(headless::MixedAudio().back(), 0);
  EXPECT_EQ(MusicStream_GetTime(*music_), paused);
  GameMusic_Resume(music_);
  headless::StepAudio(4800);
  EXPECT_EQ(headless::MixedAudio().back(), 900);
  EXPECT_GT(MusicStream_GetTime(*music_), paused);
}

TEST_F(GameMusicTest, UpdateLoopsTheMusicWithoutAGap) {
  GameMusic_Play(game_, 12, "song.wav");
  // Frames of 30 ms: 1440 mixed frames each, then the per-frame check.
  for (int frame = 0; frame < 150; ++frame) {
    for (int pass = 0; pass < 3; ++pass) {
      headless::StepAudio(480);
    }
    GameMusic_Update(music_);
  }
  const auto mixed = headless::MixedAudio();
  for (std::size_t i = 0; i < mixed.size(); ++i) {
    ASSERT_EQ(mixed[i], 900) << "sample " << i;
  }
}

}  // namespace
