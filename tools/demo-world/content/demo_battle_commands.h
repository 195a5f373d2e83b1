#pragma once
// The demo world's battle commands: the summoner (people row 5, character 6,
// special skill 2), who joins the party when the player talks to him in the
// village and hands over items of every battle-menu category and a summon
// crystal; his seven magics fill two pages of the battle's magic list
// behind the special row. The tables' builder hands its rows here.
#include <cstdint>
#include <span>
#include <vector>

#include "datakit/script_builder.h"
#include "demo-world/content/demo_tables.h"
#include "game/tables/battle_records.h"
#include "game/tables/character_record.h"
#include "game/tables/item_records.h"

namespace datakit {

class GameScriptFile;

// The summoner: his character id, his actor in the village (south-east of the
// fighter, within talking reach of the start cell (20, 15)), his talk script,
// and the variable that is 1 once he has joined.
inline constexpr std::int32_t DEMO_SUMMONER_PERSON = 6;
inline constexpr std::int32_t DEMO_SUMMONER_ACTOR = 42;
inline constexpr std::int32_t DEMO_SUMMONER_COLUMN = 18;
inline constexpr std::int32_t DEMO_SUMMONER_ROW = 17;
inline constexpr std::int32_t DEMO_SUMMONER_SCRIPT = 42;
inline constexpr std::int32_t DEMO_SUMMONER_JOINED_VAR = 2660;

// His own formation slot (joining gives him the first free one, which is
// also 2 in a new game) and the count of his magics.
inline constexpr std::int32_t DEMO_SUMMONER_FORMATION_SLOT = 2;
inline constexpr std::int32_t DEMO_SUMMONER_MAGIC_COUNT = 7;

// The items his talk gives, by the battle item menu's category: thrown
// (0x4000000), medicine (0x80000, the tables' herb) and support (0x200000),
// and the summon crystal.
inline constexpr std::int32_t DEMO_ITEM_FIRE_BOMB = 660;    // all enemies
inline constexpr std::int32_t DEMO_ITEM_FROST_SHARD = 661;  // an enemy column
inline constexpr std::int32_t DEMO_ITEM_WAR_DRUM = 662;     // all allies, attack
inline constexpr std::int32_t DEMO_ITEM_SALTS = 663;        // one ally, wakes the stunned

// Texts 6600-6649.
std::span<const DemoText> DemoBattleCommandTexts();

// The items his talk hands over, in order.
std::span<const ItemGift> DemoSummonerGifts();

// Each adds its rows at fixed numbers behind the tables' own rows, which it
// leaves alone (magics 0 heal, 2 poison, 7 mend-all and 46, the special row's;
// effect row 1 the strike; items 0 herb and 270 the summon crystal; people row
// 3 the third member, whom the summoner is modelled on).
void AddDemoCommandMagics(std::vector<MagicRecord>& magics);
void AddDemoCommandEffects(std::vector<ToolFunctionRecord>& effects);
void AddDemoCommandItems(std::vector<ItemRecord>& items);
void AddDemoSummoner(std::vector<CharacterRecord>& people);
void AddDemoCommandScripts(GameScriptFile& file);

// The summoner's first words and gifts; he is a village expert
// (demo_experts.h), who stands by the fighter and joins at the leader's level.
void AddDemoSummonerWelcome(ScriptWriter& talk);

}  // namespace datakit
