// The surface forms of the text calls draw what the pixel-target forms draw.
#include "engine/text_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/text_draw.h"
#include "font_test_fixture.h"
#include "platform/headless/headless_display.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using namespace font_test;

constexpr std::uint32_t kRed = 0x0000FF;

// Each test starts from a reset headless display, a new device and a 64 x 40 surface filled with
// 0. TearDown destroys the surface while its device still exists, then the device, then resets the
// display again.
class TextSurfaceTest : public FontTest {
 protected:
  void SetUp() override {
    FontTest::SetUp();
    plat::headless::ResetHeadlessDisplay();
    device_ = plat::headless::CreateHeadlessDisplay();
    Surface_Construct(surface_, device_.get());
    ASSERT_TRUE(Surface_Create(surface_, 64, 40, SURFACE_CAPS_ANY));
    Surface_Fill(surface_, 0);
  }
  void TearDown() override {
    Surface_Destruct(surface_);
    device_.reset();
    plat::headless::ResetHeadlessDisplay();
    FontTest::TearDown();
  }

  // The surface's pixels, compared with a canvas of its size.
  bool SameAs(const Canvas& canvas) {
    // Walks the canvas's area rather than the surface's, and stops at the first differing pixel,
    // naming its coordinates in the failure.
    for (int y = 0; y < canvas.target.height; ++y) {
      for (int x = 0; x < canvas.target.width; ++x) {
        if (Surface_GetPixel(surface_, x, y) != canvas.At(x, y)) {
          ADD_FAILURE() << "differs at (" << x << ", " << y << ")";
          return false;
        }
      }
    }
    return true;
  }

  std::unique_ptr<plat::DisplayDevice> device_;
  Surface surface_;
};

// Text id 3 is the only id that has text; every other id gives null. The resource forms below draw
// it.
const char* Lookup(int textId) {
  return textId == 3 ? "\xA4\x40" /* 一 */ : nullptr;
}

TEST_F(TextSurfaceTest, EachFormDrawsAsItsPixelTargetForm) {
  LoadTestFonts(Lookup);
  Canvas canvas(64, 40);
  const char* text = "A\xA4\xA4-c000255000B" /* A中B */;
  // Each call is made twice with the same arguments, once to surface_ and once to the canvas, in
  // the same order, so any overlapping draws end up alike on both.
  DrawString(text, 2, 1, surface_, kRed, 1, 0);
  DrawStringToPixels(text, 2, 1, canvas.target, kRed, 1, 0);
  DrawStringRows(text, 3, 14, surface_, kRed, 0, 0);
  DrawStringRowsToPixels(text, 3, 14, canvas.target, kRed, 0, 0);
  DrawResString(3, 40, 1, surface_, kRed, 0, 0);
  DrawResStringToPixels(3, 40, 1, canvas.target, kRed, 0, 0);
  DrawResStringRows(3, 40, 14, surface_, kRed, 0, 0);
  DrawResStringRowsToPixels(3, 40, 14, canvas.target, kRed, 0, 0);
  DrawFormattedText("-x!", 0, 27, surface_, 0, 0, {3});
  DrawFormattedTextToPixels("-x!", 0, 27, canvas.target, 0, 0, {3});
  DrawFormattedTextRows("-c255000000-x", 20, 27, surface_, 0, 0, {3});
  DrawFormattedTextRowsToPixels("-c255000000-x", 20, 27, canvas.target, 0, 0, {3});
  DrawFormattedResText(3, 34, 27, surface_, 0, 0);
  DrawFormattedResTextToPixels(3, 34, 27, canvas.target, 0, 0);
  DrawFormattedResTextRows(3, 48, 27, surface_, 0, 0);
  DrawFormattedResTextRowsToPixels(3, 48, 27, canvas.target, 0, 0);
  // Guards against a vacuous match: if nothing were drawn, a blank canvas would equal the
  // zero-filled surface.
  ASSERT_NE(canvas.Drawn(), Canvas::Box{});
  EXPECT_TRUE(SameAs(canvas));
}

// Every surface form, on a surface whose lock fails, leaves its pixels as they
// were; on a surface never made, it does nothing.
TEST_F(TextSurfaceTest, ASurfaceThatCannotBeLockedDrawsNothing) {
  LoadTestFonts(Lookup);
  const auto drawEveryForm = [](Surface& s) {
    DrawString("A", 0, 0, s, kRed, 0, 0);
    DrawStringRows("A", 0, 0, s, kRed, 0, 0);
    DrawResString(3, 0, 0, s, kRed, 0, 0);
    DrawResStringRows(3, 0, 0, s, kRed, 0, 0);
    DrawFormattedText("A-x", 0, 0, s, 0, 0, {3});
    DrawFormattedTextRows("A", 0, 0, s, 0, 0);
    DrawFormattedResText(3, 0, 0, s, 0, 0);
    DrawFormattedResTextRows(3, 0, 0, s, 0, 0);
  };
  constexpr std::uint16_t kBackground = 0x1234;
  Surface_Fill(surface_, kBackground);
  // Marking the surface lost makes its lock fail, so each form must return without writing. All 64
  // x 40 pixels must still hold kBackground.
  surface_.surface->MarkLost(true);
  drawEveryForm(surface_);
  const std::uint16_t* pixels = surface_.surface->Pixels();
  EXPECT_TRUE(
      std::all_of(pixels, pixels + 64 * 40, [](std::uint16_t p) { return p == kBackground; }));

  Surface empty;
  Surface_Construct(empty, device_.get());
  // The surface was constructed but never created, and drawing must not create it.
  drawEveryForm(empty);
  EXPECT_EQ(empty.surface, nullptr);
  Surface_Destruct(empty);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
