#pragma once
// Small fonts written by the data kit into the test's folder, and a canvas to
// draw them on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

#include "datakit/font_writer.h"
#include "engine/fonts.h"
#include "engine/formatted_text.h"
#include "engine/pixel_target.h"
#include "platform/file.h"

namespace font_test {

// The Chinese test font: 12x12 solid glyphs in 160-byte slots for three codes.
inline constexpr int CELL_SIZE = 12;
inline constexpr std::uint16_t CODE_DASH = 0xA42D;   // a pair whose trail byte is "-"
inline constexpr std::uint16_t CODE_YI = 0xA440;     // 一
inline constexpr std::uint16_t CODE_ZHONG = 0xA4A4;  // 中
// The single-byte font: 10 wide, so characters advance by 5; the left five
// columns of each cell are solid.
inline constexpr int SINGLE_BYTE_WIDTH = 10;
inline constexpr int SINGLE_BYTE_ADVANCE = 5;

// Red and blue at full weight on black, as 565 pixels.
inline constexpr std::uint16_t RED_ON_BLACK = 0xF000;
inline constexpr std::uint16_t BLUE_ON_BLACK = 0x001E;

inline datakit::FontDescription SolidFont(int width, int height, int slot, int count,
                                          int solidColumns) {
  datakit::FontDescription font{width, height, slot, count, {}};
  for (int glyph = 0; glyph < count; ++glyph) {
    for (int i = 0; i < slot; ++i) {
      const bool inGlyph = i < width * height && i % width < solidColumns;
      font.glyphs.push_back(inGlyph ? 255 : 0);
    }
  }
  return font;
}

inline void WriteFile(const char* name, const std::vector<std::uint8_t>& bytes) {
  ASSERT_TRUE(plat::WriteWholeFile(name, bytes));
}

inline void WriteTestFonts() {
  const std::uint16_t codes[] = {CODE_DASH, CODE_YI, CODE_ZHONG};
  WriteFile("CFont.tbl", datakit::EncodeBig5CodeTable(codes));
  WriteFile("CFont.Fon",
            datakit::EncodeFontFile(SolidFont(CELL_SIZE, CELL_SIZE, 160, 3, CELL_SIZE)));
  WriteFile("EFont.Fon", datakit::EncodeFontFile(SolidFont(SINGLE_BYTE_WIDTH, CELL_SIZE,
                                                           SINGLE_BYTE_WIDTH * CELL_SIZE, 96,
                                                           SINGLE_BYTE_ADVANCE)));
}

// Every test starts and ends without fonts, text source or formatted text.
class FontTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetFonts();
    ResetFormattedText();
  }
  void TearDown() override {
    ResetFonts();
    ResetFormattedText();
  }
  void LoadTestFonts(TextLookup lookup = nullptr) {
    WriteTestFonts();
    LoadFonts(lookup);
    ASSERT_EQ(g_ChineseFont->loaded, 1);
    ASSERT_EQ(g_AsciiFont->loaded, 1);
  }
};

struct Canvas {
  explicit Canvas(int width = 800, int height = 600, bool is565 = true)
      : pixels(static_cast<std::size_t>(width) * height) {
    target = PixelTarget{pixels.data(), width, height, width, is565};
  }
  std::uint16_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * target.width + x];
  }
  // The smallest box around every drawn pixel, right and bottom exclusive;
  // all zero when nothing was drawn.
  struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Box&) const = default;
  };
  Box Drawn() const {
    Box box{target.width, target.height, 0, 0};
    for (int y = 0; y < target.height; ++y) {
      for (int x = 0; x < target.width; ++x) {
        if (At(x, y) != 0) {
          box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                 std::max(box.bottom, y + 1)};
        }
      }
    }
    return box.right == 0 ? Box{} : box;
  }

  std::vector<std::uint16_t> pixels;
  PixelTarget target;
};

inline std::ostream& operator<<(std::ostream& out, const Canvas::Box& box) {
  return out << "(" << box.left << "," << box.top << ")-(" << box.right << "," << box.bottom << ")";
}

}  // namespace font_test
