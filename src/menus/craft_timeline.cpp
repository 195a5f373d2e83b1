/*
 * Runs the crafting screens' confirm sequence frame by frame and tears the screen down on leaving.
 * CraftTimeline_Start arms the countdown in game->craftAnim[0] and restarts anim 13.
 * CraftTimeline_Step is called once per frame: it plays the anim, computes the result once the
 * anim has ended, keeps the lit frame and then sets craftPhase. CraftScreen_Leave returns the
 * placed items and deletes the anim.
 */
#include "menus/craft_timeline.h"

#include "engine/anim_widget.h"
#include "engine/text_label.h"
#include "game/spine/game.h"
#include "game/spine/game_states.h"
#include "game/ui/game_edit_line.h"
#include "game/world/light_passes.h"
#include "menus/craft_results.h"

namespace {

void ComputeResult(Game* game, CraftScreen screen) {
  switch (screen) {
    case CraftScreen::Forge:
      ComputeForgedWeapon(game);
      break;
    case CraftScreen::B:
      ComputeCraftResultB(game);
      break;
    case CraftScreen::C:
      ComputeCraftResultC(game);
      break;
  }
}

// Played to its end, or unable to play at all (no widget or sprite, hidden,
// no frames): a crafting picture that failed to load must not hold the
// result back.
bool AnimEnded(const AnimWidget* anim) {
  return anim == nullptr || anim->mode == AWM_DONE || anim->sprite == nullptr ||
         anim->drawFlag == 0 || anim->frameCount <= 0 || anim->ticksPerFrame <= 0;
}

}  // namespace

void CraftTimeline_Start(Game* game) {
  game->craftAnim[0] = CRAFT_COUNTDOWN_START;
  EditLine_Reset();
  if (AnimWidget* anim = game->anims[CRAFT_ANIM_WIDGET]; anim != nullptr) {
    anim->mode = AWM_ONCE;
    anim->tick = 0;
  }
}

void CraftTimeline_Step(Game* game, CraftScreen screen) {
  std::int32_t& countdown = game->craftAnim[0];
  if (countdown == 0) {
    return;
  }
  AnimWidget* anim = game->anims[CRAFT_ANIM_WIDGET];
  if (countdown == 1) {
    if (game->backSurface != nullptr && game->sceneSurface != nullptr) {
      StoreLitBackBuffer(*game->backSurface, *game->sceneSurface, 128, 128, 128);
    }
  } else {
    // An anim that cannot play ends at the first step. The countdown jumps from 2000 to 2, and
    // that step still draws the anim, since 2 is below 1980, and leaves 1. The next step stores
    // the frame and reaches 0.
    if (AnimEnded(anim)) {
      countdown = 2;
      ComputeResult(game, screen);
      if (TextLabel* label = game->labels[CRAFT_RESULT_LABEL]; label != nullptr) {
        label->frame = game->craftResult.pictureFrame;
      }
      game->craftAnim[1] = 0;
      game->craftAnim[2] = CRAFT_FADE_IN_START;
      game->craftAnim[3] = CRAFT_BURST_START;
    }
    if (countdown < CRAFT_ANIM_FROM && anim != nullptr && game->backSurface != nullptr) {
      AnimWidget_Update(*anim, *game->backSurface, nullptr);
    }
  }
  --countdown;
  if (countdown == 0) {
    game->craftPhase = 1;
  }
}

void CraftScreen_Leave(Game* game) {
  CraftSlots_ReturnAll(game);
  game->state = GS_PARTY_MENU;
  AnimWidget_Delete(game->anims[CRAFT_ANIM_WIDGET]);
  // Emptied so that a later Start or Step finds no widget instead of a deleted one.
  game->anims[CRAFT_ANIM_WIDGET] = nullptr;
}
