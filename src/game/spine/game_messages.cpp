/*
 * Routes each window message first to the input-method handler and then to the game's own cases.
 * Activation pauses or resumes music and sets game->active, which Game_RunFrame reads to decide
 * whether to run frames. Pointer moves update the game's position and the global copies. Key-downs
 * drive the edit line and the F11 debug toggle, and typed characters go to the typed-character
 * buffer while the edit caret is in range. Apart from a hidden cursor on WM_SETCURSOR, every
 * non-input-method message still reaches the default window procedure.
 */
#include "game/spine/game_messages.h"

#include "game/sound/game_music.h"
#include "game/spine/game.h"
#include "game/spine/game_display_steps.h"
#include "game/spine/game_ime_messages.h"
#include "game/ui/game_edit_line.h"
#include "platform/message_box.h"

std::uint8_t g_DebugInfo = 0;

namespace {

constexpr plat::WParam kCharBackspace = 8;
constexpr plat::WParam kCharEscape = 27;

bool CaretInLine() {
  // Outside 0..EDIT_CARET_MAX the WM_CHAR case drops typed characters.
  return g_EditCaret >= 0 && g_EditCaret <= EDIT_CARET_MAX;
}

// The edit keys act while no composition is open, or with the input method
// off when the caret can move that way.
bool EditKeyAllowed(const Game* game, bool caretAllows) {
  // Example: with composition text pending and the input method on, Backspace does nothing here;
  // with it off, Backspace acts only when the caret is past 0. With no composition text, the key
  // always acts.
  return game->ime.inputText[0] == '\0' || (!ImeInput_IsOn(game->ime) && caretAllows);
}

void ToggleDebugInfo() {
  g_DebugInfo = g_DebugInfo ? 0 : 1;
  plat::MessageBox(nullptr,
                   g_DebugInfo
                       ? "\xB0\xA3\xBF\xF9\xB8\xEA\xB0\x54\xB6\x7D\xB1\xD2" /* 除錯資訊開啟 */
                       : "\xB0\xA3\xBF\xF9\xB8\xEA\xB0\x54\xC3\xF6\xB3\xAC" /* 除錯資訊關閉 */,
                   GAME_CAPTION);
}

void OnKeyDown(const Game* game, plat::WParam key) {
  switch (key) {
    case plat::VK_BACK:
      // caretAllows matters only while composition text is pending; with none, the key reaches the
      // edit line even at caret 0.
      if (EditKeyAllowed(game, g_EditCaret > 0)) {
        EditLine_Backspace();
      }
      break;
    case plat::VK_LEFT:
      if (EditKeyAllowed(game, g_EditCaret > 0)) {
        EditLine_Left();
      }
      break;
    case plat::VK_RIGHT:
      // Right is the only key checked against the line's end, EDIT_CARET_MAX.
      if (EditKeyAllowed(game, g_EditCaret < EDIT_CARET_MAX)) {
        EditLine_Right();
      }
      break;
    case plat::VK_DELETE:
      if (EditKeyAllowed(game, g_EditCaret > 0)) {
        EditLine_Delete();
      }
      break;
    case plat::VK_F11:
      ToggleDebugInfo();
      break;
    default:
      break;
  }
}

// The system pointer is hidden over the game, which draws its own cursor.
bool HideSystemCursor(const Game* game, plat::LParam lParam) {
  // The low word of lParam is the hit-test code. The pointer is hidden over the client area of a
  // focused window, or anywhere in full screen.
  const bool overClient = plat::LoWord(static_cast<std::uintptr_t>(lParam)) == plat::HTCLIENT &&
                          plat::GetFocus() != nullptr;
  if (!Game_IsFullScreen(game) && !overClient) {
    return false;
  }
  plat::SetSystemCursorVisible(false);
  return true;
}

}  // namespace

plat::LResult Game_MsgProc(Game* game, plat::WindowHandle hwnd, std::uint32_t message,
                           plat::WParam wParam, plat::LParam lParam) {
  plat::LResult result = 0;
  bool useDefault = true;
  if (Game_HandleImeMessage(game, message, wParam, lParam, result, useDefault)) {
    return useDefault ? plat::DefWindowProc(hwnd, message, wParam, lParam) : result;
  }
  switch (message) {
    case plat::WM_ACTIVATE:
      // A low word of 0 means deactivation; any other value counts as active.
      game->active = static_cast<std::int32_t>(plat::LoWord(wParam));
      if (game->active == 0) {
        Game_PauseMusic(game);
      } else {
        Game_ResumeMusic(game);
      }
      break;
    case plat::WM_DESTROY:
      plat::PostQuitMessage(0);
      break;
    case plat::WM_SETCURSOR:
      if (HideSystemCursor(game, lParam)) {
        // Returning 1 tells the system the cursor is set, so the default handler does not restore
        // the class cursor.
        return 1;
      }
      break;
    case plat::WM_MOUSEMOVE:
      // The game's position and the global copies are updated together from the same message.
      game->mouseX = static_cast<std::int32_t>(plat::LoWord(static_cast<std::uintptr_t>(lParam)));
      game->mouseY = static_cast<std::int32_t>(plat::HiWord(static_cast<std::uintptr_t>(lParam)));
      g_MouseXCopy = game->mouseX;
      g_MouseYCopy = game->mouseY;
      break;
    case plat::WM_KEYDOWN:
      OnKeyDown(game, wParam);
      break;
    case plat::WM_CHAR:
      // Backspace already acts on WM_KEYDOWN, so its character code is skipped to avoid acting
      // twice, and Escape is kept out of the line too. Only the low byte of wParam is stored.
      if (CaretInLine() && wParam != kCharBackspace && wParam != kCharEscape) {
        TypedChars_AppendByte(static_cast<std::uint8_t>(wParam));
      }
      break;
    default:
      break;
  }
  // Messages handled above still get the default handling unless a case returned earlier.
  return plat::DefWindowProc(hwnd, message, wParam, lParam);
}

plat::LResult MainWndProc(plat::WindowHandle hwnd, std::uint32_t message, plat::WParam wParam,
                          plat::LParam lParam) {
  if (g_Game != nullptr) {
    return g_Game->MsgProc(hwnd, message, wParam, lParam);
  }
  return plat::DefWindowProc(hwnd, message, wParam, lParam);
}

void GameMessages_Reset() {
  // The edit line's own state has a separate reset, EditLine_Reset.
  g_DebugInfo = 0;
  g_MouseXCopy = 0;
  g_MouseYCopy = 0;
}
