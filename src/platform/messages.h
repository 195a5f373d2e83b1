#pragma once
// The window-message kinds, hit-test codes, IME notifications and virtual keys
// the game handles, with the numbers Windows programs know them by, so message
// handlers read the same as on the original system.
#include <cstdint>

namespace plat {

using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;

// Message kinds.
inline constexpr std::uint32_t WM_DESTROY = 0x0002;
inline constexpr std::uint32_t WM_ACTIVATE = 0x0006;
inline constexpr std::uint32_t WM_CLOSE = 0x0010;
inline constexpr std::uint32_t WM_QUIT = 0x0012;
inline constexpr std::uint32_t WM_SETCURSOR = 0x0020;
inline constexpr std::uint32_t WM_INPUTLANGCHANGE = 0x0051;
inline constexpr std::uint32_t WM_KEYDOWN = 0x0100;
inline constexpr std::uint32_t WM_CHAR = 0x0102;
inline constexpr std::uint32_t WM_IME_STARTCOMPOSITION = 0x010D;
inline constexpr std::uint32_t WM_IME_ENDCOMPOSITION = 0x010E;
inline constexpr std::uint32_t WM_IME_COMPOSITION = 0x010F;
inline constexpr std::uint32_t WM_MOUSEMOVE = 0x0200;
inline constexpr std::uint32_t WM_IME_SETCONTEXT = 0x0281;
inline constexpr std::uint32_t WM_IME_NOTIFY = 0x0282;
inline constexpr std::uint32_t WM_IME_CONTROL = 0x0283;
inline constexpr std::uint32_t WM_IME_COMPOSITIONFULL = 0x0284;
inline constexpr std::uint32_t WM_IME_CHAR = 0x0286;
inline constexpr std::uint32_t WM_IME_KEYDOWN = 0x0290;

// WM_ACTIVATE's low word of wParam.
inline constexpr WParam WA_INACTIVE = 0;
inline constexpr WParam WA_ACTIVE = 1;

// WM_SETCURSOR's hit-test code (low word of lParam).
inline constexpr std::uint32_t HTCLIENT = 1;

// WM_IME_NOTIFY's wParam.
inline constexpr WParam IMN_CHANGECANDIDATE = 3;
inline constexpr WParam IMN_CLOSECANDIDATE = 4;
inline constexpr WParam IMN_OPENCANDIDATE = 5;
inline constexpr WParam IMN_SETOPENSTATUS = 8;

// WM_IME_COMPOSITION's lParam bits: which strings changed.
inline constexpr LParam GCS_COMPREADSTR = 0x0001;
inline constexpr LParam GCS_COMPSTR = 0x0008;
inline constexpr LParam GCS_COMPATTR = 0x0010;
inline constexpr LParam GCS_CURSORPOS = 0x0080;
inline constexpr LParam GCS_RESULTREADSTR = 0x0200;
inline constexpr LParam GCS_RESULTSTR = 0x0800;

// Virtual keys (WM_KEYDOWN's wParam). Letters and digits are their upper-case
// ASCII codes ('A'..'Z', '0'..'9').
inline constexpr WParam VK_BACK = 0x08;
inline constexpr WParam VK_TAB = 0x09;
inline constexpr WParam VK_RETURN = 0x0D;
inline constexpr WParam VK_SHIFT = 0x10;
inline constexpr WParam VK_CONTROL = 0x11;
inline constexpr WParam VK_MENU = 0x12;
inline constexpr WParam VK_ESCAPE = 0x1B;
inline constexpr WParam VK_SPACE = 0x20;
inline constexpr WParam VK_PRIOR = 0x21;
inline constexpr WParam VK_NEXT = 0x22;
inline constexpr WParam VK_END = 0x23;
inline constexpr WParam VK_HOME = 0x24;
inline constexpr WParam VK_LEFT = 0x25;
inline constexpr WParam VK_UP = 0x26;
inline constexpr WParam VK_RIGHT = 0x27;
inline constexpr WParam VK_DOWN = 0x28;
inline constexpr WParam VK_INSERT = 0x2D;
inline constexpr WParam VK_DELETE = 0x2E;
inline constexpr WParam VK_F1 = 0x70;
inline constexpr WParam VK_F2 = 0x71;
inline constexpr WParam VK_F3 = 0x72;
inline constexpr WParam VK_F4 = 0x73;
inline constexpr WParam VK_F5 = 0x74;
inline constexpr WParam VK_F6 = 0x75;
inline constexpr WParam VK_F7 = 0x76;
inline constexpr WParam VK_F8 = 0x77;
inline constexpr WParam VK_F9 = 0x78;
inline constexpr WParam VK_F10 = 0x79;
inline constexpr WParam VK_F11 = 0x7A;
inline constexpr WParam VK_F12 = 0x7B;

// The 16-bit halves of a message parameter, taken as unsigned: a pointer at
// x = -5 reads as 65531.
constexpr std::uint32_t LoWord(std::uintptr_t value) {
  return static_cast<std::uint32_t>(value & 0xFFFF);
}
constexpr std::uint32_t HiWord(std::uintptr_t value) {
  return static_cast<std::uint32_t>((value >> 16) & 0xFFFF);
}
// lParam of a pointer message: x in the low half, y in the high half.
constexpr LParam MakePointerLParam(int x, int y) {
  return static_cast<LParam>((static_cast<std::uint32_t>(y) & 0xFFFF) << 16 |
                             (static_cast<std::uint32_t>(x) & 0xFFFF));
}

}  // namespace plat
