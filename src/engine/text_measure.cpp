/*
 * Answers width and hover questions by running the same TextLayout that the draw calls use, so
 * measured and drawn text agree. Nothing is drawn.
 */
#include "engine/text_measure.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/fonts.h"
#include "engine/text_layout.h"

int MeasureStringWidth(const char* text, int charSpacing) {
  TextLayout layout(text, 0, 0, charSpacing, 0);
  std::int64_t widest = 0;
  std::int64_t line = 0;
  LayoutItem item;
  while (layout.Next(item)) {
    if (item.kind == LAYOUT_LINE_BREAK) {
      widest = std::max(widest, line);
      line = 0;
    } else {
      // Colour items carry an advance of 0, so summing every non-break item counts only glyphs.
      line += item.advance;
    }
  }
  widest = std::max(widest, line);
  // A text with no glyphs measures 0. The widest line is capped at INT_MAX.
  return static_cast<int>(std::min<std::int64_t>(widest, INT_MAX));
}

bool IsMouseOverString(const char* text, int x, int y, int charSpacing, int lineSpacing) {
  TextLayout layout(text, x, y, charSpacing, lineSpacing);
  // The mouse copies are read once, so the whole test uses one position.
  const std::int64_t mouseX = g_MouseXCopy;
  const std::int64_t mouseY = g_MouseYCopy;
  LayoutItem item;
  while (layout.Next(item)) {
    if (item.kind != LAYOUT_BIG5 && item.kind != LAYOUT_SINGLE_BYTE) {
      continue;
    }
    // The test is strict on all four sides, so a pointer exactly on a cell's edge misses it.
    if (item.x < mouseX && mouseX < std::int64_t{item.x} + layout.CellWidth() && item.y < mouseY &&
        mouseY < std::int64_t{item.y} + layout.CellHeight()) {
      return true;
    }
  }
  return false;
}

bool IsMouseOverResString(int textId, int x, int y, int charSpacing, int lineSpacing) {
  const char* text = GetFontText(textId);
  return text != nullptr && IsMouseOverString(text, x, y, charSpacing, lineSpacing);
}
