#pragma once
// Shared set-up of the widget tests: the picture fixture with a cache over a
// few plain pictures, the test fonts and a caption text, a 200 x 200 back
// surface, and a callback counter.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/fonts.h"
#include "engine/text_res.h"
#include "font_test_fixture.h"
#include "picture_test_fixture.h"

namespace widget_test {

// Pictures by id.
inline constexpr std::int32_t BUTTON_PICTURE =
    1;  // frames 0 pressed, 1 normal (40 x 20), 2 (30 x 10)
inline constexpr std::int32_t STRIP_PICTURE = 2;  // frames 0-3, 1 x 1, colours STRIP[i]
inline constexpr std::int32_t THUMB_PICTURE = 3;  // one 10 x 8 frame
inline constexpr std::int32_t MISSING_PICTURE = 4;
// A text resource holding one Chinese character (a 12 x 12 solid glyph).
inline constexpr std::int32_t CAPTION_TEXT = 10;

inline constexpr std::uint16_t PRESSED_COLOUR = 0x1111;
inline constexpr std::uint16_t NORMAL_COLOUR = 0x2222;
inline constexpr std::uint16_t SMALL_COLOUR = 0x3333;
inline constexpr std::uint16_t THUMB_COLOUR = 0x4444;
inline constexpr std::uint16_t STRIP[] = {0x0101, 0x0202, 0x0303, 0x0404};
inline constexpr std::uint16_t BACKGROUND = 0x0000;

inline datakit::PictureFrame PlainFrame(int width, int height, std::uint16_t colour) {
  datakit::PictureFrame frame;
  frame.width = width;
  frame.height = height;
  frame.pixels.assign(static_cast<std::size_t>(width) * height, colour);
  return frame;
}

inline int g_Calls = 0;
inline void CountCall() {
  ++g_Calls;
}

class WidgetFixture : public picture_test::PictureFixture {
 protected:
  void SetUp() override {
    PictureFixture::SetUp();
    ResetFonts();
    g_Calls = 0;
    ASSERT_TRUE(datakit::WritePictureFile(
        "button.pic",
        std::vector{PlainFrame(40, 20, PRESSED_COLOUR), PlainFrame(40, 20, NORMAL_COLOUR),
                    PlainFrame(30, 10, SMALL_COLOUR)}));
    std::vector<datakit::PictureFrame> strip;
    for (const std::uint16_t colour : STRIP) {
      strip.push_back(PlainFrame(1, 1, colour));
    }
    ASSERT_TRUE(datakit::WritePictureFile("strip.pic", strip));
    ASSERT_TRUE(
        datakit::WritePictureFile("thumb.pic", std::vector{PlainFrame(10, 8, THUMB_COLOUR)}));
    UseCache({{BUTTON_PICTURE, "button.pic"},
              {STRIP_PICTURE, "strip.pic"},
              {THUMB_PICTURE, "thumb.pic"},
              {MISSING_PICTURE, "missing.pic"},
              {CAPTION_TEXT, "\xA4\xA4" /* 中 */}});
    font_test::WriteTestFonts();
    g_FontTextRes = &textRes_;
    LoadFonts([](int id) { return TextRes_GetString(g_FontTextRes, id); });
    surface_ = MakeSurface(200, 200, BACKGROUND);
  }
  void TearDown() override {
    ResetFonts();
    g_FontTextRes = nullptr;
    Surface_Destruct(surface_);
    PictureFixture::TearDown();
  }

  std::uint16_t Pixel(int x, int y) { return At(surface_, x, y); }
  void Clear() { Surface_Fill(surface_, BACKGROUND); }

  static inline TextRes* g_FontTextRes = nullptr;
  Surface surface_;
};

}  // namespace widget_test
