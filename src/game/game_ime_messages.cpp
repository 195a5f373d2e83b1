/*
 * Sorts window messages for the input method. result is always set to 0. A changed input language
 * also clears the typed characters, and the end of a composition keeps the default handling while
 * the other input-method messages skip it.
 */
#include "game/game_ime_messages.h"

#include "game/game.h"
#include "game/game_edit_line.h"

bool Game_HandleImeMessage(Game*, std::uint32_t message, plat::WParam, plat::LParam,
                           plat::LResult& result, bool& useDefault) {
  result = 0;
  switch (message) {
    case plat::WM_INPUTLANGCHANGE:
      TypedChars_Clear();
      useDefault = true;
      return true;
    case plat::WM_IME_ENDCOMPOSITION:
      useDefault = true;
      return true;
    case plat::WM_IME_STARTCOMPOSITION:
    case plat::WM_IME_COMPOSITION:
    case plat::WM_IME_NOTIFY:
    case plat::WM_IME_SETCONTEXT:
    case plat::WM_IME_CONTROL:
    case plat::WM_IME_COMPOSITIONFULL:
    case plat::WM_IME_CHAR:
    case plat::WM_IME_KEYDOWN:
      useDefault = false;
      return true;
    // Any other message is left to the caller, with result already 0 and useDefault untouched.
    default:
      return false;
  }
}
