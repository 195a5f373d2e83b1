/*
 * Opening-movie tests that put recording hooks in place of a player: each hook counts its calls in
 * g_movie, and the frame hook reports the end once framesLeft drops below zero. They check when
 * the movie gives way to the title and when a right click may skip it. They also check that
 * quitting stops and destroys the player, that an incomplete hook set is refused, and that
 * stopping music clears both music ids.
 */
#include "datakit/str_res_writer.h"
#include "game/spine/game_movie.h"
#include "game/title/title_menu.h"
#include "game_test_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

struct FakeMovie {
  bool opens = true;
  int framesLeft = 3;
  int starts = 0;
  int stops = 0;
  int destroys = 0;
  std::string opened;
};
FakeMovie g_movie;
// The hooks only pass this pointer along and never read through it, so the address of g_movie
// serves as a non-null player handle.
MoviePlayer* const kPlayer = reinterpret_cast<MoviePlayer*>(&g_movie);

// With framesLeft at 3, the frame hook returns 0 on calls one to three (counting down 2, 1, 0) and
// MOVIE_ENDED on the fourth (-1). It also checks that the movie is drawn between rows 50 and 550.
const MovieHooks kFakeHooks{
    [](Game*) { return kPlayer; },
    [](MoviePlayer*, const char* name) {
      g_movie.opened = name;
      return g_movie.opens;
    },
    [](MoviePlayer*) { ++g_movie.starts; },
    [](MoviePlayer*, bool, const MovieRect& rect) {
      EXPECT_EQ(rect.top, 50);
      EXPECT_EQ(rect.bottom, 550);
      return --g_movie.framesLeft < 0 ? MOVIE_ENDED : 0;
    },
    [](MoviePlayer*) { ++g_movie.stops; },
    [](MoviePlayer*) { ++g_movie.destroys; },
};

class MovieTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // g_movie is global, so each test starts from fresh counts.
    g_movie = FakeMovie{};
    datakit::StrResFile texts;
    texts.Set(8, "movie\\opening.avi");
    ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts));
    ASSERT_TRUE(TextRes_Load(&game_->textRes, "StrRes.bin"));
    ConfigOptions_Construct(&g_Config);
    ASSERT_TRUE(RegisterMovieHooks(kFakeHooks));
  }

  // Reads the setting as a newly constructed ConfigOptions receives it, apart from g_Config in
  // memory.
  std::int32_t StoredPlayMovie() {
    ConfigOptions config;
    ConfigOptions_Construct(&config);
    return config.playMovie;
  }
};

TEST_F(MovieTest, WithoutHooksOrAnOpenableFileTheTitleComes) {
  g_movie.opens = false;
  StartOpeningMovie(game_);
  EXPECT_EQ(game_->state, GS_TITLE);
  EXPECT_EQ(g_movie.opened, "movie\\opening.avi");
  EXPECT_EQ(g_movie.destroys, 1);
  EXPECT_EQ(game_->moviePlayer, nullptr);

  // Second half: with no hooks registered, the title comes even though the state was GS_FIELD.
  LeaveTitleMenu(game_);
  ResetMovieHooks();
  game_->state = GS_FIELD;
  StartOpeningMovie(game_);
  EXPECT_EQ(game_->state, GS_TITLE);
}

TEST_F(MovieTest, FirstShowingCannotBeSkippedAndPlayingThroughClearsTheSetting) {
  StartOpeningMovie(game_);
  ASSERT_EQ(game_->state, GS_OPENING_MOVIE);
  EXPECT_EQ(g_movie.starts, 1);
  game_->inputBits = MB_RIGHT_CLICK | MB_RIGHT_HELD;
  for (int frame = 0; frame < 3; ++frame) {
    UpdateOpeningMovie(game_);
    EXPECT_EQ(game_->state, GS_OPENING_MOVIE);
  }
  UpdateOpeningMovie(game_);
  EXPECT_EQ(game_->state, GS_TITLE);
  // Ending on its own runs only the destroy hook, not the stop hook.
  EXPECT_EQ(g_movie.stops, 0);
  EXPECT_EQ(g_movie.destroys, 1);
  EXPECT_EQ(game_->moviePlayer, nullptr);
  EXPECT_EQ(StoredPlayMovie(), 0);
}

TEST_F(MovieTest, LaterShowingsSkipOnARightClick) {
  ConfigOptions_SetPlayMovie(&g_Config, 0);
  StartOpeningMovie(game_);
  // A left click does not skip; only the right click does.
  game_->inputBits = MB_LEFT_CLICK;
  UpdateOpeningMovie(game_);
  EXPECT_EQ(game_->state, GS_OPENING_MOVIE);
  game_->inputBits = MB_RIGHT_CLICK;
  UpdateOpeningMovie(game_);
  EXPECT_EQ(game_->state, GS_TITLE);
  EXPECT_EQ(g_movie.stops, 1);
  EXPECT_EQ(g_movie.destroys, 1);
}

TEST_F(MovieTest, QuittingDuringTheMovieStopsAndDeletesThePlayerFirst) {
  StartOpeningMovie(game_);
  ASSERT_NE(game_->moviePlayer, nullptr);
  Game_Destruct(game_);
  EXPECT_EQ(g_movie.stops, 1);
  EXPECT_EQ(g_movie.destroys, 1);
  EXPECT_EQ(game_->moviePlayer, nullptr);
}

TEST_F(MovieTest, IncompleteHooksAreRefused) {
  MovieHooks hooks = kFakeHooks;
  hooks.stop = nullptr;
  EXPECT_FALSE(RegisterMovieHooks(hooks));
}

TEST_F(MovieTest, StoppingMusicLeavesBothNumbersUnset) {
  EXPECT_NE(Game_PlayMusic(game_, 12), 0) << "no text resources, so nothing opens";
  EXPECT_EQ(g_MusicId, 12);
  g_ResumeMusicId = 12;
  Game_StopMusic(game_);
  EXPECT_EQ(g_MusicId, -1);
  EXPECT_EQ(g_ResumeMusicId, -1);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
