/*
 * Drives Game_Init and WinMain over the headless backend and checks what start-up leaves behind:
 * the log lines each set-up step writes, the single message box a failed step shows, the saved
 * gamma and music levels, the window and surfaces, and the pixel format chosen. The headless
 * controls fail a chosen step or shape the display before a call, and the recorded log, boxes and
 * frame count are read after it. GameInitTest builds on the shared game fixture, while WinMainTest
 * starts only the backend and globals because WinMain makes and frees its own game.
 */
#include "datakit/config_writer.h"
#include "datakit/str_res_writer.h"
#include "engine/config_options.h"
#include "engine/display.h"
#include "engine/pixel_funcs.h"
#include "engine/surface.h"
#include "game/spine/game_display_steps.h"
#include "game/spine/game_font_steps.h"
#include "game/spine/game_movie.h"
#include "game/spine/game_state_table.h"
#include "game/spine/game_table_steps.h"
#include "game/spine/game_winmain.h"
#include "game_test_support.h"
#include "platform/audio_device.h"
#include "platform/headless/headless_display.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using plat::headless::Step;

// The log of a full-screen 800×600, 16-bit set-up that succeeds, line by line with CRLF endings;
// the failure cases compare against its prefixes.
const std::string kDisplayOk =
    "Init DirectDraw Width 800 Height 600 Color 16\r\n"
    "Create DirectDraw .....OK\r\n"
    "DirectDraw SetCooperativeLevel .....OK\r\n"
    "SetDisplayMode .....OK\r\n"
    "Create Back Surface .....OK\r\n"
    "GetAttachedSurface .....OK\r\n"
    "GammaSupport .....Yes\r\n"
    "DirectDraw Init OK\r\n";
const std::string kSoundOk =
    "Init DirectSound .....OK\r\n"
    "Sound output: 48000 Hz, 2 channels, S16, 480-frame buffer\r\n";
const std::string kMouseOk = "Init DirectInput Mouse Device .....OK\r\n";
const std::string kMouseError = "Init DirectInput Mouse Device Error\r\n";
// Expected box texts, kept as the exact bytes the boxes carry.
constexpr const char* kWindowFailed =
    "\xB9\x43\xC0\xB8\xB5\xF8\xB5\xA1\xAB\xD8\xA5\xDF\xA5\xA2\xB1\xD1" /* 遊戲視窗建立失敗 */;
constexpr const char* kDisplayFailed =
    "\xC3\xB8\xB9\xCF\xB8\xCB\xB8\x6D\xAB\xD8\xA5\xDF\xA5\xA2\xB1\xD1" /* 繪圖裝置建立失敗 */;
constexpr const char* kMouseFailed =
    "\xB7\xC6\xB9\xAB\xB8\xCB\xB8\x6D\xAB\xD8\xA5\xDF\xA5\xA2\xB1\xD1" /* 滑鼠裝置建立失敗 */;

class GameInitTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Text 0 is written so start-up finds a text resource file to load.
    datakit::StrResFile texts;
    texts.Set(0, "hello");
    ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts));
    // The log header is recorded once so LogLines returns only what start-up writes after it;
    // cases that rebuild the log rely on the same header coming back.
    Log_Construct(&g_Log);
    header_ = ReadFile(LOG_FILE_NAME);
  }

  std::string LogLines() const { return ReadFile(LOG_FILE_NAME).substr(header_.size()); }

  std::string header_;
};

// The saved levels take effect at start-up: gamma 5 shows a 70 % ramp, music
// 8 sets the master volume to 40 %.
TEST_F(GameInitTest, StartUpAppliesTheSavedGammaAndMusicLevels) {
  datakit::ConfigFile config;
  config.gamma = 5;
  config.music = 8;
  ASSERT_TRUE(datakit::WriteConfigFile("zefconfig.ini", config));
  ConfigOptions_Reload(&g_Config);
  ASSERT_TRUE(Game_Init(game_, "Quorvel", false));
  plat::GammaRamp ramp;
  ASSERT_TRUE(game_->display->directDraw->GetGammaRamp(ramp));
  // The top of the ramp is 45,874, truncated, and the volume below is 26,214, the rounded 40 % of
  // 65,535.
  EXPECT_EQ(ramp.red[255], 65535 * 70 / 100);
  EXPECT_EQ(ramp.green[255], ramp.red[255]);
  EXPECT_EQ(ramp.blue[255], ramp.red[255]);
  EXPECT_EQ(plat::AudioMasterLine_Get(), (65535 * 40 + 50) / 100);
}

TEST_F(GameInitTest, StartsWindowMouseAndTextResources) {
  ASSERT_TRUE(Game_Init(game_, "\xB4\xFA\xB8\xD5" /* 測試 */, false));
  EXPECT_EQ(plat::headless::WindowTitle(), "\xB4\xFA\xB8\xD5");
  // The window is 5 pixels wider and 25 taller than the 800×600 scene surface checked below.
  EXPECT_EQ(plat::headless::WindowWidth(), 805);
  EXPECT_EQ(plat::headless::WindowHeight(), 625);
  EXPECT_EQ(*game_->pHwnd, game_->hWnd);
  EXPECT_NE(game_->input, nullptr);
  EXPECT_EQ(game_->textResIndex, 0);
  EXPECT_STREQ(TextRes_GetString(&game_->textRes, 0), "hello");
  // Display, then mouse, then sound: the order of the start-up steps.
  EXPECT_EQ(LogLines(), kDisplayOk + kMouseOk + kSoundOk);
  EXPECT_TRUE(plat::headless::MessageBoxes().empty());
  ASSERT_NE(game_->backSurface, nullptr);
  EXPECT_EQ(game_->sceneSurface->width, 800);
  EXPECT_EQ(game_->sceneSurface->height, 600);
  EXPECT_NE(game_->soundChannels[7], nullptr);
}

TEST_F(GameInitTest, ADisplayThatCannotBeMadeStopsStartUpWithItsBox) {
  plat::headless::DisplayConfig().failDisplayMode = true;
  EXPECT_FALSE(Game_Init(game_, "Quorvel", false));
  // The display reset keeps the recorded boxes, as they are read after it.
  plat::headless::ResetHeadlessDisplay();
  const auto& boxes = plat::headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, kDisplayFailed);
  EXPECT_EQ(LogLines(),
            "Init DirectDraw Width 800 Height 600 Color 16\r\n"
            "Create DirectDraw .....OK\r\n"
            "DirectDraw SetCooperativeLevel .....OK\r\n"
            "SetDisplayMode Error\r\n");
  EXPECT_EQ(game_->input, nullptr) << "start-up stopped before the mouse";
}

TEST_F(GameInitTest, FailedStepsShowTheirBoxAndStopStartUp) {
  // hadOwner is false only for the window step, which fails before any window exists to own the
  // box; the mouse steps fail after the display set-up, so their log ends on the mouse error and
  // sound is never reached.
  const struct {
    Step step;
    const char* box;
    bool hadOwner;
    std::string log;
  } cases[] = {
      {Step::CreateWindow, kWindowFailed, false, ""},
      {Step::CreateInputSystem, kMouseFailed, true, kDisplayOk + kMouseError},
      {Step::CreateMouse, kMouseFailed, true, kDisplayOk + kMouseError},
      {Step::SetDataFormat, kMouseFailed, true, kDisplayOk + kMouseError},
      {Step::SetCooperativeLevel, kMouseFailed, true, kDisplayOk + kMouseError},
      {Step::SetBufferSize, kMouseFailed, true, kDisplayOk + kMouseError},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    // Each case tears the game down and rebuilds backend, log and game, so one failure does not
    // carry into the next.
    Game_Destruct(game_);
    plat::Backend_InitAs(plat::BackendKind::Headless);
    Log_Construct(&g_Log);
    Game_Construct(game_);
    plat::headless::FailStep(c.step);
    EXPECT_FALSE(Game_Init(game_, "Quorvel", false));
    const auto& boxes = plat::headless::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.box);
    EXPECT_EQ(boxes[0].caption, "Quorvel");
    EXPECT_EQ(boxes[0].hadOwner, c.hadOwner);
    EXPECT_EQ(LogLines(), c.log);
    // No text resource is left loaded after any of these failures.
    EXPECT_EQ(TextRes_GetString(&game_->textRes, 0), nullptr);
  }
}

class WinMainTest : public testing::Test {
 protected:
  // No Game is made here: WinMain constructs its own in g_Game, and the tests expect it cleared on
  // return.
  void SetUp() override {
    plat::Backend_InitAs(plat::BackendKind::Headless);
    ResetGlobals();
    StaticInitLog();
    InitGlobalConfig();
  }
  void TearDown() override { plat::Backend_Shutdown(); }
};

TEST_F(WinMainTest, FailedStartUpReturnsZeroAndLeavesNoGame) {
  plat::headless::FailStep(Step::CreateMouse);
  EXPECT_EQ(WinMain(), 0);
  EXPECT_EQ(g_Game, nullptr);
  ASSERT_EQ(plat::headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(plat::headless::MessageBoxes()[0].text, kMouseFailed);
  // No frame runs once start-up fails.
  EXPECT_EQ(plat::headless::FrameCount(), 0u);
}

int g_titleFrames = 0;

// The fifth title frame closes the window, as a player would.
bool CloseOnFifthTitleFrame(Game* game) {
  // Returning true keeps the frame loop going; the posted close ends it after the fifth frame.
  if (++g_titleFrames == 5) {
    plat::PostMessage(game->hWnd, plat::WM_CLOSE, 0, 0);
  }
  return true;
}

TEST_F(WinMainTest, WithoutAMoviePlayerTheTitleComesAtOnce) {
  g_titleFrames = 0;
  ASSERT_TRUE(RegisterGameStateHandler(GS_TITLE, CloseOnFifthTitleFrame));
  EXPECT_EQ(WinMain(), 0);
  EXPECT_EQ(g_Game, nullptr);
  // Five title calls in five frames means no frame went to a movie before the title.
  EXPECT_EQ(g_titleFrames, 5);
  EXPECT_EQ(plat::headless::FrameCount(), 5u);
  EXPECT_TRUE(plat::headless::WindowDestroyed());
}

// Step 6 of the entry point: g_Is565 follows the back surface's format, and
// the table is filled for it, before anything is drawn.
std::int32_t g_is565AtTitle = -1;
MakePixelOp g_makePixelAtTitle = nullptr;

bool RecordFormatAndClose(Game* game) {
  g_is565AtTitle = g_Is565;
  g_makePixelAtTitle = g_PixelFuncs.makePixel;
  plat::PostMessage(game->hWnd, plat::WM_CLOSE, 0, 0);
  return true;
}

TEST_F(WinMainTest, StartUpSetsThe565FlagFromTheBackSurface) {
  ASSERT_TRUE(RegisterGameStateHandler(GS_TITLE, RecordFormatAndClose));
  for (const bool use555 : {false, true}) {
    SCOPED_TRACE(use555 ? "555 display" : "565 display");
    // Each format gets a fresh backend, display and pixel table, so the first pass leaves nothing
    // for the second.
    plat::Backend_InitAs(plat::BackendKind::Headless);
    plat::headless::ResetHeadlessDisplay();
    plat::headless::DisplayConfig().use555 = use555;
    ResetPixelFuncs();
    g_Is565 = use555 ? 1 : 0;  // the opposite of what start-up must find
    g_is565AtTitle = -1;
    EXPECT_EQ(WinMain(), 0);
    EXPECT_EQ(g_is565AtTitle, use555 ? 0 : 1);
    EXPECT_EQ(g_makePixelAtTitle, use555 ? &PackRgb555 : &PackRgb565);
  }
  // The pixel table is reset so later tests do not inherit the last format.
  ResetPixelFuncs();
}

struct WindowedFallbackCase {
  const char* name;
  // Changes one field of the headless display config so one windowed step fails or the desktop is
  // not 16 bits deep.
  void (*configure)(plat::headless::HeadlessDisplayConfig&);
  std::string windowedLog;  // what the abandoned windowed set-up logs
};

// Step 2 of Game_Init: a windowed set-up that fails, or finds a desktop that
// is not 16 bits deep, is shut down before the full-screen set-up is tried, so
// that one starts from an empty display and start-up goes on to the title.
TEST_F(GameInitTest, AWindowedSetUpThatFailsFallsBackToFullScreenAndTheTitle) {
  // The windowed set-up's log up to the primary surface, shared by every case before the step it
  // breaks.
  const std::string upToPrimary =
      "Init DirectDraw Window Mode\r\n"
      "Create DirectDraw .....OK\r\n"
      "DirectDraw SetCooperativeLevel .....OK\r\n"
      "Create Primary Surface .....OK\r\n";
  // The cases fail successive steps; the 32-bit desktop lets the windowed set-up finish with its
  // own "DirectDraw Init OK" and is still abandoned for full screen.
  const WindowedFallbackCase cases[] = {
      {"clipper", [](auto& c) { c.failCreateClipper = true; },
       upToPrimary + "Create Clipper Error\r\n"},
      {"clipper's window", [](auto& c) { c.failClipperWindow = true; },
       upToPrimary + "Create Clipper .....OK\r\nSet HWND Error\r\n"},
      {"attaching the clipper", [](auto& c) { c.failAttachClipper = true; },
       upToPrimary + "Create Clipper .....OK\r\nSet HWND .....OK\r\nSet Clipper Error\r\n"},
      {"desktop mode", [](auto& c) { c.failGetDisplayMode = true; },
       upToPrimary + "Create Clipper .....OK\r\nSet HWND .....OK\r\nSet Clipper .....OK\r\n"
                     "GetDisplayMode Error\r\n"},
      {"desktop of 32 bits", [](auto& c) { c.desktop.depth = 32; },
       upToPrimary + "Create Clipper .....OK\r\nSet HWND .....OK\r\nSet Clipper .....OK\r\n"
                     "GetDisplayMode .....OK\r\nCreate Back Surface .....OK\r\n"
                     "GammaSupport .....Yes\r\nDirectDraw Init OK\r\n"},
  };
  ASSERT_TRUE(RegisterGameStateHandler(GS_TITLE, CloseOnFifthTitleFrame));
  for (const WindowedFallbackCase& c : cases) {
    SCOPED_TRACE(c.name);
    Game_Destruct(game_);
    plat::Backend_InitAs(plat::BackendKind::Headless);
    Log_Construct(&g_Log);
    Game_Construct(game_);
    plat::headless::ResetHeadlessDisplay();
    c.configure(plat::headless::DisplayConfig());
    // true asks for a window; the checks after it show the full-screen set-up won, with no box and
    // two back buffers.
    ASSERT_TRUE(Game_Init(game_, "Quorvel", true));
    EXPECT_TRUE(plat::headless::MessageBoxes().empty());
    EXPECT_EQ(LogLines(), c.windowedLog + kDisplayOk + kMouseOk + kSoundOk);
    EXPECT_TRUE(Game_IsFullScreen(game_));
    EXPECT_EQ(game_->display->backBufferCount, 2);
    // The rest of the entry point's start-up, then frames until the title's
    // fifth closes the window.
    g_titleFrames = 0;
    Game_SelectPixelFuncs(game_);
    Game_LoadFonts(game_);
    Game_LoadTables();
    StartOpeningMovie(game_);
    // RunFrame returns false once the posted close has been handled, which ends the loop.
    while (game_->RunFrame()) {
    }
    EXPECT_EQ(g_titleFrames, 5);
    EXPECT_EQ(plat::headless::FrameCount(), 5u);
    // Tables and fonts are freed each pass because the next case loads them again.
    Game_FreeTables();
    Game_FreeFonts();
  }
  ResetPixelFuncs();
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
