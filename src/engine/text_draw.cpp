/*
 * Draws text into a locked pixel target by walking a TextLayout and passing each glyph item to a
 * per-glyph draw function. The plain and row forms differ only in which BitmapFont glyph routine
 * they hand to the shared loop. The resource forms first fetch their text by number through
 * GetFontText.
 */
#include "engine/text_draw.h"

#include "engine/bitmap_font.h"
#include "engine/fonts.h"
#include "engine/glyph_blend.h"
#include "engine/text_layout.h"

namespace {

// The one clip every glyph is drawn against. It is fixed to the screen, not to the target's own
// size.
constexpr ClipRect kScreenClip{0, 0, 799, 599};

using GlyphDraw = void (*)(const BitmapFont&, int, int, int, const ClipRect&, const PixelTarget&,
                           std::uint16_t);

void DrawLaidOut(GlyphDraw drawGlyph, const char* text, int x, int y, const PixelTarget& target,
                 std::uint32_t colour, int charSpacing, int lineSpacing) {
  // A target without pixels draws nothing, and no layout is built.
  if (target.pixels == nullptr) {
    return;
  }
  // The colour is packed once for the target's pixel format. A colour item replaces it for every
  // glyph after it.
  std::uint16_t pixel = PackTextColour(colour, target.is565);
  TextLayout layout(text, x, y, charSpacing, lineSpacing);
  LayoutItem item;
  while (layout.Next(item)) {
    switch (item.kind) {
      case LAYOUT_COLOUR:
        pixel = PackTextColour(item.colour, target.is565);
        break;
      case LAYOUT_BIG5:
      case LAYOUT_SINGLE_BYTE: {
        // Big5 items index the Chinese font and single-byte items the ASCII font. When a font is
        // not loaded, the glyph is skipped, but the layout has already advanced past it.
        const BitmapFont* font = item.kind == LAYOUT_BIG5 ? g_ChineseFont.get() : g_AsciiFont.get();
        if (font != nullptr) {
          drawGlyph(*font, item.glyph, item.x, item.y, kScreenClip, target, pixel);
        }
        break;
      }
      // The layout has already moved its pen, so there is nothing to draw.
      case LAYOUT_LINE_BREAK:
        break;
    }
  }
}

}  // namespace

void DrawStringToPixels(const char* text, int x, int y, const PixelTarget& target,
                        std::uint32_t colour, int charSpacing, int lineSpacing) {
  DrawLaidOut(BitmapFont_DrawGlyph, text, x, y, target, colour, charSpacing, lineSpacing);
}

void DrawStringRowsToPixels(const char* text, int x, int y, const PixelTarget& target,
                            std::uint32_t colour, int charSpacing, int lineSpacing) {
  DrawLaidOut(BitmapFont_DrawGlyphRows, text, x, y, target, colour, charSpacing, lineSpacing);
}

void DrawResStringToPixels(int textId, int x, int y, const PixelTarget& target,
                           std::uint32_t colour, int charSpacing, int lineSpacing) {
  if (const char* text = GetFontText(textId)) {
    DrawStringToPixels(text, x, y, target, colour, charSpacing, lineSpacing);
  }
}

void DrawResStringRowsToPixels(int textId, int x, int y, const PixelTarget& target,
                               std::uint32_t colour, int charSpacing, int lineSpacing) {
  if (const char* text = GetFontText(textId)) {
    DrawStringRowsToPixels(text, x, y, target, colour, charSpacing, lineSpacing);
  }
}
