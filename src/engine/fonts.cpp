#include "engine/fonts.h"

#include <algorithm>
#include <vector>

#include "engine/byte_reader.h"
#include "platform/file.h"

std::array<std::uint16_t, BIG5_CODE_CAPACITY> g_Big5CodeTable{};
int g_Big5CodeCount = 0;
std::unique_ptr<BitmapFont> g_ChineseFont;
std::unique_ptr<BitmapFont> g_AsciiFont;

namespace {

TextLookup g_FontTextLookup = nullptr;

void LoadBig5CodeTable() {
  g_Big5CodeCount = 0;
  std::vector<std::uint8_t> file;
  if (!plat::ReadWholeFile("CFont.tbl", file)) {
    return;
  }
  ByteReader reader(file);
  std::uint16_t code = 0;
  while (g_Big5CodeCount < BIG5_CODE_CAPACITY && reader.ReadU16(code)) {
    g_Big5CodeTable[static_cast<std::size_t>(g_Big5CodeCount++)] = code;
  }
}

}  // namespace

void LoadFonts(TextLookup lookup) {
  g_FontTextLookup = lookup;
  if (g_ChineseFont || g_AsciiFont) {
    return;
  }
  LoadBig5CodeTable();
  g_ChineseFont = std::make_unique<BitmapFont>();
  BitmapFont_Load(*g_ChineseFont, "CFont.Fon");
  g_AsciiFont = std::make_unique<BitmapFont>();
  BitmapFont_Load(*g_AsciiFont, "EFont.Fon");
}

void FreeFonts() {
  g_ChineseFont.reset();
  g_AsciiFont.reset();
}

int FindBig5Glyph(std::uint16_t code) {
  const auto first = g_Big5CodeTable.begin();
  const auto last = first + g_Big5CodeCount;
  const auto found = std::lower_bound(first, last, code);
  if (found == last || *found != code) {
    return -1;
  }
  return static_cast<int>(found - first);
}

const char* GetFontText(int textId) {
  return g_FontTextLookup != nullptr ? g_FontTextLookup(textId) : nullptr;
}

void ResetFonts() {
  FreeFonts();
  g_Big5CodeTable.fill(0);
  g_Big5CodeCount = 0;
  g_FontTextLookup = nullptr;
}
