#pragma once
// Questions about laid-out text that draw nothing: how wide it is, and whether
// the mouse pointer is over it.

#include "engine/mouse_position.h"

// The width of the widest line: the sum of its advances, spacing included;
// colour codes take no room.
int MeasureStringWidth(const char* text, int charSpacing);

// True when the pointer lies strictly inside the cell of any character of the
// text laid out at (x, y). Every cell, single-byte ones too, is as wide and as
// high as the Chinese font's glyphs.
bool IsMouseOverString(const char* text, int x, int y, int charSpacing, int lineSpacing);

// The same for a text resource; false when it is missing.
bool IsMouseOverResString(int textId, int x, int y, int charSpacing, int lineSpacing);
