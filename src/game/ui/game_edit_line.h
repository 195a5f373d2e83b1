#pragma once
// The naming line the crafting screens edit, and the queue of typed characters
// the window messages fill for them. Text is Big5: a byte of 0x80 or more
// starts a two-byte character.
#include <cstddef>
#include <cstdint>

inline constexpr int EDIT_LINE_SIZE = 64;
inline constexpr int EDIT_CARET_MAX = 12;
inline constexpr int TYPED_CHARS_SIZE = 16;

extern char g_EditLine[EDIT_LINE_SIZE];
extern std::int32_t g_EditCaret;  // byte position 0..12
extern char g_TypedChars[TYPED_CHARS_SIZE];
extern std::int32_t g_TypedCount;

// The caret one character back (dir 0) or forward (dir 1) over g_EditLine; a
// caret that is not on a character boundary is returned unchanged.
int StepCaretBig5(int dir, int caret);

// The edit keys. Backspace removes the character before the caret, Delete the
// one after it (both bytes of a Big5 character).
void EditLine_Backspace();
void EditLine_Delete();
void EditLine_Left();
void EditLine_Right();

// One byte of a typed character (WM_CHAR): a Big5 lead byte and the trail byte
// that follows it are kept together or dropped together when the queue has no
// room for both.
void TypedChars_AppendByte(std::uint8_t byte);

// A typed string (an input-method result): its whole characters that fit, in
// order; the first one that does not fit ends it.
void TypedChars_Append(const char* text, std::size_t length);

void TypedChars_Clear();

// The line, the caret and the queue emptied (tests and a new game).
void EditLine_Reset();
