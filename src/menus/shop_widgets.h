#pragma once
// The shop's widgets, by the pool numbers its screen script gives them, and
// the few ways the shop's code touches them. A widget the script did not make
// is skipped: it draws nothing, takes no update and reads as idle.
#include <cstdint>

class Game;

inline constexpr int SHOP_TOGGLE_BUY = 0;
inline constexpr int SHOP_TOGGLE_SELL = 1;
inline constexpr int SHOP_BUTTON_CLEAR = 0;
inline constexpr int SHOP_BUTTON_CHECKOUT = 1;
inline constexpr int SHOP_BUTTON_LEAVE = 3;
inline constexpr int SHOP_BUTTON_TENS = 4;    // + visible row: left +10, right -10
inline constexpr int SHOP_BUTTON_UNITS = 16;  // + visible row: left +1, right -1
inline constexpr int SHOP_BUTTON_OK = 28;
inline constexpr int SHOP_BUTTON_CANCEL = 29;
inline constexpr int SHOP_SCROLL_LIST = 0;
inline constexpr int SHOP_SCROLL_CHECKOUT = 1;
inline constexpr int SHOP_LABEL_HIGHLIGHT = 5;
inline constexpr int SHOP_LABEL_USERS = 17;
inline constexpr int SHOP_LIST_ROWS = 12;

// Button n's state, BTN_IDLE when there is none.
std::int32_t ShopButtonState(const Game* game, int n);
// Button_UpdateRepeat or Button_UpdateLeftRight of button n at the pointer.
void ShopButton_UpdateRepeat(Game* game, int n);
void ShopButton_UpdateLeftRight(Game* game, int n);
// Label n drawn with its caption at offset (8, 2).
void ShopLabel_Draw(Game* game, int n);
// Label n and its sprite moved.
void ShopLabel_Move(Game* game, int n, std::int32_t x, std::int32_t y);
// Scroll bar n's position (0 without it), its new range and position.
std::int32_t ShopScroll_Position(const Game* game, int n);
void ShopScroll_SetRange(Game* game, int n, std::int32_t range);
void ShopScroll_SetPosition(Game* game, int n, std::int32_t position);
void ShopScroll_Update(Game* game, int n);
