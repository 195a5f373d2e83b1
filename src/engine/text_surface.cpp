#include "engine/text_surface.h"

#include "engine/formatted_text.h"
#include "engine/pixel_target.h"
#include "engine/text_draw.h"

namespace {

template <typename Draw>
void DrawLocked(Surface& surface, Draw draw) {
  SurfaceLock lock;
  if (!Surface_Lock(surface, lock)) {
    return;
  }
  const PixelTarget target{lock.pixels, lock.width, lock.height, lock.pitchBytes / 2, lock.is565};
  draw(target);
  Surface_Unlock(surface);
}

}  // namespace

void DrawString(const char* text, int x, int y, Surface& surface, std::uint32_t colour,
                int charSpacing, int lineSpacing) {
  DrawLocked(surface, [&](const PixelTarget& target) {
    DrawString(text, x, y, target, colour, charSpacing, lineSpacing);
  });
}

void DrawStringRows(const char* text, int x, int y, Surface& surface, std::uint32_t colour,
                    int charSpacing, int lineSpacing) {
  DrawLocked(surface, [&](const PixelTarget& target) {
    DrawStringRows(text, x, y, target, colour, charSpacing, lineSpacing);
  });
}

void DrawResString(int textId, int x, int y, Surface& surface, std::uint32_t colour,
                   int charSpacing, int lineSpacing) {
  DrawLocked(surface, [&](const PixelTarget& target) {
    DrawResString(textId, x, y, target, colour, charSpacing, lineSpacing);
  });
}

void DrawResStringRows(int textId, int x, int y, Surface& surface, std::uint32_t colour,
                       int charSpacing, int lineSpacing) {
  DrawLocked(surface, [&](const PixelTarget& target) {
    DrawResStringRows(textId, x, y, target, colour, charSpacing, lineSpacing);
  });
}

void DrawFormattedText(const char* text, int x, int y, Surface& surface, int charSpacing,
                       int lineSpacing, std::initializer_list<int> textIds) {
  DrawLocked(surface, [&](const PixelTarget& target) {
    DrawFormattedText(text, x, y, target, charSpacing, lineSpacing, textIds);
  });
}

void DrawFormattedResText(int textId, int x, int y, Surface& surface, int charSpacing,
                          int lineSpacing, std::initializer_list<int> textIds) {
  DrawLocked(surface, [&](const PixelTarget& target) {
    DrawFormattedResText(textId, x, y, target, charSpacing, lineSpacing, textIds);
  });
}

void DrawFormattedTextRows(const char* text, int x, int y, Surface& surface, int charSpacing,
                           int lineSpacing, std::initializer_list<int> textIds) {
  DrawLocked(surface, [&](const PixelTarget& target) {
    DrawFormattedTextRows(text, x, y, target, charSpacing, lineSpacing, textIds);
  });
}

void DrawFormattedResTextRows(int textId, int x, int y, Surface& surface, int charSpacing,
                              int lineSpacing, std::initializer_list<int> textIds) {
  DrawLocked(surface, [&](const PixelTarget& target) {
    DrawFormattedResTextRows(textId, x, y, target, charSpacing, lineSpacing, textIds);
  });
}
