/*
 * Loads the two bitmap fonts and the Big5 code table once, and keeps the text lookup that
 * GetFontText forwards to. LoadFonts reads the three files and hands them to LoadFontsFrom, which
 * parses the code table into g_Big5CodeTable and builds both fonts. Until FreeFonts or ResetFonts
 * drops the fonts, later calls only replace the lookup.
 */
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

// Takes codes in file order, up to BIG5_CODE_CAPACITY. Nothing here sorts them, so FindBig5Glyph's
// binary search depends on the file being ascending.
void ParseBig5CodeTable(std::span<const std::uint8_t> file) {
  g_Big5CodeCount = 0;
  ByteReader reader(file);
  std::uint16_t code = 0;
  while (g_Big5CodeCount < BIG5_CODE_CAPACITY && reader.ReadU16(code)) {
    g_Big5CodeTable[static_cast<std::size_t>(g_Big5CodeCount++)] = code;
  }
}

}  // namespace

void LoadFonts(TextLookup lookup) {
  // With the fonts already loaded, only the lookup changes and no file is read again.
  if (g_ChineseFont || g_AsciiFont) {
    g_FontTextLookup = lookup;
    return;
  }
  // A file that does not open reads as empty: no codes, an unloaded font.
  std::vector<std::uint8_t> codeTable;
  std::vector<std::uint8_t> chineseFont;
  std::vector<std::uint8_t> asciiFont;
  // The table holds no count: the codes it can take are all that is read.
  plat::ReadNamedFile("CFont.tbl", plat::FirstBytes(BIG5_CODE_CAPACITY * sizeof(std::uint16_t)),
                      codeTable);
  BitmapFont_ReadFile("CFont.Fon", chineseFont);
  BitmapFont_ReadFile("EFont.Fon", asciiFont);
  LoadFontsFrom(lookup, FontFiles{codeTable, chineseFont, asciiFont});
}

void LoadFontsFrom(TextLookup lookup, const FontFiles& files) {
  g_FontTextLookup = lookup;
  if (g_ChineseFont || g_AsciiFont) {
    return;
  }
  ParseBig5CodeTable(files.codeTable);
  g_ChineseFont = std::make_unique<BitmapFont>();
  BitmapFont_Parse(*g_ChineseFont, files.chineseFont);
  g_AsciiFont = std::make_unique<BitmapFont>();
  BitmapFont_Parse(*g_AsciiFont, files.asciiFont);
}

void FreeFonts() {
  g_ChineseFont.reset();
  g_AsciiFont.reset();
}

// Binary search over the first g_Big5CodeCount codes. With codes {100, 105, 230}, code 230 gives 2
// and code 104 gives -1.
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
