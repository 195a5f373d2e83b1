/*
 * Turns Unifont bitmaps into the game's fonts. Big5 codes are collected from a text or enumerated,
 * decoded from code page 950 to Unicode through iconv, looked up among the loaded glyphs, and
 * drawn into 16x16 cells of one byte per pixel, 0 or 255. The code table and the Chinese font stay
 * in step because a code is kept only when its glyph is drawn, so glyph slot i belongs to
 * codes[i]. WriteFontFiles encodes and writes all three files from one set of glyphs.
 */
#include "font_builder.h"

#include <iconv.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace datakit {

namespace {

// 256 bytes per glyph, one coverage byte per pixel.
constexpr int kGlyphBytes = FONT_CELL_SIZE * FONT_CELL_SIZE;
constexpr int kFirstSingleByte = 0x20;
// 96 single-byte glyph slots, 0x20 through 0x7F.
constexpr int kSingleByteGlyphCount = 0x80 - kFirstSingleByte;

// Code page 950 to Unicode, one character at a time.
class Big5Decoder {
 public:
  // If iconv_open fails the handle is -1 and every code then decodes to 0.
  Big5Decoder() : handle_(iconv_open("UTF-32LE", "CP950")) {}
  ~Big5Decoder() {
    if (handle_ != reinterpret_cast<iconv_t>(-1)) {
      iconv_close(handle_);
    }
  }
  Big5Decoder(const Big5Decoder&) = delete;
  Big5Decoder& operator=(const Big5Decoder&) = delete;

  // 0 when the code has no Unicode character.
  char32_t CodePoint(std::uint16_t code) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {
      return 0;
    }
    // The lead byte goes first, as it appears in Big5 text.
    char input[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    unsigned char output[8] = {};
    char* in = input;
    char* out = reinterpret_cast<char*>(output);
    std::size_t inLeft = sizeof input;
    std::size_t outLeft = sizeof output;
    // Resets the conversion state so each code decodes on its own.
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    // A code is refused when conversion fails, leaves input bytes unused, or yields anything other
    // than one 4-byte UTF-32 unit.
    if (iconv(handle_, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) ||
        inLeft != 0 || sizeof output - outLeft != 4) {
      return 0;
    }
    // The four UTF-32LE bytes are put together low byte first.
    return static_cast<char32_t>(output[0] | output[1] << 8 | output[2] << 16 | output[3] << 24);
  }

 private:
  iconv_t handle_;
};

// Big5 trail bytes lie in two ranges, so 0x7F through 0xA0 are not trails.
bool IsBig5Trail(int trail) {
  return (trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE);
}

const HexGlyph* GlyphOf(char32_t codePoint, const UnifontGlyphs& glyphs) {
  // Zero means no Unicode mapping; a code point past the end of the glyph table, or a glyph of
  // width 0, means Unifont has nothing to draw.
  if (codePoint == 0 || codePoint >= glyphs.byCodePoint.size()) {
    return nullptr;
  }
  const HexGlyph& glyph = glyphs.byCodePoint[codePoint];
  return glyph.width != 0 ? &glyph : nullptr;
}

// A glyph as a 16x16 coverage slot, drawn from the cell's left edge.
void AppendCell(const HexGlyph* glyph, std::vector<std::uint8_t>& out) {
  for (int row = 0; row < FONT_CELL_SIZE; ++row) {
    for (int column = 0; column < FONT_CELL_SIZE; ++column) {
      // Bit 15 of each row is the leftmost pixel, and shifting left by the column brings that
      // column's pixel to bit 15. A null glyph gives a blank cell.
      const bool set = glyph != nullptr &&
                       ((glyph->rows[static_cast<std::size_t>(row)] << column) & 0x8000) != 0;
      out.push_back(set ? 255 : 0);
    }
  }
}

FontDescription CellFont(int glyphCount) {
  FontDescription font;
  font.width = FONT_CELL_SIZE;
  font.height = FONT_CELL_SIZE;
  font.bytesPerGlyph = kGlyphBytes;
  font.glyphCount = glyphCount;
  // Room for every glyph is reserved before AppendCell fills the slots one at a time.
  font.glyphs.reserve(static_cast<std::size_t>(glyphCount) * kGlyphBytes);
  return font;
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace

// Any byte of 0x80 or more starts a two-byte character together with the next byte; lower bytes
// are skipped, and a lead byte at the very end is dropped. "A\xA4\x40" gives 0xA440.
std::vector<std::uint16_t> Big5CodesOfText(std::string_view big5Text) {
  std::vector<std::uint16_t> codes;
  for (std::size_t i = 0; i < big5Text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(big5Text[i]);
    if (lead >= 0x80 && i + 1 < big5Text.size()) {
      codes.push_back(
          static_cast<std::uint16_t>(lead << 8 | static_cast<unsigned char>(big5Text[++i])));
    }
  }
  // Sorting then erasing adjacent repeats leaves each code once, in ascending order.
  std::sort(codes.begin(), codes.end());
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  return codes;
}

std::vector<std::uint16_t> AllBig5Codes() {
  Big5Decoder decoder;
  std::vector<std::uint16_t> codes;
  // Leads 0xA1 to 0xF9 with trails 0x40 to 0xFE; IsBig5Trail skips the gap, and only codes that
  // decode to a nonzero character are kept.
  for (int lead = 0xA1; lead <= 0xF9; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      const auto code = static_cast<std::uint16_t>(lead << 8 | trail);
      if (IsBig5Trail(trail) && decoder.CodePoint(code) != 0) {
        codes.push_back(code);
      }
    }
  }
  return codes;
}

ChineseFontFiles BuildChineseFont(std::span<const std::uint16_t> big5Codes,
                                  const UnifontGlyphs& glyphs) {
  // A copy is sorted and deduplicated so the table ascends whatever order or repeats the caller
  // passed.
  std::vector<std::uint16_t> sorted(big5Codes.begin(), big5Codes.end());
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());

  Big5Decoder decoder;
  ChineseFontFiles files;
  std::vector<const HexGlyph*> drawn;
  for (const std::uint16_t code : sorted) {
    // A code with no mapping or no glyph is left out of both lists at once, keeping codes and
    // drawn index for index.
    if (const HexGlyph* glyph = GlyphOf(decoder.CodePoint(code), glyphs)) {
      files.codes.push_back(code);
      drawn.push_back(glyph);
    }
  }
  // The header's glyph count is the number of codes actually kept.
  files.font = CellFont(static_cast<int>(drawn.size()));
  for (const HexGlyph* glyph : drawn) {
    AppendCell(glyph, files.font.glyphs);
  }
  return files;
}

FontDescription BuildAsciiFont(const UnifontGlyphs& glyphs) {
  // Bytes without a glyph get a blank cell, so the font always has 96 slots.
  FontDescription font = CellFont(kSingleByteGlyphCount);
  for (int byte = kFirstSingleByte; byte < 0x80; ++byte) {
    AppendCell(GlyphOf(static_cast<char32_t>(byte), glyphs), font.glyphs);
  }
  return font;
}

bool WriteFontFiles(const std::string& outDir, std::span<const std::uint16_t> big5Codes,
                    const UnifontGlyphs& glyphs) {
  const ChineseFontFiles chinese = BuildChineseFont(big5Codes, glyphs);
  // Adds "/" unless the folder is empty or already ends in one; an empty folder writes relative to
  // the current directory.
  const std::string folder = outDir.empty() || outDir.back() == '/' ? outDir : outDir + "/";
  // && stops at the first failed write, so the later files are not written.
  return WriteFile(folder + "CFont.tbl", EncodeBig5CodeTable(chinese.codes)) &&
         WriteFile(folder + "CFont.Fon", EncodeFontFile(chinese.font)) &&
         WriteFile(folder + "EFont.Fon", EncodeFontFile(BuildAsciiFont(glyphs)));
}

bool WriteDemoFonts(const std::string& outDir, std::string_view big5TextsUsed) {
  UnifontGlyphs glyphs;
  if (!LoadUnifontHex(kUnifontHexPath, glyphs)) {
    return false;
  }
  const std::vector<std::uint16_t> codes = Big5CodesOfText(big5TextsUsed);
  return WriteFontFiles(outDir, codes, glyphs);
}

}  // namespace datakit
