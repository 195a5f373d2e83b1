#pragma once
// Drawing laid-out text into locked pixels. Glyph pixels land in columns 0-798
// and rows 0-598 of the screen; the row-blended forms also reach column 799
// inside the target's width. The colour is 0x00BBGGRR; "-c" codes change it
// mid-text.
//
// Every call here ends in "ToPixels": it draws into a PixelTarget the caller
// has locked already. The forms of the same name without "ToPixels"
// (text_surface.h) take a whole Surface and lock it themselves; see
// docs/text.md for the text path.
#include <cstdint>

#include "engine/pixel_target.h"

void DrawStringToPixels(const char* text, int x, int y, const PixelTarget& target,
                        std::uint32_t colour, int charSpacing, int lineSpacing);
void DrawStringRowsToPixels(const char* text, int x, int y, const PixelTarget& target,
                            std::uint32_t colour, int charSpacing, int lineSpacing);

// The same for a text resource; a missing one draws nothing.
void DrawResStringToPixels(int textId, int x, int y, const PixelTarget& target,
                           std::uint32_t colour, int charSpacing, int lineSpacing);
void DrawResStringRowsToPixels(int textId, int x, int y, const PixelTarget& target,
                               std::uint32_t colour, int charSpacing, int lineSpacing);
