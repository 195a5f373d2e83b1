#pragma once
// A summoner calls the creature of a summon item into a free party slot,
// where it fights as a member the player commands. The summoned actor has
// no party entry and a negative id, so the battle's end copies nothing back.
#include <cstdint>

class Game;
struct Actor;
struct CharacterRecord;
struct ItemRecord;

// Row of g_People whose magics, field animation set and basic attack a
// summoned creature fights with.
inline constexpr std::int32_t SUMMON_TEMPLATE_PERSON = 3;
// CharacterRecord.titleIndex of a summoned creature.
inline constexpr std::int32_t SUMMON_TITLE_INDEX = 2;

// The creature's record from the summon item: zeroed, then its level and
// element, the restores as HP and MP, the bonuses as base and effective
// stats, and the item's custom name (cut on a character boundary, always
// terminated).
void InitSummonRecord(CharacterRecord* record, const ItemRecord* item);

// Summons into party formation slot `slot` 0..5 the creature of the bag slot
// whose index g_BattleEffect holds, playing the summoner's special-skill
// magic; the item's count goes down by one. False (a pass, nothing summoned,
// no item taken) for a slot, magic, script or bag slot that is not there.
// The battle list's cursor is left where it was.
bool SummonMonster(Game* game, Actor* summoner, std::int32_t slot);
