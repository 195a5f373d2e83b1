/*
 * Implements the screen-building opcodes. Each reads its operands through context.A, makes a
 * widget through NewWidgetAt in the matching pool of the game object, runs the widget's set-up and
 * reports a failed set-up with a message box captioned by the opcode. All widget kinds share one
 * creation path, with the DeleteWidget and ConstructWidget overloads chosen by the pool's element
 * type. Every operation returns EVENT_CONTINUE, so the script goes on whatever happens here.
 */
#include "game/script/screen_ops.h"

#include <cstdint>

#include "engine/anim_widget.h"
#include "engine/button.h"
#include "engine/picture.h"
#include "engine/scroll_bar.h"
#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "engine/text_label.h"
#include "engine/toggle_button.h"
#include "game/spine/game.h"
#include "platform/message_box.h"

namespace {

constexpr const char* kReadError = "Read Error";
// The alpha mode SetOpaqueCopy gives a widget's picture.
constexpr std::int32_t kOpaqueCopy = 1;
// A label with a picture shows its caption in this colour (0x00BBGGRR).
constexpr std::uint32_t kPictureLabelColour = 0x9CC2D3;

// Every read error shares the kReadError text and only the caption names the opcode, so "Error
// 901" serves both buttons and toggles, and "Error 905" serves both scroll bars and animation
// widgets.
void ShowReadError(Game* game, const char* caption) {
  plat::MessageBox(game->hWnd, kReadError, caption);
}

// Does nothing for a null sprite or one without a picture, so it can follow a set-up that failed.
void SetOpaqueCopy(Sprite* sprite) {
  if (sprite != nullptr && sprite->picture != nullptr) {
    Picture_SetAlphaMode(*sprite->picture, kOpaqueCopy);
  }
}

// Overloads picked by the pool's element type inside NewWidgetAt; each is handed the slot's
// current pointer, which is null for an empty slot.
void DeleteWidget(Sprite* sprite) {
  Sprite_Delete(sprite);
}
void DeleteWidget(Button* button) {
  Button_Delete(button);
}
void DeleteWidget(ToggleButton* toggle) {
  ToggleButton_Delete(toggle);
}
void DeleteWidget(TextLabel* label) {
  TextLabel_Delete(label);
}
void DeleteWidget(ScrollBar* bar) {
  ScrollBar_Delete(bar);
}
void DeleteWidget(AnimWidget* anim) {
  AnimWidget_Delete(anim);
}

// The matching construct overloads, run on the new widget before it enters the pool.
void ConstructWidget(Sprite& sprite) {
  Sprite_Construct(sprite);
}
void ConstructWidget(Button& button) {
  Button_Construct(button);
}
void ConstructWidget(ToggleButton& toggle) {
  ToggleButton_Construct(toggle);
}
void ConstructWidget(TextLabel& label) {
  TextLabel_Construct(label);
}
void ConstructWidget(ScrollBar& bar) {
  ScrollBar_Construct(bar);
}
void ConstructWidget(AnimWidget& anim) {
  AnimWidget_Construct(anim);
}

// A freshly constructed widget in pool slot `slot`, the slot's old widget
// deleted first; null (nothing made) for a slot outside the pool.
template <typename Widget>
Widget* NewWidgetAt(Widget* (&pool)[WIDGET_POOL_SIZE], std::int32_t slot) {
  if (slot < 0 || slot >= WIDGET_POOL_SIZE) {
    return nullptr;
  }
  // The old widget goes before the new one is allocated, and the slot is cleared in between so it
  // never holds a deleted pointer while `new` runs.
  DeleteWidget(pool[slot]);
  pool[slot] = nullptr;
  auto* widget = new Widget;
  ConstructWidget(*widget);
  pool[slot] = widget;
  return widget;
}

// 906 and 909; the opaque form blits its frames.
void NewAnimWidget(EventContext& context, bool opaque) {
  Game* game = context.game;
  // The slot is a0, and a1..a6 go to the set-up in order.
  AnimWidget* anim = NewWidgetAt(game->anims, context.A(0));
  if (anim == nullptr) {
    return;
  }
  if (!AnimWidget_Setup(*anim, context.A(1), context.A(2), context.A(3), context.A(4), context.A(5),
                        context.A(6))) {
    ShowReadError(game, "Error 905");
  }
  // The opaque draw mode is set even after a failed set-up, as long as a sprite exists.
  if (opaque && anim->sprite != nullptr) {
    anim->sprite->drawMode = SDM_OPAQUE;
  }
}

}  // namespace

EventStep EventOp_NewSpriteWidget(EventContext& context) {
  Game* game = context.game;
  // The slot comes from a3, after the picture and the position.
  Sprite* sprite = NewWidgetAt(game->sprites, context.A(3));
  if (sprite == nullptr) {
    return EVENT_CONTINUE;
  }
  const bool loaded = Sprite_Load(*sprite, context.A(0), nullptr);
  if (!loaded) {
    ShowReadError(game, "Error 900");
  }
  // The position is set even after a failed load, so the slot still holds a placed sprite; the
  // opaque alpha mode follows only a successful load.
  Sprite_SetPos(*sprite, context.A(1), context.A(2));
  if (loaded) {
    SetOpaqueCopy(sprite);
  }
  return EVENT_CONTINUE;
}

EventStep EventOp_NewButton(EventContext& context) {
  Game* game = context.game;
  // The slot is a5, so the set-up takes a0..a4 and then a6 and a7.
  Button* button = NewWidgetAt(game->buttons, context.A(5));
  if (button == nullptr) {
    return EVENT_CONTINUE;
  }
  if (!Button_Setup(*button, context.A(0), context.A(1), context.A(2), context.A(3), context.A(4),
                    context.A(6), context.A(7))) {
    ShowReadError(game, "Error 901");
  }
  // Applied whatever the set-up reported; SetOpaqueCopy skips a missing sprite or picture.
  SetOpaqueCopy(button->sprite);
  return EVENT_CONTINUE;
}

EventStep EventOp_OpenShop(EventContext& context) {
  Game* game = context.game;
  // Only records the request: the shop row in stateArg, the state to return to and the next state;
  // the state machine acts on it later.
  game->stateArg = context.A(0);
  game->returnState = game->state;
  game->state = GS_ENTER_SHOP;
  return EVENT_CONTINUE;
}

EventStep EventOp_NewToggle(EventContext& context) {
  Game* game = context.game;
  // The slot is a6, so the set-up takes a0..a5 and then a7.
  ToggleButton* toggle = NewWidgetAt(game->toggles, context.A(6));
  if (toggle == nullptr) {
    return EVENT_CONTINUE;
  }
  if (!ToggleButton_Setup(*toggle, context.A(0), context.A(1), context.A(2), context.A(3),
                          context.A(4), context.A(5), context.A(7))) {
    ShowReadError(game, "Error 901");
  }
  SetOpaqueCopy(toggle->sprite);
  return EVENT_CONTINUE;
}

EventStep EventOp_NewLabel(EventContext& context) {
  Game* game = context.game;
  // The slot is a4, so the set-up takes a0..a3 and then a5.
  TextLabel* label = NewWidgetAt(game->labels, context.A(4));
  if (label == nullptr) {
    return EVENT_CONTINUE;
  }
  if (!TextLabel_Setup(*label, context.A(0), context.A(1), context.A(2), context.A(3),
                       context.A(5))) {
    ShowReadError(game, "Error 904");
  }
  // A label without a sprite keeps its default caption colour and gets no alpha change.
  if (label->sprite != nullptr) {
    label->captionColour = kPictureLabelColour;
    SetOpaqueCopy(label->sprite);
  }
  return EVENT_CONTINUE;
}

EventStep EventOp_NewScrollBar(EventContext& context) {
  Game* game = context.game;
  // Here the slot is the first operand, and a1..a21 go to the set-up in order.
  ScrollBar* bar = NewWidgetAt(game->scrollBars, context.A(0));
  if (bar == nullptr) {
    return EVENT_CONTINUE;
  }
  // Shorthand so the twenty-one operands fit in the call.
  const auto a = [&context](std::int32_t i) { return context.A(i); };
  if (!ScrollBar_Setup(*bar, a(1), a(2), a(3), a(4), a(5), a(6), a(7), a(8), a(9), a(10), a(11),
                       a(12), a(13), a(14), a(15), a(16), a(17), a(18), a(19), a(20), a(21))) {
    ShowReadError(game, "Error 905");
  }
  return EVENT_CONTINUE;
}

EventStep EventOp_NewAnimWidget(EventContext& context) {
  NewAnimWidget(context, false);
  return EVENT_CONTINUE;
}

EventStep EventOp_NewAnimWidgetOpaque(EventContext& context) {
  NewAnimWidget(context, true);
  return EVENT_CONTINUE;
}

EventStep EventOp_PreloadPicture(EventContext& context) {
  Game* game = context.game;
  // Without a draw list nothing is loaded.
  if (game->drawList == nullptr) {
    return EVENT_CONTINUE;
  }
  Sprite* sprite = SpriteList_Append(*game->drawList);
  if (sprite != nullptr) {
    // The load's result is ignored and no error box appears; the sprite is hidden either way.
    Sprite_Load(*sprite, context.A(0), nullptr);
    sprite->visible = 0;
  }
  return EVENT_CONTINUE;
}
