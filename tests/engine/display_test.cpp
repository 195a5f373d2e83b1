/*
 * Drives the display through the headless backend. Each test sets faults and modes in the headless
 * config, runs a full-screen or windowed init, and checks the captured log lines, the returned
 * step number and the Display fields. Display_Present hands the back surface to the headless
 * presenter, and the tests read its last frame back pixel by pixel. SetUp resets the headless
 * state and installs CaptureLine before constructing display_. TearDown shuts the display down and
 * clears the globals, so each test starts from a fresh backend, including tests that shut display_
 * down themselves.
 */
#include "engine/display.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/surface.h"
#include "platform/file.h"
#include "platform/headless/headless_display.h"
#include "platform/headless/presented_frame.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// Every log line of the current test, in order. SetUp clears it and the failure loops clear it per
// case, so g_lines.back() is always the last line of one init.
std::vector<std::string> g_lines;

// Log sink that formats like printf into a 256-byte buffer, where vsnprintf truncates longer text
// and still ends it with a null. It keeps the trailing newline, as the expected lines carry it.
void CaptureLine(const char* format, ...) {
  char line[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  g_lines.emplace_back(line);
}

class DisplayTest : public testing::Test {
 protected:
  void SetUp() override {
    g_lines.clear();
    plat::headless::ResetHeadlessDisplay();
    plat::headless::ResetPresentedFrames();
    // Headless config and frames are reset before the switch so nothing from an earlier test leaks
    // in. The sink is set before Display_Construct so every line of the test is captured.
    plat::UseHeadlessDisplay(true);
    Display_SetLogSink(CaptureLine);
    Display_Construct(display_, &window_);
  }
  void TearDown() override {
    // Shutdown runs before ResetGlobals, and it must also accept a display that the test has
    // already shut down.
    Display_Shutdown(display_);
    Display_ResetGlobals();
    plat::headless::ResetHeadlessDisplay();
    plat::headless::ResetPresentedFrames();
    plat::UseHeadlessDisplay(false);
  }
  // Shortcut to the headless config that the next init reads; tests change its fields before
  // calling an init.
  plat::headless::HeadlessDisplayConfig& Config() { return plat::headless::DisplayConfig(); }

  // Only its address is used, passed to Display_Construct as the window.
  int window_ = 0;
  Display display_;
};

using Lines = std::vector<std::string>;

// Log of a full-screen init that gets a flip chain: the back surface comes from the chain through
// GetAttachedSurface, so no separate primary line appears.
const Lines kFullScreenChain = {
    "Init DirectDraw Width 800 Height 600 Color 16\n",
    "Create DirectDraw .....OK\n",
    "DirectDraw SetCooperativeLevel .....OK\n",
    "SetDisplayMode .....OK\n",
    "Create Back Surface .....OK\n",
    "GetAttachedSurface .....OK\n",
    "GammaSupport .....Yes\n",
    "DirectDraw Init OK\n",
};

TEST_F(DisplayTest, FullScreenWithAChainOfTwo) {
  EXPECT_EQ(Display_InitFullScreen(display_, 800, 600, 16, 2), 0);
  EXPECT_EQ(g_lines, kFullScreenChain);
  EXPECT_EQ(display_.backBufferCount, 2);
  EXPECT_EQ(display_.initialised, 1);
  EXPECT_TRUE(Display_IsFullScreen(display_));
  EXPECT_EQ(display_.width, 800);
  EXPECT_EQ(display_.backSurface->Width(), 800);
  // Even with a flip chain the back surface lives in system memory.
  EXPECT_EQ(display_.backSurface->Memory(), plat::SurfaceMemory::System);
  // The composed frame reaches the screen through the chain.
  display_.backSurface->Fill(0x1234);
  EXPECT_TRUE(Display_Present(display_));
  const plat::headless::PresentedFrame& frame = plat::headless::LastPresentedFrame();
  EXPECT_EQ(frame.count, 1u);
  EXPECT_EQ(frame.width, 800);
  // The fill covers the whole surface, so any index works; 799 * 600 / 2 = 239700 lies inside the
  // 480000 pixels of an 800 x 600 frame.
  EXPECT_EQ(frame.pixels[799 * 600 / 2], 0x1234);
}

TEST_F(DisplayTest, FlipChainFallsBackToShorterChainsThenAPlainPrimary) {
  // Asked for two back buffers, the init settles for the one the backend allows. The log is the
  // same as for a full chain, so the shorter attempt leaves no trace in it.
  Config().longestFlipChain = 1;
  ASSERT_EQ(Display_InitFullScreen(display_, 800, 600, 16, 2), 0);
  EXPECT_EQ(display_.backBufferCount, 1);
  EXPECT_EQ(g_lines, kFullScreenChain);
  Display_Shutdown(display_);

  g_lines.clear();
  // With no chain at all the init falls back to a primary plus a separate back surface, with no
  // flip buffer. The log shows Create Primary Surface in place of GetAttachedSurface.
  Config().longestFlipChain = 0;
  ASSERT_EQ(Display_InitFullScreen(display_, 800, 600, 16, 2), 0);
  EXPECT_EQ(display_.backBufferCount, 0);
  EXPECT_EQ(display_.flipBuffer, nullptr);
  EXPECT_EQ(g_lines,
            (Lines{"Init DirectDraw Width 800 Height 600 Color 16\n", "Create DirectDraw .....OK\n",
                   "DirectDraw SetCooperativeLevel .....OK\n", "SetDisplayMode .....OK\n",
                   "Create Primary Surface .....OK\n", "Create Back Surface .....OK\n",
                   "GammaSupport .....Yes\n", "DirectDraw Init OK\n"}));
  display_.backSurface->Fill(0x0F0F);
  EXPECT_TRUE(Display_Present(display_));
  EXPECT_EQ(plat::headless::LastPresentedFrame().count, 1u);
  // Without a chain, Present still puts the back surface's pixels on screen.
  EXPECT_EQ(plat::headless::LastPresentedFrame().pixels[0], 0x0F0F);
}

// One full-screen fault case: the config flag to set, the flip chain the backend allows, the
// expected return step and the expected last log line.
struct FullScreenFailure {
  // Pointer to a bool member of the headless config. The loop sets it through .* so each case can
  // switch on its own fault.
  bool plat::headless::HeadlessDisplayConfig::*fault;
  int longestChain;
  int result;
  const char* lastLine;
};

TEST_F(DisplayTest, FullScreenFailuresReturnTheirStepAndLogTheirLine) {
  using Config = plat::headless::HeadlessDisplayConfig;
  // Steps 1 to 4 and 6 fail with their own line. A video-memory failure with chain 0 is no failure
  // at all. Step 5 is checked after the loop.
  const FullScreenFailure cases[] = {
      {&Config::failCreate, 8, 1, "Create DirectDraw Error\n"},
      {&Config::failCooperativeLevel, 8, 2, "SetCooperativeLevel Error\n"},
      {&Config::failDisplayMode, 8, 3, "SetDisplayMode Error\n"},
      {&Config::failPrimary, 8, 4, "Create Primary Surface Error\n"},
      {&Config::failVideoMemory, 0, 0, "DirectDraw Init OK\n"},  // system memory suffices
      {&Config::failAttachedBackBuffer, 8, 6, "GetAttachedSurface Error\n"},
  };
  for (const FullScreenFailure& c : cases) {
    // Each case resets the config so only its own fault is active, and uses a local Display built
    // without a window.
    plat::headless::ResetHeadlessDisplay();
    plat::headless::DisplayConfig().*c.fault = true;
    plat::headless::DisplayConfig().longestFlipChain = c.longestChain;
    g_lines.clear();
    Display d;
    Display_Construct(d, nullptr);
    EXPECT_EQ(Display_InitFullScreen(d, 800, 600, 16, 2), c.result) << c.lastLine;
    ASSERT_FALSE(g_lines.empty());
    EXPECT_EQ(g_lines.back(), c.lastLine);
    Display_Shutdown(d);
  }
  // The back surface fails only when neither memory has room; with and
  // without a chain it is step 5.
  for (int chain : {0, 8}) {
    plat::headless::ResetHeadlessDisplay();
    plat::headless::DisplayConfig().failSystemMemory = true;
    plat::headless::DisplayConfig().failVideoMemory = true;
    plat::headless::DisplayConfig().longestFlipChain = chain;
    g_lines.clear();
    Display d;
    Display_Construct(d, nullptr);
    EXPECT_EQ(Display_InitFullScreen(d, 800, 600, 16, 2), 5);
    EXPECT_EQ(g_lines.back(), "Create Back Surface Error\n");
    Display_Shutdown(d);
  }
}

TEST_F(DisplayTest, WindowedSetUpUsesTheDesktopMode) {
  // The windowed init takes width and depth from the desktop mode, so the back surface here is
  // 1024 wide and 16 deep.
  Config().desktop = plat::DisplayMode{1024, 768, 16};
  ASSERT_EQ(Display_InitWindowed(display_), 0);
  EXPECT_EQ(g_lines,
            (Lines{"Init DirectDraw Window Mode\n", "Create DirectDraw .....OK\n",
                   "DirectDraw SetCooperativeLevel .....OK\n", "Create Primary Surface .....OK\n",
                   "Create Clipper .....OK\n", "Set HWND .....OK\n", "Set Clipper .....OK\n",
                   "GetDisplayMode .....OK\n", "Create Back Surface .....OK\n",
                   "GammaSupport .....Yes\n", "DirectDraw Init OK\n"}));
  EXPECT_EQ(display_.fullScreen, 0);
  EXPECT_EQ(display_.backSurface->Width(), 1024);
  EXPECT_EQ(display_.depth, 16);
  // A full-screen init leaves Game.Ani behind, as a later test shows; a windowed init leaves no
  // such file.
  EXPECT_FALSE(plat::FileExists("Game.Ani"));
}

TEST_F(DisplayTest, WindowedPresentShowsTheClientSizedTopLeft) {
  Config().desktop = plat::DisplayMode{1024, 768, 16};
  Config().clientOnScreen = plat::PixelRect{100, 50, 905, 675};  // 805 x 625
  ASSERT_EQ(Display_InitWindowed(display_), 0);
  Surface back;
  // Surface_Attach wraps the display's back surface so the test can lock it and write single
  // pixels.
  Surface_Attach(back, Display_GetDirectDraw(display_), display_.backSurface);
  Surface_Fill(back, 0x0001);
  plat::LockedPixels lock;
  ASSERT_TRUE(Surface_Lock(back, lock));
  lock.pixels[624 * 1024 + 804] = 0x7777;  // the last shown pixel
  lock.pixels[625 * 1024 + 805] = 0x8888;  // beyond the client area
  Surface_Unlock(back);
  ASSERT_TRUE(Display_Present(display_));
  const plat::headless::PresentedFrame& frame = plat::headless::LastPresentedFrame();
  ASSERT_EQ(frame.width, 1024);
  // The back surface's top-left 805 x 625 lands at the client corner (100, 50). Back pixel (804,
  // 624) shows at (904, 674), while screen pixel (905, 675) and the row above the client stay 0.
  EXPECT_EQ(frame.pixels[50 * 1024 + 100], 0x0001);
  EXPECT_EQ(frame.pixels[674 * 1024 + 904], 0x7777);
  EXPECT_EQ(frame.pixels[675 * 1024 + 905], 0);
  EXPECT_EQ(frame.pixels[49 * 1024 + 100], 0);
}

struct WindowedFailure {
  bool plat::headless::HeadlessDisplayConfig::*fault;
  int result;
  const char* lastLine;
};

TEST_F(DisplayTest, WindowedFailuresReturnTheirStepAndLogTheirLine) {
  using Config = plat::headless::HeadlessDisplayConfig;
  // Windowed steps 1 to 7. Step 8, the back surface, fails only when both system and video memory
  // fail, and is checked after the loop.
  const WindowedFailure cases[] = {
      {&Config::failCreate, 1, "Create DirectDraw Error\n"},
      {&Config::failCooperativeLevel, 2, "SetCooperativeLevel Error\n"},
      {&Config::failPrimary, 3, "Create Primary Surface Error \n"},
      {&Config::failCreateClipper, 4, "Create Clipper Error\n"},
      {&Config::failClipperWindow, 5, "Set HWND Error\n"},
      {&Config::failAttachClipper, 6, "Set Clipper Error\n"},
      {&Config::failGetDisplayMode, 7, "GetDisplayMode Error\n"},
  };
  for (const WindowedFailure& c : cases) {
    plat::headless::ResetHeadlessDisplay();
    plat::headless::DisplayConfig().*c.fault = true;
    g_lines.clear();
    Display d;
    Display_Construct(d, nullptr);
    EXPECT_EQ(Display_InitWindowed(d), c.result);
    ASSERT_FALSE(g_lines.empty());
    EXPECT_EQ(g_lines.back(), c.lastLine);
    Display_Shutdown(d);
  }
  plat::headless::ResetHeadlessDisplay();
  plat::headless::DisplayConfig().failSystemMemory = true;
  plat::headless::DisplayConfig().failVideoMemory = true;
  g_lines.clear();
  Display d;
  Display_Construct(d, nullptr);
  EXPECT_EQ(Display_InitWindowed(d), 8);
  EXPECT_EQ(g_lines.back(), "Create Back Surface Error\n");
  Display_Shutdown(d);
}

TEST_F(DisplayTest, GammaScalesTheSavedRamp) {
  ASSERT_EQ(Display_InitFullScreen(display_, 800, 600, 16, 2), 0);
  ASSERT_EQ(display_.gammaSupported, 1);
  // The device ramp ends at 65535, the value the scaled entries below are measured against.
  EXPECT_EQ(display_.savedRamp.red[255], 65535);
  plat::GammaRamp ramp;
  Display_SetGamma(display_, 0 * 2 + 60, 0 * 2 + 60, 0 * 2 + 60);
  ASSERT_TRUE(display_.directDraw->GetGammaRamp(ramp));
  // 60 percent of 65535 is 39321; entry 1, 257, gives 154 at the same scale.
  EXPECT_EQ(ramp.red[255], 39321);
  EXPECT_EQ(ramp.blue[255], 39321);
  EXPECT_EQ(ramp.green[1], 257 * 60 / 100);
  // Derived from the saved ramp each time: setting 20 gives it back unchanged.
  Display_SetGamma(display_, 100, 100, 100);
  ASSERT_TRUE(display_.directDraw->GetGammaRamp(ramp));
  EXPECT_EQ(ramp, display_.savedRamp);
  // What is shown is darkened, the back surface is not.
  Display_SetGamma(display_, 60, 60, 60);
  display_.backSurface->Fill(0xFFFF);
  Display_Present(display_);
  // A white 565 pixel comes out as 19, 38 and 19, about 60 percent of the full 31, 63 and 31.
  EXPECT_EQ(plat::headless::LastPresentedFrame().pixels[0], 19 << 11 | 38 << 5 | 19);
  EXPECT_EQ(display_.backSurface->Pixels()[0], 0xFFFF);
}

TEST_F(DisplayTest, GammaWithoutSupport) {
  // Without gamma on the primary, the init logs no GammaSupport line at all and SetGamma leaves
  // the device ramp at full scale.
  Config().noPrimaryGamma = true;
  ASSERT_EQ(Display_InitFullScreen(display_, 800, 600, 16, 2), 0);
  for (const std::string& line : g_lines) {
    EXPECT_EQ(line.find("GammaSupport"), std::string::npos);
  }
  EXPECT_EQ(display_.gammaSupported, 0);
  Display_SetGamma(display_, 60, 60, 60);
  plat::GammaRamp ramp;
  ASSERT_TRUE(display_.directDraw->GetGammaRamp(ramp));
  EXPECT_EQ(ramp.red[255], 65535);
  Display_Shutdown(display_);

  // A ramp that cannot be read: "NO", and still unsupported.
  plat::headless::ResetHeadlessDisplay();
  Config().failGetGammaRamp = true;
  g_lines.clear();
  ASSERT_EQ(Display_InitFullScreen(display_, 800, 600, 16, 2), 0);
  // The gamma line is the one just before the final Init OK line.
  EXPECT_EQ(g_lines[g_lines.size() - 2], "GammaSupport .....NO\n");
  EXPECT_EQ(display_.gammaSupported, 0);
}

TEST_F(DisplayTest, GameAniHoldsFourZeroBytes) {
  ASSERT_EQ(Display_InitFullScreen(display_, 800, 600, 16, 2), 0);
  Display_Shutdown(display_);
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(plat::ReadWholeFile("Game.Ani", bytes));
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0, 0, 0, 0}));
  // Shutdown clears the initialised flag, the back buffer count and the device pointer.
  EXPECT_EQ(display_.initialised, 0);
  EXPECT_EQ(display_.backBufferCount, 0);
  EXPECT_EQ(display_.directDraw, nullptr);
}

TEST_F(DisplayTest, PresentRestoresLostSurfacesOrFails) {
  EXPECT_FALSE(Display_Present(display_));  // nothing set up
  ASSERT_EQ(Display_InitFullScreen(display_, 800, 600, 16, 0), 0);
  // A back surface that is lost but can be restored is restored by Present, which then succeeds.
  display_.backSurface->MarkLost(false);
  EXPECT_TRUE(Display_Present(display_));
  EXPECT_FALSE(display_.backSurface->IsLost());
  // A primary marked lost with the flag set makes Present report failure.
  display_.primary->MarkLost(true);
  EXPECT_FALSE(Display_Present(display_));
}

TEST_F(DisplayTest, AttachedSurfacesOutliveTheDisplay) {
  ASSERT_EQ(Display_InitFullScreen(display_, 800, 600, 16, 2), 0);
  Surface back;
  Surface primary;
  // Attached surfaces copy the width and the 565 flag from the display's surfaces. They can still
  // be filled after Display_Shutdown, which presents no frame.
  Surface_Attach(back, Display_GetDirectDraw(display_), display_.backSurface);
  Surface_Attach(primary, Display_GetDirectDraw(display_), display_.primary);
  EXPECT_EQ(back.width, 800);
  EXPECT_EQ(back.is565, 1);
  Display_Shutdown(display_);
  Surface_Fill(back, 1);
  Surface_Fill(primary, 1);
  EXPECT_EQ(plat::headless::LastPresentedFrame().count, 0u);
}

TEST_F(DisplayTest, The555DisplayGivesA555BackSurface) {
  // A 555 display gives a 555 back surface, and the frame the presenter receives is flagged 555
  // too.
  Config().use555 = true;
  ASSERT_EQ(Display_InitFullScreen(display_, 800, 600, 16, 2), 0);
  Surface back;
  Surface_Attach(back, Display_GetDirectDraw(display_), display_.backSurface);
  EXPECT_EQ(back.is565, 0);
  Surface_Fill(back, 0x7FFF);
  Display_Present(display_);
  EXPECT_FALSE(plat::headless::LastPresentedFrame().is565);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
