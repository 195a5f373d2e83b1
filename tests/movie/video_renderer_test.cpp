/*
 * Checks the standard RGB video renderer and the wrapper that picks it. The fixture clears the
 * headless display and its presented-frame record around each test. MakeDisplay builds a 16-bit
 * mode whose primary is filled with kBackground. NumberedFrame pictures store each pixel's own
 * coordinates, so a screen pixel tells where it came from and untouched pixels keep the
 * background. KeepingDevice replaces the headless device where a test must reach the renderer's
 * off-screen surface.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "game/spine/game_movie.h"
#include "movie/video_renderer_wrapper.h"
#include "movie/video_rgb_renderer.h"
#include "platform/display_device.h"
#include "platform/headless/headless_display.h"
#include "platform/headless/presented_frame.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// No NumberedFrame of these sizes reaches this value (4 x 3 tops out at 2 x 16 + 3 = 35), so any
// pixel still equal to it was not drawn.
constexpr std::uint16_t kBackground = 0x1234;
// This is an 800 x 500 area from row 50, within an 800 x 600 mode.
constexpr MovieRect kMovieRect{0, 50, 800, 550};

// A device that keeps every off-screen surface it hands out, so a test can
// lose the renderer's own.
class KeepingDevice final : public plat::DisplayDevice {
 public:
  KeepingDevice() : DisplayDevice(true) {}
  bool SetCooperativeLevel(const void*, plat::CooperativeLevel) override { return true; }
  bool SetDisplayMode(int, int, int) override { return true; }
  bool GetDisplayMode(plat::DisplayMode& out) override {
    out = {8, 8, 16};
    return true;
  }
  plat::SurfaceRef CreateFlippingPrimary(int) override { return nullptr; }
  plat::SurfaceRef CreatePrimary() override { return MakePrimary(8, 8, 0); }
  plat::SurfaceRef GetAttachedBackBuffer() override { return nullptr; }
  plat::SurfaceRef CreateOffscreen(int width, int height, plat::SurfaceMemory memory) override {
    // Only the surface from the latest call is kept, replacing any earlier one.
    made = std::make_shared<plat::DisplaySurface>(width, height, true, memory);
    return made;
  }
  bool CreateClipper() override { return true; }
  bool SetClipperWindow(const void*) override { return true; }
  bool AttachClipper() override { return true; }
  void DetachClipper() override {}
  // The client area sits at the screen origin, so drawing is not offset.
  plat::PixelRect WindowClientOnScreen() override { return {0, 0, 8, 8}; }
  bool GetCaps(plat::DisplayCaps&) override { return true; }
  bool QueryGammaControl() override { return false; }
  bool GetGammaRamp(plat::GammaRamp&) override { return false; }
  bool SetGammaRamp(const plat::GammaRamp&) override { return false; }

  plat::SurfaceRef made;

 protected:
  void ShowPrimary(const plat::DisplaySurface&) override {}
};

// A frame of packed 16-bit pixels, bottom-up: memory row r is picture row
// height - 1 - r, and picture pixel (x, y) holds y x 16 + x.
ByteBuffer NumberedFrame(int width, int height) {
  ByteBuffer frame;
  // The frame takes two bytes per pixel; a failed allocation is reported without stopping the
  // test.
  EXPECT_EQ(ByteBuffer_Alloc(&frame, static_cast<std::uint32_t>(width * height * 2)), 0);
  auto* pixels = reinterpret_cast<std::uint16_t*>(frame.data);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Values stay distinct while width is at most 16: in a 4 x 3 frame, pixel (3, 0) holds 3 and
      // lives in the last memory row, at index 2 x 4 + 3 = 11.
      pixels[(height - 1 - y) * width + x] = static_cast<std::uint16_t>(y * 16 + x);
    }
  }
  return frame;
}

class VideoRendererTest : public testing::Test {
 protected:
  void SetUp() override {
    plat::headless::ResetHeadlessDisplay();
    plat::headless::ResetPresentedFrames();
    // Both the display and its presented-frame record are cleared before headless mode is turned
    // on, so settings from one test do not carry over to the next.
    plat::UseHeadlessDisplay(true);
  }
  void TearDown() override {
    ByteBuffer_Free(&frame_);
    plat::headless::ResetHeadlessDisplay();
    plat::headless::ResetPresentedFrames();
    plat::UseHeadlessDisplay(false);
  }
  // The display device and its primary at the mode's size, filled with the background.
  void MakeDisplay(int width = 800, int height = 600) {
    // Each call replaces device_ and primary_, taking up whatever headless settings the test has
    // set by then.
    device_ = plat::CreateDisplayDevice();
    ASSERT_NE(device_, nullptr);
    ASSERT_TRUE(device_->SetDisplayMode(width, height, 16));
    primary_ = device_->CreatePrimary();
    ASSERT_NE(primary_, nullptr);
    primary_->Fill(kBackground);
  }
  // Reads the primary row by row, with Width() as the stride.
  std::uint16_t At(int x, int y) const { return primary_->Pixels()[y * primary_->Width() + x]; }

  // Any non-null window will do: the renderer only needs one to draw.
  plat::WindowHandle window_ = reinterpret_cast<plat::WindowHandle>(&windowToken_);
  int windowToken_ = 0;
  std::unique_ptr<plat::DisplayDevice> device_;
  plat::SurfaceRef primary_;
  ByteBuffer frame_;
};

TEST_F(VideoRendererTest, ThePixelFormatComesFromTheBitCount) {
  // Each case gives a bit count and green mask with the expected result, code and bytes per pixel.
  // 8 bits fails, 16 bits is 555 only for the 0x03E0 mask, and 12 bits succeeds with no code.
  const struct {
    int bits;
    std::uint32_t green;
    VideoRendererFormat format;
  } cases[] = {{8, 0, {MEDIA_FAILED, 0, 0}},
               {16, 0x07E0, {MEDIA_OK, PIXFMT_RGB565, 2}},
               {16, 0x03E0, {MEDIA_OK, PIXFMT_RGB555, 2}},
               {16, 0x0400, {MEDIA_OK, PIXFMT_RGB565, 2}},
               {24, 0xFF00, {MEDIA_OK, PIXFMT_RGB24, 3}},
               {32, 0xFF00, {MEDIA_OK, PIXFMT_RGB32, 4}},
               {12, 0, {MEDIA_OK, 0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bits << " bits, green " << c.green);
    const VideoRendererFormat got = VideoRenderer_FormatFor(c.bits, c.green);
    EXPECT_EQ(got.result, c.format.result);
    EXPECT_EQ(got.code, c.format.code);
    EXPECT_EQ(got.bytesPerPixel, c.format.bytesPerPixel);
  }
}

TEST_F(VideoRendererTest, OpenReadsTheDisplaysFormatAndFallsBackToSystemMemory) {
  // Open must read the display's 565 or 555 layout afresh for each device.
  for (const bool use555 : {false, true}) {
    plat::headless::DisplayConfig().use555 = use555;
    MakeDisplay();
    StandardRgbVideoRenderer renderer(device_.get(), primary_);
    EXPECT_EQ(renderer.Open(window_, 64, 48), MEDIA_OK);
    EXPECT_EQ(renderer.GetPixelFormat(), use555 ? PIXFMT_RGB555 : PIXFMT_RGB565);
  }
  // This renderer uses the 555 device left by the loop's last pass.
  StandardRgbVideoRenderer renderer(device_.get(), primary_);
  EXPECT_EQ(renderer.Open(nullptr, 64, 48), MEDIA_FAILED);
  EXPECT_EQ(renderer.Open(window_, 0, 48), MEDIA_FAILED);
  EXPECT_EQ(renderer.Open(window_, 64, 0), MEDIA_FAILED);
  // Sizes no movie frame may have get no surface.
  EXPECT_EQ(renderer.Open(window_, -1, 48), MEDIA_FAILED);
  EXPECT_EQ(renderer.Open(window_, 70000, 70000), MEDIA_FAILED);

  // The headless config persists until TearDown, so setting failSystemMemory later leaves both
  // memories failing.
  plat::headless::DisplayConfig().failVideoMemory = true;
  MakeDisplay();
  StandardRgbVideoRenderer systemOnly(device_.get(), primary_);
  EXPECT_EQ(systemOnly.Open(window_, 64, 48), MEDIA_OK);
  plat::headless::DisplayConfig().failSystemMemory = true;
  MakeDisplay();
  StandardRgbVideoRenderer none(device_.get(), primary_);
  EXPECT_EQ(none.Open(window_, 64, 48), MEDIA_FAILED);
  ByteBuffer frame = NumberedFrame(64, 48);
  // A renderer whose open failed refuses to draw.
  EXPECT_EQ(none.DrawFrame(&frame, kMovieRect, 0, 1), MEDIA_FAILED);
  ByteBuffer_Free(&frame);
  StandardRgbVideoRenderer noDevice(nullptr, nullptr);
  EXPECT_EQ(noDevice.Open(window_, 64, 48), MEDIA_FAILED);
}

TEST_F(VideoRendererTest, FramesComeOutWithTheirRowsReversed) {
  // The display and the frame are both 4 x 3, so the draw maps one to one and each screen pixel
  // must equal y x 16 + x.
  MakeDisplay(4, 3);
  StandardRgbVideoRenderer renderer(device_.get(), primary_);
  ASSERT_EQ(renderer.Open(window_, 4, 3), MEDIA_OK);
  frame_ = NumberedFrame(4, 3);
  ASSERT_EQ(renderer.DrawFrame(&frame_, MovieRect{0, 0, 4, 3}, 0, 1), MEDIA_OK);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(At(x, y), y * 16 + x) << x << ", " << y;
    }
  }
  EXPECT_GE(plat::headless::LastPresentedFrame().count, 2u);  // the fill, then the frame
  // The whole primary, stretched: the first row's pixel lands at the top left.
  primary_->Fill(kBackground);
  ASSERT_EQ(renderer.DrawFrameFullScreen(&frame_, kMovieRect, 0, 1), MEDIA_OK);
  // The bottom-right screen pixel shows picture pixel (3, 2).
  EXPECT_EQ(At(3, 2), 2 * 16 + 3);
}

TEST_F(VideoRendererTest, TheMovieRectangleIsFilledExactlyAndMovedByTheClientOrigin) {
  // The second client area starts 20 rows down, moving the rectangle to rows 70 to 569.
  for (const plat::PixelRect client :
       {plat::PixelRect{0, 0, 800, 600}, plat::PixelRect{0, 20, 800, 620}}) {
    plat::headless::DisplayConfig().clientOnScreen = client;
    MakeDisplay();
    StandardRgbVideoRenderer renderer(device_.get(), primary_);
    ASSERT_EQ(renderer.Open(window_, 4, 3), MEDIA_OK);
    ByteBuffer_Free(&frame_);
    frame_ = NumberedFrame(4, 3);
    ASSERT_EQ(renderer.DrawFrame(&frame_, kMovieRect, 0, 1), MEDIA_OK);
    const int top = kMovieRect.top + client.top;
    const int bottom = kMovieRect.bottom + client.top;
    int drawn = 0;
    int misplaced = 0;
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) {
        // Picture values run from 0 to 35, so every drawn pixel differs from the background.
        const bool isDrawn = At(x, y) != kBackground;
        drawn += isDrawn ? 1 : 0;
        misplaced += isDrawn != (y >= top && y < bottom) ? 1 : 0;
      }
    }
    // Exactly 800 x 500 = 400000 pixels are drawn: the rectangle is filled whole and nothing
    // outside it is touched.
    EXPECT_EQ(drawn, 800 * 500);
    EXPECT_EQ(misplaced, 0);
    // Corners of the stretched picture: top left (0, 0), bottom right (3, 2).
    EXPECT_EQ(At(0, top), 0);
    EXPECT_EQ(At(799, bottom - 1), 2 * 16 + 3);
  }
}

TEST_F(VideoRendererTest, ALostSurfaceIsRestoredAndThatFrameIsNotShown) {
  MakeDisplay();
  StandardRgbVideoRenderer renderer(device_.get(), primary_);
  ASSERT_EQ(renderer.Open(window_, 4, 3), MEDIA_OK);
  frame_ = NumberedFrame(4, 3);
  // With the primary lost, the draw fails, the surface is restored, and the background is left in
  // place; the next draw succeeds.
  primary_->MarkLost(false);
  EXPECT_EQ(renderer.DrawFrame(&frame_, kMovieRect, 0, 1), MEDIA_FAILED);
  EXPECT_FALSE(primary_->IsLost());
  EXPECT_EQ(At(0, 549), kBackground);
  EXPECT_EQ(renderer.DrawFrame(&frame_, kMovieRect, 1, 1), MEDIA_OK);
  // Row 549, the rectangle's last, shows picture row 2, whose first pixel is 2 x 16 = 32.
  EXPECT_EQ(At(0, 549), 2 * 16);
}

TEST_F(VideoRendererTest, AFailedLockOrAShortFrameDrawsNothing) {
  // KeepingDevice's 8 x 8 primary is used instead of the headless one, so the renderer's
  // off-screen surface can be reached.
  KeepingDevice device;
  plat::SurfaceRef primary = device.CreatePrimary();
  primary->Fill(kBackground);
  StandardRgbVideoRenderer renderer(&device, primary);
  ASSERT_EQ(renderer.Open(window_, 4, 3), MEDIA_OK);
  ASSERT_NE(device.made, nullptr);
  frame_ = NumberedFrame(4, 3);
  // Losing the off-screen surface fails the draw and leaves the primary as it was; the test
  // restores the surface itself before going on.
  device.made->MarkLost(false);
  EXPECT_EQ(renderer.DrawFrame(&frame_, MovieRect{0, 0, 4, 3}, 0, 1), MEDIA_FAILED);
  EXPECT_EQ(primary->Pixels()[0], kBackground);
  device.made->Restore();
  ByteBuffer shortFrame;
  // This buffer is one byte short of the 4 x 3 x 2 = 24 bytes a frame needs.
  ASSERT_EQ(ByteBuffer_Alloc(&shortFrame, 4 * 3 * 2 - 1), 0);
  EXPECT_EQ(renderer.DrawFrame(&shortFrame, MovieRect{0, 0, 4, 3}, 0, 1), MEDIA_FAILED);
  EXPECT_EQ(renderer.DrawFrame(nullptr, MovieRect{0, 0, 4, 3}, 0, 1), MEDIA_FAILED);
  ByteBuffer_Free(&shortFrame);
  EXPECT_EQ(primary->Pixels()[0], kBackground);
  EXPECT_EQ(renderer.DrawFrame(&frame_, MovieRect{0, 0, 4, 3}, 0, 1), MEDIA_OK);
  // Closed: nothing to draw into.
  EXPECT_EQ(renderer.Close(), MEDIA_OK);
  EXPECT_EQ(renderer.DrawFrame(&frame_, MovieRect{0, 0, 4, 3}, 0, 1), MEDIA_FAILED);
}

TEST_F(VideoRendererTest, TheRendererTakesOnlyACaptionSource) {
  MakeDisplay();
  StandardRgbVideoRenderer renderer(device_.get(), primary_);
  VideoRendererWrapper other(device_.get(), primary_);
  EXPECT_STREQ(renderer.GetName(), "Standard RGB Video Renderer");
  EXPECT_EQ(renderer.Attach(&other), MEDIA_FAILED);
  EXPECT_EQ(renderer.Attach(nullptr), MEDIA_FAILED);
  EXPECT_EQ(renderer.Detach(), MEDIA_OK);
  // The RGB renderer has no standalone mode or controls: those calls fail and Query reports 0.
  EXPECT_EQ(renderer.OpenStandalone(window_, 4, 3), MEDIA_FAILED);
  EXPECT_EQ(renderer.Query(), 0);
  EXPECT_EQ(renderer.Reset(), MEDIA_OK);
  EXPECT_EQ(renderer.Control(0, 0), MEDIA_FAILED);
}

TEST_F(VideoRendererTest, TheWrapperOpensTheRgbRendererForItsFormats) {
  MakeDisplay();
  VideoRendererWrapper wrapper(device_.get(), primary_);
  frame_ = NumberedFrame(4, 3);
  EXPECT_STREQ(wrapper.GetName(), "Video Renderer Wrapper");
  // Before any open, the wrapper refuses drawing, Reset and Close, and reports no pixel format.
  EXPECT_EQ(wrapper.Open(window_, 4, 3), MEDIA_FAILED);
  EXPECT_EQ(wrapper.OpenStandalone(window_, 4, 3), MEDIA_FAILED);
  EXPECT_EQ(wrapper.DrawFrame(&frame_, kMovieRect, 0, 1), MEDIA_FAILED);
  EXPECT_EQ(wrapper.DrawFrameFullScreen(&frame_, kMovieRect, 0, 1), MEDIA_FAILED);
  EXPECT_EQ(wrapper.Reset(), MEDIA_FAILED);
  EXPECT_EQ(wrapper.GetPixelFormat(), 0);
  EXPECT_EQ(wrapper.Query(), 0);
  EXPECT_EQ(wrapper.Attach(nullptr), MEDIA_FAILED);
  EXPECT_EQ(wrapper.Detach(), MEDIA_OK);
  EXPECT_EQ(wrapper.Close(), MEDIA_FAILED);

  // Codes 2 to 5 and 7 to 9 open the RGB renderer. The wrapper then reports that renderer's name
  // and RGB565 from the display, whatever code was asked for. Standalone opening fails for every
  // code.
  for (int code = 0; code <= 10; ++code) {
    SCOPED_TRACE(code);
    const bool opens = (code >= 2 && code <= 5) || (code >= 7 && code <= 9);
    EXPECT_EQ(VideoRendererWrapper_OpenFormat(&wrapper, window_, 4, 3, code),
              opens ? MEDIA_OK : MEDIA_FAILED);
    EXPECT_STREQ(wrapper.GetName(),
                 opens ? "Standard RGB Video Renderer" : "Video Renderer Wrapper");
    EXPECT_EQ(wrapper.GetPixelFormat(), opens ? PIXFMT_RGB565 : 0);
    EXPECT_EQ(VideoRendererWrapper_OpenStandaloneFormat(&wrapper, window_, 4, 3, code),
              MEDIA_FAILED);
  }
  // A null window fails even for a supported format.
  EXPECT_EQ(VideoRendererWrapper_OpenFormat(&wrapper, nullptr, 4, 3, PIXFMT_RGB565), MEDIA_FAILED);
  ASSERT_EQ(VideoRendererWrapper_OpenFormat(&wrapper, window_, 4, 3, PIXFMT_RGB565), MEDIA_OK);
  EXPECT_EQ(wrapper.Open(window_, 4, 3), MEDIA_OK);  // closes and opens again
  EXPECT_EQ(wrapper.DrawFrame(&frame_, kMovieRect, 0, 1), MEDIA_OK);
  // The rectangle's top left shows picture pixel (0, 0), whose value is 0.
  EXPECT_EQ(At(0, 50), 0);
  EXPECT_EQ(wrapper.Reset(), MEDIA_OK);
  // Close reports MEDIA_FAILED, yet afterwards the wrapper carries its own name again and refuses
  // to draw.
  EXPECT_EQ(wrapper.Close(), MEDIA_FAILED);
  EXPECT_STREQ(wrapper.GetName(), "Video Renderer Wrapper");
  EXPECT_EQ(wrapper.DrawFrame(&frame_, kMovieRect, 0, 1), MEDIA_FAILED);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
