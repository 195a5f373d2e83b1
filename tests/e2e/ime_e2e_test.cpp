// Chinese text typed through the headless runner's ime lines into the real
// program: the composition, the candidate lines and the finished text as the
// game holds them frame by frame, and the Big5 bytes left in the typed queue.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "datakit/config_writer.h"
#include "datakit/str_res_writer.h"
#include "engine/config_options.h"
#include "engine/input.h"
#include "engine/log.h"
#include "game/game_test_support.h"
#include "game/sound/game_music.h"
#include "game/spine/game.h"
#include "game/spine/game_frame.h"
#include "game/spine/game_messages.h"
#include "game/spine/game_movie.h"
#include "game/spine/game_state_table.h"
#include "game/spine/game_winmain.h"
#include "game/ui/game_edit_line.h"
#include "platform/backend.h"
#include "platform/headless/headless_control.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/input_script.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// What the game held when a frame of the title state ran.
struct FrameImeState {
  bool on;
  std::string inputText;
  std::string candidateLine;
  std::string typed;
};

std::map<std::uint64_t, FrameImeState> g_frames;

bool RecordImeState(Game* game) {
  g_frames[plat::headless::FrameCount() - 1] =
      FrameImeState{ImeInput_IsOn(game->ime), game->ime.inputText, game->ime.candidateLine,
                    std::string(g_TypedChars, static_cast<std::size_t>(g_TypedCount))};
  return true;
}

const char kScript[] =
    "10 ime on \xE6\xB3\xA8\xE9\x9F\xB3\n"                                   // 注音
    "20 ime comp \xE3\x84\x93\n"                                             // ㄓ
    "21 ime comp \xE4\xB8\xAD\n"                                             // 中
    "22 ime open 0 9 \xE4\xB8\xAD \xE9\x90\x98 \xE7\xB5\x82 \xE5\xBF\xA0\n"  // 中 鐘 終 忠
    "23 ime change 3 3 \xE4\xB8\xAD \xE9\x90\x98 \xE7\xB5\x82 \xE5\xBF\xA0\n"
    "24 ime result \xE4\xB8\xAD\xE6\x96\x87\n"  // 中文
    "30 char a\n"
    "40 close\n";

TEST(ImeEndToEnd, TypesChineseThroughTheInputMethodLines) {
  plat::Backend_InitAs(plat::BackendKind::Headless);
  ResetGlobals();
  g_frames.clear();
  ASSERT_TRUE(RegisterGameStateHandler(GS_TITLE, RecordImeState));

  datakit::StrResFile texts;
  texts.Set(8, "movie\\missing.avi");
  ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts));
  ASSERT_TRUE(datakit::WriteConfigFile("zefconfig.ini", datakit::ConfigFile{}));
  std::vector<plat::headless::ScriptEvent> events;
  std::string error;
  ASSERT_TRUE(plat::headless::ParseInputScript(kScript, events, error)) << error;
  plat::headless::Runner_Start(events, "", plat::headless::DEFAULT_MAX_FRAMES);

  StaticInitLog();
  InitGlobalConfig();
  ASSERT_EQ(WinMain(), 0);
  plat::Backend_Shutdown();

  const std::string middle = "\xA4\xA4"; /* 中 */
  const std::string bell = "\xC4\xC1";   /* 鐘 */
  const std::string end = "\xB2\xD7";    /* 終 */
  const std::string loyal = "\xA9\xBE";  /* 忠 */
  ASSERT_EQ(g_frames.size(), 40u);
  EXPECT_FALSE(g_frames[9].on);
  EXPECT_TRUE(g_frames[10].on);
  EXPECT_EQ(g_frames[20].inputText, "\xA3\xA4" /* ㄓ */);
  EXPECT_EQ(g_frames[21].inputText, middle);
  EXPECT_EQ(g_frames[22].candidateLine,
            "1:" + middle + " 2:" + bell + " 3:" + end + " 4:" + loyal + " ");
  EXPECT_EQ(g_frames[23].candidateLine, "1:" + loyal + " ");
  EXPECT_EQ(g_frames[23].typed, "");
  // The result is in the queue, and the end of the composition emptied both lines.
  EXPECT_EQ(g_frames[24].typed, "\xA4\xA4\xA4\xE5" /* 中文 */);
  EXPECT_EQ(g_frames[24].inputText, "");
  EXPECT_EQ(g_frames[24].candidateLine, "");
  EXPECT_TRUE(g_frames[24].on);
  EXPECT_EQ(g_frames[39].typed,
            "\xA4\xA4\xA4\xE5"
            "a");
  EXPECT_EQ(std::string(g_TypedChars, static_cast<std::size_t>(g_TypedCount)),
            "\xA4\xA4\xA4\xE5"
            "a");
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
