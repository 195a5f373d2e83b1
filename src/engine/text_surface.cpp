/*
 * Wraps each ToPixels text call in WithSurfaceTarget, which gives the PixelTarget to a lambda
 * capturing all arguments by reference. No call here returns a result, so a caller cannot tell
 * whether anything was drawn. The formatted forms pass their list of text ids on unchanged.
 */
#include "engine/text_surface.h"

#include "engine/formatted_text.h"
#include "engine/surface_target.h"
#include "engine/text_draw.h"

void DrawString(const char* text, int x, int y, Surface& surface, std::uint32_t colour,
                int charSpacing, int lineSpacing) {
  // The plain forms carry a colour. The formatted forms further down take none and pass a list of
  // text ids instead.
  WithSurfaceTarget(surface, [&](const PixelTarget& target) {
    DrawStringToPixels(text, x, y, target, colour, charSpacing, lineSpacing);
  });
}

// Same wrapping as DrawString, but it reaches the row glyph routine that text_draw.cpp chooses.
void DrawStringRows(const char* text, int x, int y, Surface& surface, std::uint32_t colour,
                    int charSpacing, int lineSpacing) {
  WithSurfaceTarget(surface, [&](const PixelTarget& target) {
    DrawStringRowsToPixels(text, x, y, target, colour, charSpacing, lineSpacing);
  });
}

// The resource number goes through unchanged; the lookup happens inside the ToPixels form.
void DrawResString(int textId, int x, int y, Surface& surface, std::uint32_t colour,
                   int charSpacing, int lineSpacing) {
  WithSurfaceTarget(surface, [&](const PixelTarget& target) {
    DrawResStringToPixels(textId, x, y, target, colour, charSpacing, lineSpacing);
  });
}

void DrawResStringRows(int textId, int x, int y, Surface& surface, std::uint32_t colour,
                       int charSpacing, int lineSpacing) {
  WithSurfaceTarget(surface, [&](const PixelTarget& target) {
    DrawResStringRowsToPixels(textId, x, y, target, colour, charSpacing, lineSpacing);
  });
}

// textIds defaults to empty in the header, so a call without ids passes an empty list through.
void DrawFormattedText(const char* text, int x, int y, Surface& surface, int charSpacing,
                       int lineSpacing, std::initializer_list<int> textIds) {
  WithSurfaceTarget(surface, [&](const PixelTarget& target) {
    DrawFormattedTextToPixels(text, x, y, target, charSpacing, lineSpacing, textIds);
  });
}

void DrawFormattedResText(int textId, int x, int y, Surface& surface, int charSpacing,
                          int lineSpacing, std::initializer_list<int> textIds) {
  WithSurfaceTarget(surface, [&](const PixelTarget& target) {
    DrawFormattedResTextToPixels(textId, x, y, target, charSpacing, lineSpacing, textIds);
  });
}

void DrawFormattedTextRows(const char* text, int x, int y, Surface& surface, int charSpacing,
                           int lineSpacing, std::initializer_list<int> textIds) {
  WithSurfaceTarget(surface, [&](const PixelTarget& target) {
    DrawFormattedTextRowsToPixels(text, x, y, target, charSpacing, lineSpacing, textIds);
  });
}

void DrawFormattedResTextRows(int textId, int x, int y, Surface& surface, int charSpacing,
                              int lineSpacing, std::initializer_list<int> textIds) {
  WithSurfaceTarget(surface, [&](const PixelTarget& target) {
    DrawFormattedResTextRowsToPixels(textId, x, y, target, charSpacing, lineSpacing, textIds);
  });
}
