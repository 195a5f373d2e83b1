#pragma once
// The text drawing calls for a whole surface: each locks the surface, draws
// through its PixelTarget form (the same name with "ToPixels": text_draw.h,
// formatted_text.h) and unlocks. A surface that cannot be locked draws
// nothing. Screens draw their text with these; docs/text.md maps the path.
#include <cstdint>
#include <initializer_list>

#include "engine/surface.h"

void DrawString(const char* text, int x, int y, Surface& surface, std::uint32_t colour,
                int charSpacing, int lineSpacing);
void DrawStringRows(const char* text, int x, int y, Surface& surface, std::uint32_t colour,
                    int charSpacing, int lineSpacing);
void DrawResString(int textId, int x, int y, Surface& surface, std::uint32_t colour,
                   int charSpacing, int lineSpacing);
void DrawResStringRows(int textId, int x, int y, Surface& surface, std::uint32_t colour,
                       int charSpacing, int lineSpacing);

void DrawFormattedText(const char* text, int x, int y, Surface& surface, int charSpacing,
                       int lineSpacing, std::initializer_list<int> textIds = {});
void DrawFormattedResText(int textId, int x, int y, Surface& surface, int charSpacing,
                          int lineSpacing, std::initializer_list<int> textIds = {});
void DrawFormattedTextRows(const char* text, int x, int y, Surface& surface, int charSpacing,
                           int lineSpacing, std::initializer_list<int> textIds = {});
void DrawFormattedResTextRows(int textId, int x, int y, Surface& surface, int charSpacing,
                              int lineSpacing, std::initializer_list<int> textIds = {});
