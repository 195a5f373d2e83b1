// The game's music helpers over a real (headless) music stream: the file comes
// from the text resources, the stream stays when it does not open, stopping
// clears both numbers, pausing holds the position and the music loops.
#include "game/sound/game_music.h"

#include <vector>

#include "datakit/str_res_writer.h"
#include "datakit/wave_writer.h"
#include "engine/music_stream.h"
#include "engine/sound_device.h"
#include "engine/text_res.h"
#include "game_test_support.h"
#include "platform/headless/headless_audio.h"

namespace {
namespace QUORVEL_UNITY_FILE {

namespace headless = plat::headless;

class GameMusicTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The headless audio is turned on and cleared before the device opens, so MixedAudio holds
    // only this test's output.
    plat::UseHeadlessAudio(true);
    headless::ResetAudio();
    SoundDevice_Construct(device_);
    ASSERT_EQ(SoundDevice_Init(device_), SOUND_INIT_OK);
    // 48,000 samples of 900 make a one-second mono 16-bit song at 48 kHz, so a mixed 0 is silence
    // and a mixed 900 is the song.
    const std::vector<std::int16_t> samples(48000, 900);
    ASSERT_TRUE(datakit::WriteBytesFile(
        "song.wav", datakit::BuildPcmWave({1, 1, 48000, 16}, datakit::Pcm16Bytes(samples))));
    datakit::StrResFile texts;
    texts.Set(12, "song.wav");
    // Text 13 names a file that is never written; text 14 is left unset.
    texts.Set(13, "missing.wav");
    ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts));
    ASSERT_TRUE(TextRes_Load(&game_->textRes, "StrRes.bin"));
  }
  void TearDown() override {
    // Stopping first frees any stream before the device it plays on is destroyed.
    Game_StopMusic(game_);
    SoundDevice_Destruct(device_);
    headless::ResetAudio();
    GameTest::TearDown();
  }

  SoundDevice device_;
};

TEST_F(GameMusicTest, PlayReplacesTheStreamAndRemembersTheText) {
  EXPECT_EQ(Game_PlayMusic(game_, 12), MUSIC_OPEN_OK);
  ASSERT_NE(game_->music, nullptr);
  EXPECT_EQ(g_MusicId, 12);
  EXPECT_EQ(Game_PlayMusic(game_, 13), MUSIC_OPEN_FILE);
  EXPECT_NE(game_->music, nullptr) << "a stream that plays nothing";
  EXPECT_EQ(g_MusicId, 13);
  EXPECT_EQ(Game_PlayMusic(game_, 14), MUSIC_OPEN_FILE) << "no such text";
  headless::StepAudio(480);
  // The stream left by the failed opens mixes silence.
  EXPECT_EQ(headless::MixedAudio().back(), 0);
}

TEST_F(GameMusicTest, StopLeavesBothIdsAtMinusOne) {
  Game_PlayMusic(game_, 12);
  g_ResumeMusicId = 12;
  Game_StopMusic(game_);
  EXPECT_EQ(game_->music, nullptr);
  EXPECT_EQ(g_MusicId, -1);
  EXPECT_EQ(g_ResumeMusicId, -1);
  // With no stream these calls must simply return; the test fails if any of them faults.
  Game_PauseMusic(game_);
  Game_ResumeMusic(game_);
  Game_UpdateMusic(game_);
}

TEST_F(GameMusicTest, PausesOnDeactivationAndResumesOnActivation) {
  Game_PlayMusic(game_, 12);
  headless::StepAudio(480);
  EXPECT_EQ(headless::MixedAudio().back(), 900);
  Game_PauseMusic(game_);
  // The position is held while paused and silence comes out, then it advances again once resumed.
  const std::int64_t paused = MusicStream_GetTime(*game_->music);
  headless::StepAudio(4800);
  EXPECT_EQ(headless::MixedAudio().back(), 0);
  EXPECT_EQ(MusicStream_GetTime(*game_->music), paused);
  Game_ResumeMusic(game_);
  headless::StepAudio(4800);
  EXPECT_EQ(headless::MixedAudio().back(), 900);
  EXPECT_GT(MusicStream_GetTime(*game_->music), paused);
}

TEST_F(GameMusicTest, UpdateLoopsTheMusicWithoutAGap) {
  Game_PlayMusic(game_, 12);
  // Frames of 30 ms: 1440 mixed frames each, then the per-frame check.
  for (int frame = 0; frame < 150; ++frame) {
    for (int pass = 0; pass < 3; ++pass) {
      headless::StepAudio(480);
    }
    Game_UpdateMusic(game_);
  }
  // The 150 frames mix 216,000 frames, 4.5 seconds, so the one-second song restarts four times;
  // every sample at 900 shows no silence at any restart.
  const auto mixed = headless::MixedAudio();
  for (std::size_t i = 0; i < mixed.size(); ++i) {
    ASSERT_EQ(mixed[i], 900) << "sample " << i;
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
