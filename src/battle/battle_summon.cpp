/*
 * Turns a summon item into a party member in the middle of a battle. SummonMonster checks the
 * summoner, the bag slot named by g_BattleEffect, the target slot and the special-skill magic, and
 * passes the turn if any check fails. Otherwise it pays the MP and plays the magic. It then builds
 * a new CharacterRecord from the item's fields and a template person's magics. AddSummonedActor
 * appends an actor for that record to the battle list and the draw list at the slot centre, and
 * the party slot markers are rebuilt from the list.
 */
#include "battle/battle_summon.h"

#include <cstddef>
#include <cstring>

#include "battle/actor_update.h"
#include "battle/battle_globals.h"
#include "battle/battle_magic_play.h"
#include "battle/battle_targets.h"
#include "engine/anim_widget.h"
#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"
#include "platform/big5_bytes.h"

namespace {

// The summon item of the bag slot in g_BattleEffect, or null when that slot
// is outside the bag or empty.
ItemRecord* SummonItem(Game* game) {
  if (g_BattleEffect < 0 || g_BattleEffect >= BAG_SLOT_COUNT) {
    return nullptr;
  }
  ItemRecord& item = game->bag[static_cast<std::size_t>(g_BattleEffect)];
  return item.count > 0 ? &item : nullptr;
}

void SetPartyMarker(Game* game, std::int32_t slot, std::int32_t drawFlag) {
  // Slots outside 0..BATTLE_SLOT_COUNT-1, and slots without a marker widget, are ignored.
  if (slot < 0 || slot >= BATTLE_SLOT_COUNT || game->anims[slot] == nullptr) {
    return;
  }
  game->anims[slot]->drawFlag = drawFlag;
}

// All six hidden, then each party actor's slot shown.
void ResetPartyMarkers(Game* game) {
  for (std::int32_t slot = 0; slot < BATTLE_SLOT_COUNT; ++slot) {
    SetPartyMarker(game, slot, 0);
  }
  // The marker follows the record's formationSlot. SummonMonster sets it to the same slot as the
  // actor's battleSlot.
  for (const Actor* actor = game->battleActors->head; actor != nullptr; actor = actor->next) {
    if (actor->side == BATTLE_SIDE_PARTY && actor->record != nullptr) {
      SetPartyMarker(game, actor->record->formationSlot, 1);
    }
  }
}

// The creature's actor on its slot, with its sprite in the battle's draw list.
Actor& AddSummonedActor(Game* game, std::int32_t slot, CharacterRecord* record) {
  auto* actor = new Actor;
  Actor_Construct(*actor);
  // The cursor is saved and put back, so a walk already in progress over the list stays on the
  // actor it was at.
  Actor* cursor = game->battleActors->cursor;
  ActorList_Append(*game->battleActors, actor);
  ActorList_SetCursor(*game->battleActors, cursor);
  Sprite* sprite = SpawnDrawListSprite();
  sprite->layer = 1;
  const BattlePoint centre = BattleSlotCentre(BATTLE_SIDE_PARTY, slot);
  Sprite_SetPos(*sprite, centre.x, centre.y);
  sprite->owner = actor;
  actor->sprite = sprite;
  actor->record = record;
  actor->battleSlot = slot;
  actor->gauge = 0.0F;
  actor->side = BATTLE_SIDE_PARTY;
  return *actor;
}

}  // namespace

void InitSummonRecord(CharacterRecord* record, const ItemRecord* item) {
  *record = CharacterRecord{};
  const std::string_view name = RecordText(item->customName);
  // The cut length is the number of bytes that fit in SUMMON_NAME_SIZE - 1 without splitting a
  // two-byte character. This leaves room for the terminator written next.
  const std::size_t length = plat::Big5CutLength(name, SUMMON_NAME_SIZE - 1);
  std::memcpy(record->summonName, name.data(), length);
  record->summonName[length] = '\0';
  // SummonMonster later replaces this -1 with a per-slot id.
  record->id = -1;
  record->level = item->craftGrade;
  record->element = item->recruitElement;
  // The item's restore values become the maxima, and the creature starts with full HP and MP.
  record->hp = record->maxHp = item->hpRestore;
  record->mp = record->maxMp = item->mpRestore;
  record->baseAttack = record->attack = item->attackBonus;
  record->baseDefence = record->defence = item->defenceBonus;
  record->baseMagic = record->magic = item->magicBonus;
  record->baseSpeed = record->speed = item->speedBonus;
  record->baseAgility = record->agility = item->agilityBonus;
  record->titleIndex = SUMMON_TITLE_INDEX;
}

bool SummonMonster(Game* game, Actor* summoner, std::int32_t slot) {
  MagicLaunch launch;
  ItemRecord* item = SummonItem(game);
  // SummonItem runs before the checks, but PrepareMagicLaunch comes last, so it runs only once
  // every other check has passed. Every failure returns whatever PassBattleTurn gives.
  if (summoner == nullptr || summoner->record == nullptr || item == nullptr ||
      game->battleActors == nullptr || game->drawList == nullptr || slot < 0 ||
      slot >= BATTLE_SLOT_COUNT ||
      !PrepareMagicLaunch(summoner, SpecialSkillMagic(summoner->record->specialSkill), slot,
                          launch)) {
    return PassBattleTurn(game, summoner);
  }
  // The menu offers the summon only when the MP suffices.
  summoner->record->mp -= launch.magic->mpCost;
  PlayMagicOnUser(*summoner, launch);
  // The summon's animation reaches nobody: no targets left from the last action.
  summoner->sprite->targets.fill(nullptr);
  // Counting the creature as a living party member keeps the defeat check from firing until it
  // falls too.
  g_LivingPartyMembers += 1;
  game->summonCount += 1;

  auto* record = new CharacterRecord;
  InitSummonRecord(record, item);
  // The item's count drops only after InitSummonRecord has copied the item's fields.
  item->count -= 1;
  const CharacterRecord& source = g_People[SUMMON_TEMPLATE_PERSON];
  std::memcpy(record->magics, source.magics, sizeof record->magics);
  record->fieldAnimSet = source.fieldAnimSet;
  record->basicAttackMagic = source.basicAttackMagic;
  // The id is distinct per slot: slot 0 gives -1 and slot 5 gives -6.
  record->id = -(slot + 1);
  record->formationSlot = slot;
  record->side = BATTLE_SIDE_PARTY;
  record->autoBattle = 0;
  Actor& actor = AddSummonedActor(game, slot, record);
  Actor_SetAction(actor, BATTLE_ANIM_VARIANT, BATTLE_ACTION_ENTRY, nullptr);
  actor.action = BATTLE_ACTION_IDLE;
  // All six markers are derived again from the battle list, so the new slot now shows.
  ResetPartyMarkers(game);
  return true;
}
