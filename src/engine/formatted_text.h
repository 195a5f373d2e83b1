#pragma once
// Formatted text: "-x" codes replaced by text resources given with the call,
// expanded into the shared g_TextBuffer and then drawn in the default text
// colour (only "-c" codes colour it) or measured. A null text or a missing
// text resource draws nothing and measures 0. The draws here take locked
// pixels ("ToPixels"); their Surface forms are in text_surface.h.
#include <cstdint>
#include <initializer_list>
#include <span>

#include "engine/pixel_target.h"

inline constexpr int TEXT_BUFFER_SIZE = 1024;

// Overwritten by every formatted call; the expansion is used at once.
extern char g_TextBuffer[TEXT_BUFFER_SIZE];

// The colour of formatted text without a "-c" code: light grey.
inline constexpr std::uint32_t DEFAULT_TEXT_COLOUR = 0x00CDCDCD;
extern std::uint32_t g_DefaultTextColour;

// Expands text into g_TextBuffer: each "-x" is replaced by the next text id's
// string and consumes that id whether or not the string exists (a "-x" past
// the last id inserts nothing). Two-byte characters are copied whole, never
// read as markup and never split: the expansion stops before a character that
// does not fit in TEXT_BUFFER_SIZE - 1 bytes, and at a lead byte without its
// trail. False, with an empty buffer, for a null text.
bool ExpandFormattedText(const char* text, std::span<const int> textIds);

void DrawFormattedTextToPixels(const char* text, int x, int y, const PixelTarget& target,
                               int charSpacing, int lineSpacing,
                               std::initializer_list<int> textIds = {});
void DrawFormattedResTextToPixels(int textId, int x, int y, const PixelTarget& target,
                                  int charSpacing, int lineSpacing,
                                  std::initializer_list<int> textIds = {});
void DrawFormattedTextRowsToPixels(const char* text, int x, int y, const PixelTarget& target,
                                   int charSpacing, int lineSpacing,
                                   std::initializer_list<int> textIds = {});
void DrawFormattedResTextRowsToPixels(int textId, int x, int y, const PixelTarget& target,
                                      int charSpacing, int lineSpacing,
                                      std::initializer_list<int> textIds = {});
int MeasureFormattedText(const char* text, int charSpacing,
                         std::initializer_list<int> textIds = {});
int MeasureFormattedResText(int textId, int charSpacing, std::initializer_list<int> textIds = {});

// Empty buffer and the default colour back.
void ResetFormattedText();
