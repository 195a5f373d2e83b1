#pragma once
// The shop screen, two game states: GS_ENTER_SHOP builds it for the shop row
// in Game.stateArg (OpenShopScreen), GS_SHOP runs it every frame
// (RunShopScreen) until the player leaves to Game.returnState. The screen
// script of text 51 makes its widgets; the screen keeps the scene's cursor
// and picture cache.
#include <cstdint>

class Game;

inline constexpr std::int32_t SHOP_BANK_TEXT = 51;
inline constexpr std::int32_t SHOP_ITEM_PICTURE = 10;

// Builds the screen: the item sprite, the bank's script 0, the category
// counts and tabs (buy mode, the first category that has items), every buy
// quantity of the row's items and every sell quantity of the bag at 0. False,
// with nothing built and Game.state back at Game.returnState, for a row
// outside the shop table or a script that made no leave button (button 3;
// logged), which closes the screen before any quantity changes.
bool OpenShopScreen(Game* game);

// One frame: the list or the checkout, presented; leaving (button 3) closes
// the screen and presents nothing.
bool RunShopScreen(Game* game);

// Deletes the item sprite, the widgets and the bank.
void CloseShopScreen(Game* game);

// GS_ENTER_SHOP (OpenShopScreen, then GS_SHOP) and GS_SHOP, and the teardown
// step that closes a shop still open when the game goes.
void RegisterShopStateHandlers();
