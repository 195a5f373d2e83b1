/*
 * Keeps one 64-byte line with a byte caret, and a 16-byte queue of typed bytes, all as globals,
 * and edits them without splitting a Big5 pair. Caret moves and deletions go through
 * StepCaretBig5, which rescans the line from its start on each call to find the character
 * boundaries. The queue appenders check the room first, so a two-byte character is stored whole or
 * not at all.
 */
#include "game/ui/game_edit_line.h"

#include <algorithm>
#include <cstring>

char g_EditLine[EDIT_LINE_SIZE] = {};
std::int32_t g_EditCaret = 0;
char g_TypedChars[TYPED_CHARS_SIZE] = {};
std::int32_t g_TypedCount = 0;

namespace {

constexpr bool StartsPair(std::uint8_t byte) {
  return byte >= 0x80;
}

// What happens to the byte after a lead byte taken by TypedChars_AppendByte.
enum class PendingTrail { None, Keep, Drop };
// Set when a lead byte arrives alone: Keep when it was queued, Drop when it was not, so the next
// byte shares its fate.
PendingTrail g_PendingTrail = PendingTrail::None;

int Room() {
  return TYPED_CHARS_SIZE - g_TypedCount;
}

// Callers check Room() first; this copies without checking.
void PushTyped(const char* bytes, int count) {
  std::memcpy(g_TypedChars + g_TypedCount, bytes, static_cast<std::size_t>(count));
  g_TypedCount += count;
}

// Removes the bytes [from, to) of the line, moving the tail down.
void RemoveRange(int from, int to) {
  std::memmove(g_EditLine + from, g_EditLine + to, static_cast<std::size_t>(EDIT_LINE_SIZE - to));
  // Zeroing the freed tail keeps the line NUL-terminated. Example: removing [2, 4) moves bytes
  // 4-63 down to 2-61 and clears 62-63.
  std::memset(g_EditLine + EDIT_LINE_SIZE - (to - from), 0, static_cast<std::size_t>(to - from));
}

}  // namespace

int StepCaretBig5(int dir, int caret) {
  // Start of each character, then the end of the text.
  int positions[EDIT_LINE_SIZE + 1];
  int count = 0;
  int position = 0;
  while (position < EDIT_LINE_SIZE && g_EditLine[position] != '\0') {
    positions[count++] = position;
    // Example: 'a', a Big5 pair, then 'b' gives starts 0, 1 and 3, and end 4. From caret 3, back
    // is 1 and forward is 4; caret 2, inside the pair, matches nothing.
    position += StartsPair(static_cast<std::uint8_t>(g_EditLine[position])) ? 2 : 1;
  }
  // A lead byte in the last cell has no trail inside the line.
  positions[count] = std::min(position, EDIT_LINE_SIZE);
  for (int k = 0; k <= count; ++k) {
    if (positions[k] == caret) {
      if (dir == 0) {
        return k == 0 ? positions[0] : positions[k - 1];
      }
      // At either end the caret stays put, so the callers see no change and do nothing.
      return k == count ? positions[count] : positions[k + 1];
    }
  }
  return caret;
}

void EditLine_Backspace() {
  const int previous = StepCaretBig5(0, g_EditCaret);
  if (previous != g_EditCaret) {
    RemoveRange(previous, g_EditCaret);
    g_EditCaret = previous;
  }
}

void EditLine_Delete() {
  const int next = StepCaretBig5(1, g_EditCaret);
  if (next != g_EditCaret) {
    RemoveRange(g_EditCaret, next);
  }
}

void EditLine_Left() {
  g_EditCaret = StepCaretBig5(0, g_EditCaret);
}

void EditLine_Right() {
  g_EditCaret = StepCaretBig5(1, g_EditCaret);
}

void TypedChars_AppendByte(std::uint8_t byte) {
  const char c = static_cast<char>(byte);
  if (g_PendingTrail != PendingTrail::None) {
    if (g_PendingTrail == PendingTrail::Keep) {
      PushTyped(&c, 1);
    }
    g_PendingTrail = PendingTrail::None;
    return;
  }
  if (StartsPair(byte)) {
    const bool fits = Room() >= 2;
    if (fits) {
      PushTyped(&c, 1);
    }
    g_PendingTrail = fits ? PendingTrail::Keep : PendingTrail::Drop;
    return;
  }
  if (Room() >= 1) {
    PushTyped(&c, 1);
  }
}

void TypedChars_Append(const char* text, std::size_t length) {
  std::size_t i = 0;
  while (i < length) {
    const int size = StartsPair(static_cast<std::uint8_t>(text[i])) ? 2 : 1;
    if (i + static_cast<std::size_t>(size) > length || size > Room()) {
      return;
    }
    PushTyped(text + i, size);
    i += static_cast<std::size_t>(size);
  }
}

void TypedChars_Clear() {
  std::memset(g_TypedChars, 0, sizeof(g_TypedChars));
  g_TypedCount = 0;
  g_PendingTrail = PendingTrail::None;
}

void EditLine_Reset() {
  std::memset(g_EditLine, 0, sizeof(g_EditLine));
  g_EditCaret = 0;
  TypedChars_Clear();
}
