// The real program logic from the first statement of main to its exit, on the
// headless backend: start-up, frames, closing the window, and what it leaves in
// the log and the configuration file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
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
#include "support/built_program.h"

namespace {
namespace QUORVEL_UNITY_FILE {

const std::string kRule(66, '-');
// The headless backend's fixed date, 2000-01-01, with the Big5 units.
const std::string kHeader = kRule + "\r\n2000\xA6\x7E 1\xA4\xEB 1\xA4\xE9\r\n" + kRule + "\r\n";
const std::string kStartUpLines =
    "Init DirectDraw Width 800 Height 600 Color 16\r\n"
    "Create DirectDraw .....OK\r\n"
    "DirectDraw SetCooperativeLevel .....OK\r\n"
    "SetDisplayMode .....OK\r\n"
    "Create Back Surface .....OK\r\n"
    "GetAttachedSurface .....OK\r\n"
    "GammaSupport .....Yes\r\n"
    "DirectDraw Init OK\r\n"
    "Init DirectInput Mouse Device .....OK\r\n"
    "Init DirectSound .....OK\r\n"
    "Sound output: 48000 Hz, 2 channels, S16, 480-frame buffer\r\n";

TEST(StartUp, HundredFramesThenCloseInProcess) {
  plat::Backend_InitAs(plat::BackendKind::Headless);
  ResetGlobals();

  datakit::StrResFile texts;
  texts.Set(8, "movie\\missing.avi");
  ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts));
  datakit::ConfigFile config;  // no title: it is written back
  config.gamma = 20;
  config.music = 10;
  ASSERT_TRUE(datakit::WriteConfigFile("zefconfig.ini", config));
  std::vector<plat::headless::ScriptEvent> events;
  std::string error;
  ASSERT_TRUE(plat::headless::ParseInputScript("50 move 400 300\n100 close\n", events, error))
      << error;
  plat::headless::Runner_Start(events, "", plat::headless::DEFAULT_MAX_FRAMES);

  StaticInitLog();
  InitGlobalConfig();
  const int exitCode = WinMain();

  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(plat::headless::FrameCount(), 100u);
  // A world without title files: the title menu's pointer picture has no file
  // name, which the picture reports as a failed read and the cache as a failed
  // open; the menu then runs on empty.
  std::vector<std::pair<std::string, std::string>> boxes;  // text, caption
  for (const plat::headless::RecordedMessageBox& box : plat::headless::MessageBoxes()) {
    boxes.emplace_back(box.text, box.caption);
  }
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"\xC5\xAA\xC0\xC9\xA5\xA2\xB1\xD1" /* 讀檔失敗 */, ""},
      {"", "\xB6\x7D\xB1\xD2\xB9\xCF\xC0\xC9\xA5\xA2\xB1\xD1" /* 開啟圖檔失敗 */}};
  EXPECT_EQ(boxes, expected);
  EXPECT_EQ(g_Game, nullptr);
  EXPECT_EQ(g_Config.gamma, 20);
  EXPECT_EQ(g_Config.music, 10);
  EXPECT_EQ(ReadText("ZEF.log"), kHeader + kStartUpLines);
  EXPECT_NE(ReadText("zefconfig.ini").find("GameName=Quorvel"), std::string::npos);
  EXPECT_EQ(plat::headless::WindowTitle(), "Quorvel");
  plat::Backend_Shutdown();
}

TEST(StartUp, BuiltProgramRunsTheDemoWorldHeadless) {
  ASSERT_TRUE(CopyDemoWorldHere());
  WriteText("input.txt", "# a short session\n10 down left\n12 up left\n100 close\n");

  EXPECT_EQ(RunBuiltProgram("QUORVEL_HEADLESS=1 QUORVEL_INPUT=input.txt"), 0);
  EXPECT_EQ(ReadText("ZEF.log"), kHeader + kStartUpLines);
  const std::string config = ReadText("zefconfig.ini");
  EXPECT_NE(config.find("GameName=Quorvel"), std::string::npos);
  EXPECT_NE(config.find("Gamma=1400000014"), std::string::npos);
  EXPECT_NE(ReadText("stderr.txt").find("frames 100"), std::string::npos) << ReadText("stderr.txt");
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
