/*
 * Connects the shop's code to the widget pools kept in Game. Each wrapper looks up its widget by
 * pool number, and both a number outside the pool and an empty slot give null. With null, the
 * wrapper skips the call or returns a default. Updating and drawing also need the back surface.
 * Updates read the pointer position and input bits from Game, so these calls give current results
 * only when Game holds this frame's input.
 */
#include "menus/shop_widgets.h"

#include "engine/button.h"
#include "engine/scroll_bar.h"
#include "engine/text_label.h"
#include "game/spine/game.h"

namespace {

constexpr std::int32_t kCaptionX = 8;
constexpr std::int32_t kCaptionY = 2;

// An out-of-range number never indexes the array, but an in-range slot can still be null.
Button* ButtonAt(const Game* game, int n) {
  return n >= 0 && n < WIDGET_POOL_SIZE ? game->buttons[n] : nullptr;
}

ScrollBar* ScrollAt(const Game* game, int n) {
  return n >= 0 && n < WIDGET_POOL_SIZE ? game->scrollBars[n] : nullptr;
}

TextLabel* LabelAt(const Game* game, int n) {
  return n >= 0 && n < WIDGET_POOL_SIZE ? game->labels[n] : nullptr;
}

}  // namespace

std::int32_t ShopButtonState(const Game* game, int n) {
  const Button* button = ButtonAt(game, n);
  // A missing button reads as idle, so callers see it as never pressed.
  return button != nullptr ? button->state : BTN_IDLE;
}

void ShopButton_UpdateRepeat(Game* game, int n) {
  Button* button = ButtonAt(game, n);
  if (button != nullptr && game->backSurface != nullptr) {
    Button_UpdateRepeat(*button, *game->backSurface, game->mouseX, game->mouseY, 0, 0,
                        game->inputBits);
  }
}

void ShopButton_UpdateLeftRight(Game* game, int n) {
  Button* button = ButtonAt(game, n);
  if (button != nullptr && game->backSurface != nullptr) {
    Button_UpdateLeftRight(*button, *game->backSurface, game->mouseX, game->mouseY, 0, 0,
                           game->inputBits);
  }
}

void ShopLabel_Draw(Game* game, int n) {
  TextLabel* label = LabelAt(game, n);
  if (label != nullptr && game->backSurface != nullptr) {
    // Every label's caption is drawn at the same fixed offset inside it.
    TextLabel_Draw(*label, *game->backSurface, kCaptionX, kCaptionY);
  }
}

void ShopLabel_Move(Game* game, int n, std::int32_t x, std::int32_t y) {
  if (TextLabel* label = LabelAt(game, n)) {
    TextLabel_Move(*label, x, y);
  }
}

std::int32_t ShopScroll_Position(const Game* game, int n) {
  const ScrollBar* bar = ScrollAt(game, n);
  // Without a bar the list reads as scrolled to the top.
  return bar != nullptr ? bar->position : 0;
}

void ShopScroll_SetRange(Game* game, int n, std::int32_t range) {
  if (ScrollBar* bar = ScrollAt(game, n)) {
    ScrollBar_SetRange(*bar, range);
  }
}

void ShopScroll_SetPosition(Game* game, int n, std::int32_t position) {
  if (ScrollBar* bar = ScrollAt(game, n)) {
    ScrollBar_SetPosV(*bar, position);
  }
}

void ShopScroll_Update(Game* game, int n) {
  ScrollBar* bar = ScrollAt(game, n);
  // Without a back surface the bar keeps its position, because it gets no update.
  if (bar != nullptr && game->backSurface != nullptr) {
    ScrollBar_UpdateV(*bar, *game->backSurface, game->mouseX, game->mouseY, game->inputBits);
  }
}
