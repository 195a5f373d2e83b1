#pragma once
// The SDL backend's input method. SDL reports what the desktop's input method
// is composing (text editing) and what it commits (text input), but neither
// its name, nor whether it is on, nor its candidates. So the input method
// counts as on, with a fixed name, exactly while a composition is in progress:
// from its first non-empty edit until the game has taken its result, or until
// it is emptied without one. Its candidate list is always empty: the input
// method's own candidate window serves the player.
//
// Messages: the first non-empty edit posts WM_IME_STARTCOMPOSITION, each
// non-empty edit WM_IME_COMPOSITION with GCS_COMPSTR; the commit that finishes
// a composition (before or right after the edit that empties it) posts
// WM_IME_COMPOSITION with GCS_RESULTSTR, then WM_IME_ENDCOMPOSITION; an
// emptied composition with no commit right behind it posts
// WM_IME_ENDCOMPOSITION. Text typed outside a composition stays WM_CHAR. No
// input-language change is ever posted. Texts are Big5; characters without a
// Big5 form are left out.

namespace plat::sdl {

inline constexpr const char* IME_NAME = "\xBF\xE9\xA4\x4A\xAA\x6B"; /* 輸入法 */

// Makes this input method the active one with no composition, and takes the
// text events that belong to compositions before they become characters.
void StartIme();

}  // namespace plat::sdl
