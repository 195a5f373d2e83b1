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

#include "demo-world/content/demo_tables.h"
#include "game/tables/battle_records.h"
#include "game/tables/character_record.h"
#include "game/tables/item_records.h"

namespace datakit {

class GameScriptFile;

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

}  // namespace datakit
