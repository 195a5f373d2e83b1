#pragma once
// The demo world's battle actions: every fighter's own basic attack, a row
// damage magic, a heal for all allies, the summoner's magic (46) and the
// special skill of kind 5 (412), and scripts of their own for the heal,
// flame and poison magics; the potion, ether, revival leaf, antidote, a
// stone thrown at a monster row and the summon crystal of row 270; the
// basic attack and magic of people row 3, which a summoned creature fights
// with; and their animation scripts. The tables' builder hands its rows here.
#include <cstdint>
#include <span>
#include <vector>

#include "demo-world/content/demo_anim_scripts.h"
#include "demo-world/content/demo_art.h"
#include "demo-world/content/demo_tables.h"
#include "game/tables/battle_records.h"
#include "game/tables/character_record.h"
#include "game/tables/item_records.h"

namespace datakit {

class GameScriptFile;

// Rows of this content that others give or use: the antidote's effect and
// the summon crystal.
inline constexpr std::int32_t DEMO_EFFECT_ANTIDOTE = 4;
inline constexpr std::int32_t DEMO_ITEM_SUMMON_CRYSTAL = 270;

// Texts 6060-6099.
std::span<const DemoText> DemoBattleActionTexts();

// Each appends its rows after the tables' own (magic rows 0 heal, 1 flame
// and 2 poison, effect rows 0 heal, 1 strike and 2 poison, people 0-4: hero,
// friend, slime, third member, boss) and gives the existing magics and
// people their battle parts.
void AddDemoActionMagics(std::vector<MagicRecord>& magics);
void AddDemoActionEffects(std::vector<ToolFunctionRecord>& effects);
void AddDemoActionItems(std::vector<ItemRecord>& items);
void AddDemoActionPeople(std::vector<CharacterRecord>& people);
void AddDemoActionScripts(GameScriptFile& file);

// Builders the battle contents share. The action picture's strip `action`
// as what a magic's user shows while the magic plays on its sprite; a magic
// at an enemy (side 2, one target, level 1) with the name as its caption,
// one script for every pair of slots and the strip `action`; an item anyone
// may use in battle on one ally (medicine, 0x80000) on the row its id names;
// an effect row of a sure chance, three turns and the tables' effect
// picture, playing `script` in and out of battle; an animation script by
// number and its source (demo_anim_scripts.h).
void SetDemoActionStrip(MagicRecord& magic, DemoAction action);
MagicRecord DemoBattleMagic(std::int32_t name, std::int32_t desc, std::int32_t effect,
                            std::int32_t script, DemoAction action, std::int32_t mpCost);
ItemRecord DemoBattleItem(std::int32_t id, std::int32_t name, std::int32_t desc, std::int32_t price,
                          std::int32_t effect);
ToolFunctionRecord DemoBattleEffect(std::int32_t kind, std::int32_t subtype, std::int32_t script);

}  // namespace datakit
