#include "menus/craft_naming.h"

#include <cstring>

#include "game/ui/game_edit_line.h"

namespace {

constexpr std::int32_t kCaretLeft = 63;
constexpr std::int32_t kSingleWidth = 12;
constexpr std::int32_t kPairWidth = 22;

bool IsLead(char byte) {
  return static_cast<unsigned char>(byte) >= 0x80;
}

// The byte where the character holding `position` starts, walking from 0.
int CharacterStart(int position) {
  int start = 0;
  while (start < position) {
    const int next = start + (IsLead(g_EditLine[start]) ? 2 : 1);
    if (next > position) {
      break;
    }
    start = next;
  }
  return start;
}

}  // namespace

void CraftNaming_TakeTypedChars(bool dropCutPair) {
  int taken = 0;
  while (taken < g_TypedCount && g_EditCaret < EDIT_CARET_MAX) {
    g_EditLine[g_EditCaret++] = g_TypedChars[taken++];
  }
  std::memmove(g_TypedChars, g_TypedChars + taken, static_cast<std::size_t>(g_TypedCount - taken));
  g_TypedCount -= taken;
  // Byte 11 with bit 7 may be the second half of a pair from byte 10: drop it
  // only when a character starts there.
  const int last = EDIT_CARET_MAX - 1;
  if (dropCutPair && g_EditCaret == EDIT_CARET_MAX && IsLead(g_EditLine[last]) &&
      CharacterStart(last) == last) {
    g_EditLine[last] = '\0';
    g_EditCaret = last;
  }
}

std::int32_t CraftNaming_CaretX() {
  std::int32_t x = kCaretLeft;
  int position = 0;
  while (position < g_EditCaret) {
    const bool pair = IsLead(g_EditLine[position]);
    x += pair ? kPairWidth : kSingleWidth;
    position += pair ? 2 : 1;
  }
  return x;
}
