/*
 * Runs the party command ring. UpdateBattleCommandUi opens the ring for a selected member who is
 * unstunned and not already targeting. It then either polls the ring buttons through
 * HandleBattleCommands or hands the frame to the item or magic menu, chosen by battleMenuMode. A
 * released button starts an attack's targeting, opens a menu, or tries to escape; each command is
 * refused while its seal count is above zero. CancelBattleCommand backs out one level per call:
 * targeting, then an open menu, then the ring itself.
 */
#include "battle/battle_commands.h"

#include "battle/actor_update.h"
#include "battle/battle_action_kind.h"
#include "battle/battle_escape_label.h"
#include "battle/battle_flow.h"
#include "battle/battle_globals.h"
#include "battle/battle_item_menu.h"
#include "battle/battle_magic_menu.h"
#include "battle/battle_panels.h"
#include "battle/battle_ring.h"
#include "engine/anim_widget.h"
#include "engine/button.h"
#include "engine/random.h"
#include "engine/script_vars.h"
#include "engine/sprite.h"
#include "game/spine/battle_flags.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/ui/cursor_shape.h"
#include "game/ui/screen_exit.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"

namespace {

// The outcome value written for a successful escape; LeaveAsEscaped also writes it for the exit
// taken when the ring has no buttons.
constexpr std::int32_t kEscapeSucceeded = 0;

// The ring button's press has just ended and the member may use the command.
bool Released(const Game* game, int entry, const Actor* member, std::int32_t sealed) {
  const Button* button = game->buttons[entry];
  // A seal count below 1 counts as free, and a null member is refused every command.
  return button != nullptr && button->state == BTN_RELEASED && member != nullptr && sealed < 1;
}

void BeginAttack(Game* game, Actor& member) {
  // A player attack resets the damage bonus to 0, while an AI turn sets it to 1.
  g_BattleDamageBonus = 0;
  game->ringOpen = 0;
  // The dispatcher now waits for a click on a reachable monster under BA_ATTACK.
  member.state = AS_TARGETING;
  g_BattleActionKind = BA_ATTACK;
  HideMenuWidgets(game);
}

void OpenMenu(Game* game, int entry, std::int32_t mode) {
  game->buttons[entry]->state = BTN_IDLE;
  game->commandMenuOpen = 1;
  // Mode 0 is the item menu and mode 1 the magic menu, as UpdateBattleCommandUi reads them.
  game->battleMenuMode = mode;
}

// The battle ends without rewards, as a successful escape.
void LeaveAsEscaped(Game* game) {
  game->ringOpen = 0;
  game->actionDone = 1;
  g_ScriptVars[SCRIPT_VAR_BATTLE_OUTCOME] = kEscapeSucceeded;
  game->battlePhase = BS_LEAVE;
}

void Escape(Game* game, Actor& member) {
  game->ringOpen = 0;
  game->actionDone = 1;
  HideMenuWidgets(game);
  // Fleeing needs the battle to allow it and a roll below the chance: with g_EscapeChance 40,
  // rolls 0-39 out of 0-99 succeed.
  if (g_EscapeAllowed == 1 && GameRand() % 100 < g_EscapeChance) {
    game->buttons[RING_ESCAPE_BUTTON]->state = BTN_IDLE;
    LeaveAsEscaped(game);
    return;
  }
  if (member.sprite != nullptr) {
    ShowEscapeFailedLabel(game, member.sprite->x, member.sprite->y);
  }
  // A failed escape costs the turn: the gauge empties and the member is no longer selected.
  member.state = AS_CHARGING;
  member.gauge = 0.0F;
  game->battleSelected = nullptr;
}

void UpdateRingButtons(Game* game) {
  for (int i = 0; i < RING_BUTTON_COUNT; ++i) {
    Button* button = game->buttons[i];
    if (button == nullptr) {
      continue;
    }
    Button_SyncToSprite(*button);
    // Buttons follow their sprites every frame but take pointer input only while no menu covers
    // the ring.
    if (game->commandMenuOpen == 0 && game->backSurface != nullptr) {
      Button_UpdateRepeat(*button, *game->backSurface, g_BattlePointerX, g_BattlePointerY, 0, 0,
                          game->inputBits);
    }
  }
}

// Only the markers of the party's slots stay lit.
void ShowPartyMarkers(Game* game) {
  for (int i = 0; i < BATTLE_SLOT_COUNT; ++i) {
    if (game->anims[i] != nullptr) {
      game->anims[i]->drawFlag = 0;
    }
  }
  if (game->battleActors == nullptr) {
    return;
  }
  for (const Actor* actor = game->battleActors->head; actor != nullptr; actor = actor->next) {
    // Only side-0 actors with a battleSlot in range light their marker again.
    if (actor->side == 0 && actor->battleSlot >= 0 && actor->battleSlot < BATTLE_SLOT_COUNT &&
        game->anims[actor->battleSlot] != nullptr) {
      game->anims[actor->battleSlot]->drawFlag = 1;
    }
  }
}

}  // namespace

void UpdateBattleCommandUi(Game* game) {
  Actor* member = SelectedMember(game);
  if (member != nullptr && game->ringOpen == 0 && member->state != AS_TARGETING &&
      member->record->stunned < 1) {
    // A ring whose script made none of its buttons gives the member no
    // command: the party could never act, and against monsters that never
    // fell it the battle lasted until the window closed. It ends as the
    // escape button would have ended it, whether or not this battle lets the
    // party flee, since nothing else could end it.
    if (ScreenExitMissing(
            game, {RING_MAGIC_BUTTON, RING_ESCAPE_BUTTON, RING_ITEM_BUTTON, RING_ATTACK_BUTTON},
            "battle command ring")) {
      LeaveAsEscaped(game);
      return;
    }
    OpenBattleCommandRing(game);
  }
  // With no monster alive, the buttons, panels and menus are neither updated nor drawn.
  if (g_LivingMonsters <= 0) {
    return;
  }
  UpdateRingButtons(game);
  DrawPartyPanels(game);
  if (game->commandMenuOpen == 0) {
    HandleBattleCommands(game);
  } else if (game->battleMenuMode == 0) {
    UpdateBattleItemMenu(game);
  } else if (game->battleMenuMode == 1) {
    UpdateBattleMagicMenu(game);
  }
}

void HandleBattleCommands(Game* game) {
  Actor* member = SelectedMember(game);
  const CharacterRecord* record = member == nullptr ? nullptr : member->record;
  const auto sealed = [&](std::int32_t CharacterRecord::*seal) {
    return record == nullptr ? 0 : record->*seal;
  };
  // Each button is checked in turn, so more than one released in the same frame would each act.
  if (Released(game, RING_ATTACK_BUTTON, member, sealed(&CharacterRecord::attackSealed))) {
    BeginAttack(game, *member);
  }
  if (Released(game, RING_ITEM_BUTTON, member, sealed(&CharacterRecord::itemSealed))) {
    OpenMenu(game, RING_ITEM_BUTTON, 0);
  }
  if (Released(game, RING_MAGIC_BUTTON, member, sealed(&CharacterRecord::magicSealed))) {
    OpenMenu(game, RING_MAGIC_BUTTON, 1);
    game->battleMenuSel = -1;
  }
  if (Released(game, RING_ESCAPE_BUTTON, member, sealed(&CharacterRecord::escapeSealed))) {
    Escape(game, *member);
  }
}

void CancelBattleCommand(Game* game) {
  // The pending requester is dropped at every cancel level.
  g_CommandRequester = nullptr;
  Actor* member = SelectedMember(game);
  if (member != nullptr && member->state == AS_TARGETING) {
    ShowPartyMarkers(game);
    // Back out of targeting only, leaving the ring state as it was.
    member->state = AS_READY;
    SetCursorShape(BATTLE_CURSOR_SHAPE);
    return;
  }
  if (game->commandMenuOpen != 0) {
    game->commandMenuOpen = 0;
    SlideInRingButtons(game);
    return;
  }
  if (game->ringOpen != 0) {
    HideMenuWidgets(game);
    // Closing the ring sets actionDone, which TakeRequest needs before it accepts a new request.
    game->actionDone = 1;
    game->ringOpen = 0;
    game->battleSelected = nullptr;
  }
}
