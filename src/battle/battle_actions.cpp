#include "battle/battle_actions.h"

#include <cstddef>
#include <cstdlib>

#include "battle/actor_update.h"
#include "battle/battle_action_kind.h"
#include "battle/battle_flow.h"
#include "battle/battle_globals.h"
#include "battle/battle_hud.h"
#include "battle/battle_launchers.h"
#include "battle/battle_summon.h"
#include "battle/battle_targets.h"
#include "engine/anim_widget.h"
#include "engine/input.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/ui/cursor_shape.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"

namespace {

// Cursor shapes over a fitting target.
constexpr std::int32_t kCursorOnMonster = 17;
constexpr std::int32_t kCursorMagicOnMember = 18;
constexpr std::int32_t kCursorItemOnMonster = 19;
constexpr std::int32_t kCursorItemOnMember = 20;
// A summon click lands on a free slot whose centre is strictly within this
// distance on both axes.
constexpr std::int32_t kSummonReach = 70;
// Kinds that launch without a click.
constexpr std::int32_t kAtOnce = -1;

// How a pending kind finds its target and what it launches. Item kinds take
// one item from the bag slot g_BattleItemSlot once launched.
struct KindRow {
  BattleActionKind kind;
  std::int32_t candidateSide;  // kAtOnce: no click needed
  bool reach;                  // the front row shields the back row
  bool alive;                  // the clicked actor must have HP above 0
  std::int32_t cursor;
  ActorLauncher launch;
  ItemLauncher useItem;
  bool targetIsUser;  // the launcher gets the selected actor as its target too
};

constexpr std::int32_t kParty = BATTLE_SIDE_PARTY;
constexpr std::int32_t kMonsters = BATTLE_SIDE_MONSTERS;

constexpr KindRow kKinds[] = {
    {BA_ATTACK, kMonsters, true, true, kCursorOnMonster, StartActorAttack, nullptr, false},
    {BA_ITEM_SINGLE, kMonsters, false, true, kCursorItemOnMonster, nullptr, UseItemSingle, false},
    {BA_ITEM_ROW, kMonsters, true, true, kCursorItemOnMonster, nullptr, UseItemRow, false},
    {BA_ITEM_ROW_ALT, kMonsters, true, true, kCursorItemOnMonster, nullptr, UseItemRowAlt, false},
    {BA_ITEM_COLUMN, kMonsters, false, true, kCursorItemOnMonster, nullptr, UseItemColumn, false},
    {BA_ITEM_COLUMN_ALT, kMonsters, false, true, kCursorItemOnMonster, nullptr, UseItemColumnAlt,
     false},
    {BA_ITEM_ALL, kAtOnce, false, false, 0, nullptr, UseItemAllOpponents, true},
    {BA_MAGIC_SINGLE, kMonsters, true, true, kCursorOnMonster, CastMagicSingle, nullptr, false},
    {BA_MAGIC_ROW, kMonsters, true, true, kCursorOnMonster, CastMagicRow, nullptr, false},
    {BA_MAGIC_ROW_ALT, kMonsters, true, true, kCursorOnMonster, CastMagicRowAlt, nullptr, false},
    {BA_MAGIC_COLUMN, kMonsters, false, true, kCursorOnMonster, CastMagicColumn, nullptr, false},
    {BA_MAGIC_COLUMN_ALT, kMonsters, false, true, kCursorOnMonster, CastMagicColumnAlt, nullptr,
     false},
    {BA_MAGIC_ALL, kAtOnce, false, false, 0, CastMagicAllOpponents, nullptr, false},
    {BA_MAGIC_ALLY, kParty, false, false, kCursorMagicOnMember, CastMagicSingleAlly, nullptr,
     false},
    {BA_MAGIC_ALL_ALLIES, kAtOnce, false, false, 0, CastMagicAllAllies, nullptr, false},
    {BA_ITEM_ALLY, kParty, false, false, kCursorItemOnMember, nullptr, UseItemSingleAlly, false},
    // The selected actor uses the item, as a computer-controlled one does;
    // the launcher does not look at its target.
    {BA_ITEM_ALLY_DEFERRED, kParty, false, false, kCursorItemOnMember, nullptr, UseItemDeferredAlly,
     false},
    {BA_ITEM_ALLY_ROW, kParty, false, false, kCursorItemOnMember, nullptr, UseItemAllyRow, false},
    {BA_ITEM_ALLY_ROW_ALT, kParty, false, false, kCursorItemOnMember, nullptr, UseItemAllyRowAlt,
     false},
    {BA_ITEM_ALLY_COLUMN, kParty, false, false, kCursorItemOnMember, nullptr, UseItemAllyColumn,
     false},
    {BA_ITEM_ALLY_COLUMN_ALT, kParty, false, false, kCursorItemOnMember, nullptr,
     UseItemAllyColumnAlt, false},
    {BA_ITEM_ALL_ALLIES, kAtOnce, false, false, 0, nullptr, UseItemAllAllies, true},
    {BA_SPECIAL_SKILL_ALT, kMonsters, false, true, kCursorOnMonster, StartSpecialSkillAlt, nullptr,
     false},
    {BA_SPECIAL_SKILL, kMonsters, false, true, kCursorOnMonster, StartSpecialSkill, nullptr, false},
};

const KindRow* FindKind(std::int32_t kind) {
  for (const KindRow& row : kKinds) {
    if (row.kind == kind) {
      return &row;
    }
  }
  return nullptr;
}

// The item of the bag slot g_BattleItemSlot; null outside the bag or empty.
ItemRecord* ChosenItem(Game* game) {
  if (g_BattleItemSlot < 0 || g_BattleItemSlot >= BAG_SLOT_COUNT) {
    return nullptr;
  }
  ItemRecord& item = game->bag[static_cast<std::size_t>(g_BattleItemSlot)];
  return item.count > 0 ? &item : nullptr;
}

void EndTargeting(Game* game) {
  game->battleSelected = nullptr;
  SetCursorShape(BATTLE_CURSOR_SHAPE);
}

void Launch(Game* game, const KindRow& row, Actor& selected, Actor& candidate) {
  Actor* target = row.targetIsUser ? &selected : &candidate;
  if (row.useItem != nullptr) {
    // A launch that could not be made has passed the turn and takes no item.
    ItemRecord* item = ChosenItem(game);
    if (row.useItem(game, &selected, target, item)) {
      item->count -= 1;
    }
  } else {
    row.launch(game, &selected, target);
  }
  EndTargeting(game);
}

bool Fits(Game* game, const KindRow& row, Actor& selected, Actor& candidate) {
  return (candidate.mouseFlags & ACTOR_MOUSE_OVER) != 0 && candidate.side == row.candidateSide &&
         (!row.reach || IsTargetReachable(game, &selected, &candidate));
}

bool PartySlotTaken(Game* game, std::int32_t slot) {
  for (const Actor* actor = game->battleActors->head; actor != nullptr; actor = actor->next) {
    if (actor->side == BATTLE_SIDE_PARTY && actor->record != nullptr &&
        actor->record->formationSlot == slot) {
      return true;
    }
  }
  return false;
}

bool NearSlot(std::int32_t slot) {
  const BattlePoint& centre = g_PartySlotCentres[static_cast<std::size_t>(slot)];
  return std::abs(g_BattlePointerX - centre.x) < kSummonReach &&
         std::abs(g_BattlePointerY - centre.y) < kSummonReach;
}

// The markers show the free slots; a left click near one summons into it.
void ChooseSummonSlot(Game* game, Actor& summoner) {
  for (std::int32_t slot = 0; slot < BATTLE_SLOT_COUNT; ++slot) {
    AnimWidget* marker = game->anims[slot];
    if (marker != nullptr) {
      marker->drawFlag = PartySlotTaken(game, slot) ? 0 : 1;
    }
  }
  if ((game->inputBits & MB_LEFT_CLICK) == 0) {
    return;
  }
  for (std::int32_t slot = 0; slot < BATTLE_SLOT_COUNT; ++slot) {
    if (NearSlot(slot) && !PartySlotTaken(game, slot)) {
      // One summon per click, even where two free slots lie within reach.
      SummonMonster(game, &summoner, slot);
      EndTargeting(game);
      return;
    }
  }
}

void ChooseTarget(Game* game, Actor& selected, Actor& candidate) {
  if (g_BattleActionKind == BA_SUMMON) {
    if (&candidate == &selected) {
      ChooseSummonSlot(game, selected);
    }
    return;
  }
  const KindRow* row = FindKind(g_BattleActionKind);
  if (row == nullptr) {
    return;
  }
  if (row->candidateSide == kAtOnce) {
    Launch(game, *row, selected, candidate);
    return;
  }
  if (!Fits(game, *row, selected, candidate)) {
    return;
  }
  SetCursorShape(row->cursor);
  const bool alive = candidate.record != nullptr && candidate.record->hp > 0;
  if ((candidate.mouseFlags & ACTOR_MOUSE_CLICKED) != 0 && (!row->alive || alive)) {
    Launch(game, *row, selected, candidate);
  }
}

// A living member asking for the ring becomes the selected actor; the clock
// stops only then, so a fallen requester cannot freeze the battle.
void TakeRequest(Game* game, Actor& candidate) {
  if ((candidate.mouseFlags & ACTOR_WANTS_RING) == 0 || game->actionDone == 0 ||
      g_LivingMonsters == 0 || candidate.record == nullptr || candidate.record->hp <= 0) {
    return;
  }
  if (game->battleSelected != &candidate) {
    game->ringOpen = 0;
    game->commandMenuOpen = 0;
    game->actionDone = 0;
  }
  game->battleSelected = &candidate;
}

}  // namespace

void ExecuteBattleAction(Game* game, Actor& actor) {
  Actor* selected = game->battleSelected;
  if (selected != nullptr && selected->state == AS_TARGETING) {
    ChooseTarget(game, *selected, actor);
  } else {
    TakeRequest(game, actor);
  }
  UpdatePartyMarker(game, actor);
  DrawBattleActorHud(game, actor);
}
