#pragma once
// The game's two fonts, the Big5 code table that numbers the Chinese font's
// glyphs, and the text source that the resource-string calls read from.
#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/bitmap_font.h"

inline constexpr int BIG5_CODE_CAPACITY = 14000;

// Big5 codes (lead x 256 + trail) in ascending order; a code's position is its
// glyph number in the Chinese font.
extern std::array<std::uint16_t, BIG5_CODE_CAPACITY> g_Big5CodeTable;
extern int g_Big5CodeCount;

extern std::unique_ptr<BitmapFont> g_ChineseFont;  // "CFont.Fon"
extern std::unique_ptr<BitmapFont> g_AsciiFont;    // "EFont.Fon": byte b is glyph b - 32

// Returns the text resource with that number, or null when there is none.
using TextLookup = const char* (*)(int textId);

// Remembers the text source; when neither font exists yet, reads "CFont.tbl"
// (at most BIG5_CODE_CAPACITY codes; a missing file leaves none) and loads
// "CFont.Fon" and "EFont.Fon". A font that fails to load stays unloaded.
void LoadFonts(TextLookup lookup);

// The three files as read whole ("CFont.tbl", "CFont.Fon", "EFont.Fon"); an
// empty one stands for a file that does not open.
struct FontFiles {
  std::span<const std::uint8_t> codeTable;
  std::span<const std::uint8_t> chineseFont;
  std::span<const std::uint8_t> asciiFont;
};
// LoadFonts over files already read.
void LoadFontsFrom(TextLookup lookup, const FontFiles& files);
void FreeFonts();

// The glyph number of a Big5 code in the Chinese font, or -1.
int FindBig5Glyph(std::uint16_t code);

// A text resource through the remembered source; null when it is missing.
const char* GetFontText(int textId);

// Back to the start-up state: no fonts, no codes, no text source.
void ResetFonts();
