/*
 * Answers the game window's input-method messages. A language change or the end of a composition
 * re-reads the input method's name and clears pending text. A finished composition appends its
 * text to the typed characters. Candidate notifications update the candidate state only while the
 * input method is on. Messages it claims but ignores return 0 with no default handling, and any
 * other message returns false so the caller's switch runs.
 */
#include "game/spine/game_ime_messages.h"

#include <cstring>

#include "game/spine/game.h"
#include "game/ui/game_edit_line.h"

namespace {

// lParam carries the candidate-list bit mask, cut to 32 bits; other notify commands are dropped.
void OnNotify(ImeInput& ime, plat::WParam command, plat::LParam lParam) {
  const auto listMask = static_cast<std::uint32_t>(lParam);
  switch (command) {
    case plat::IMN_CHANGECANDIDATE:
      ImeInput_OnChangeCandidate(ime, listMask);
      break;
    case plat::IMN_CLOSECANDIDATE:
      ImeInput_OnCloseCandidate(ime);
      break;
    case plat::IMN_OPENCANDIDATE:
      ImeInput_OnOpenCandidate(ime, listMask);
      break;
    default:
      break;
  }
}

}  // namespace

bool Game_HandleImeMessage(Game* game, std::uint32_t message, plat::WParam wParam,
                           plat::LParam lParam, plat::LResult& result, bool& useDefault) {
  ImeInput& ime = game->ime;
  // Both outputs are set first, so each claimed case changes only what differs; result stays 0 for
  // every message here.
  result = 0;
  useDefault = false;
  switch (message) {
    case plat::WM_INPUTLANGCHANGE:
      ImeInput_QueryImeName(ime);
      TypedChars_Clear();
      ime.inputText[0] = '\0';
      ime.candidateLine[0] = '\0';
      useDefault = true;
      return true;
    case plat::WM_IME_STARTCOMPOSITION:
      ImeInput_QueryImeName(ime);
      return true;
    case plat::WM_IME_COMPOSITION:
      // While the input method is off nothing is fetched and the text stays.
      if (ImeInput_IsOn(ime) && ImeInput_OnComposition(ime, static_cast<std::uint32_t>(lParam))) {
        TypedChars_Append(ime.inputText, std::strlen(ime.inputText));
      }
      return true;
    case plat::WM_IME_ENDCOMPOSITION:
      ImeInput_OnCloseCandidate(ime);
      ime.inputText[0] = '\0';
      ImeInput_QueryImeName(ime);
      useDefault = true;
      return true;
    case plat::WM_IME_NOTIFY:
      if (ImeInput_IsOn(ime)) {
        OnNotify(ime, wParam, lParam);
      }
      return true;
    case plat::WM_IME_SETCONTEXT:
    case plat::WM_IME_CONTROL:
    case plat::WM_IME_COMPOSITIONFULL:
    case plat::WM_IME_CHAR:
    case plat::WM_IME_KEYDOWN:
      return true;
    default:
      return false;
  }
}
