#pragma once
// The demo world's battle actions: every member's own basic attack, a row
// damage magic, a poison magic, a heal for all allies, the summoner's magic
// (46) and the special skill of kind 5 (412); the potion, ether, revival
// leaf, antidote, a stone thrown at a monster row and the summon crystal of
// row 270; the creature a summon calls (people row 3); and their animation
// scripts, each on its own number. The tables' builder hands its rows here.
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

// Each appends its rows after the tables' own (magic rows 0 heal and 1
// flame, effect rows 0 heal and 1 strike, items 0-3, people 0-2) and gives
// the existing magics and people their battle parts.
void AddDemoBattleMagics(std::vector<MagicRecord>& magics);
void AddDemoBattleEffects(std::vector<ToolFunctionRecord>& effects);
void AddDemoBattleItems(std::vector<ItemRecord>& items);
void AddDemoBattlePeople(std::vector<CharacterRecord>& people);
void AddDemoBattleScripts(GameScriptFile& file);

}  // namespace datakit
