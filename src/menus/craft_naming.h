#pragma once
// The naming line of the crafting screens: typed characters move from the
// queue into g_EditLine at the caret, up to 12 bytes, and the caret is drawn
// after the characters before it.
#include <cstdint>

// Moves queued bytes to the caret, each advancing it, until the queue is empty
// or the caret reaches 12. With dropCutPair (the forge) a Big5 character that
// starts at byte 11, and so has no room for its second half, is dropped and
// the caret goes back to 11; the other screens keep the lone first half.
void CraftNaming_TakeTypedChars(bool dropCutPair);

// The caret's x: 63, plus 12 for each single-byte character and 22 for each
// Big5 pair before the caret.
std::int32_t CraftNaming_CaretX();
