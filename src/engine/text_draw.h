#pragma once
// Drawing laid-out text into locked pixels. Glyph pixels land in columns 0-798
// and rows 0-598 of the screen; the row-blended forms also reach column 799
// inside the target's width. The colour is 0x00BBGGRR; "-c" codes change it
// mid-text.
#include <cstdint>

#include "engine/pixel_target.h"

void DrawString(const char* text, int x, int y, const PixelTarget& target, std::uint32_t colour,
                int charSpacing, int lineSpacing);
void DrawStringRows(const char* text, int x, int y, const PixelTarget& target, std::uint32_t colour,
                    int charSpacing, int lineSpacing);

// The same for a text resource; a missing one draws nothing.
void DrawResString(int textId, int x, int y, const PixelTarget& target, std::uint32_t colour,
                   int charSpacing, int lineSpacing);
void DrawResStringRows(int textId, int x, int y, const PixelTarget& target, std::uint32_t colour,
                       int charSpacing, int lineSpacing);
