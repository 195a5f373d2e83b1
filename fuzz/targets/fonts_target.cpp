// Fonts: the input holds "CFont.tbl", "CFont.Fon", "EFont.Fon" and a string,
// each but the last after its length; the fonts are loaded from them, then
// the string is drawn both ways and measured.
#include <string>
#include <vector>

#include "engine/fonts.h"
#include "engine/pixel_target.h"
#include "engine/text_draw.h"
#include "engine/text_measure.h"
#include "targets/fuzz_session.h"
#include "targets/fuzz_target.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 120;

// Only text id 1 has a string; every other id gives null.
const char* TextOf(int textId) {
  return textId == 1 ? "\xA4\xE5 text" : nullptr;
}

bool RunFonts(std::span<const std::uint8_t> input) {
  FuzzSession_BeginInput();
  // The three font files come in that order, each a length-prefixed piece; whatever follows is the
  // string to draw.
  FuzzInput pieces(input);
  FontFiles files;
  files.codeTable = pieces.TakePiece();
  files.chineseFont = pieces.TakePiece();
  files.asciiFont = pieces.TakePiece();
  const std::span<const std::uint8_t> rest = pieces.Rest();
  const std::string text(rest.begin(), rest.end());
  LoadFontsFrom(TextOf, files);
  // Acceptance needs both fonts loaded, but the string is drawn and measured either way.
  const bool accepted = g_ChineseFont->loaded != 0 && g_AsciiFont->loaded != 0;

  // Static, so the 320 x 120 pixel buffer is allocated once and reused, uncleared, by every input.
  static std::vector<std::uint16_t> pixels(kWidth * kHeight);
  const PixelTarget target{pixels.data(), kWidth, kHeight, kWidth, true};
  DrawStringToPixels(text.c_str(), 3, 2, target, 0x00FFFFFF, 1, 2);
  // The x of -4 starts the rows left of the target's edge.
  DrawStringRowsToPixels(text.c_str(), -4, 60, target, 0x000080FF, 0, 0);
  MeasureStringWidth(text.c_str(), 2);
  IsMouseOverString(text.c_str(), 0, 0, 1, 1);
  // Undoes this input's load before the next input loads its own files.
  ResetFonts();
  return accepted;
}

std::vector<FuzzSeed> FontsSeeds() {
  const FuzzFontFiles fonts = FuzzSession_SmallFonts();
  const std::string line = "Hi \xA4\xE5\xB9\xCF-c255128000 there\n\xA4\x40 and on";
  const std::vector<std::uint8_t> text(line.begin(), line.end());
  // The pieces must be joined in the order RunFonts takes them: code table, Chinese font, ASCII
  // font, then the text.
  return {JoinFuzzPieces({fonts.codeTable, fonts.chineseFont, fonts.asciiFont, text})};
}

}  // namespace

extern const FuzzTarget FUZZ_FONTS{"fonts", FuzzSession_Start, RunFonts, FontsSeeds};
