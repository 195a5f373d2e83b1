#pragma once
// The demo world's victory: the fanfare of wave row 211, the level-up
// panel's title line (text 440) and the titles its people carry (450 +
// title index), tool-table row 270 as the crafting material every recruit
// inherits, and recruiting open from the village's first script on. And the
// village's two encounter zones in its south-east corner, off every path:
// the slimes' (two of them: a won battle raises a level from level 1) and a
// small one whose ogre no party beats.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "datakit/map_writer.h"
#include "demo-world/content/demo_tables.h"
#include "game/tables/battle_records.h"
#include "game/tables/character_record.h"
#include "game/tables/item_records.h"
#include "game/tables/world_records.h"

namespace datakit {

class ScriptWriter;

inline constexpr const char* kDemoVictoryWave = "wav\\victory.wav";
inline constexpr std::int32_t DEMO_VICTORY_WAVE_ROW = 211;
inline constexpr std::int32_t DEMO_RECRUIT_BLANK_ROW = 270;
inline constexpr std::int32_t DEMO_RECRUITING_VAR = 14;
// The zones' fight rows (copies of the field's row 0), the ogre's group and
// its people row.
inline constexpr std::int32_t DEMO_FIELD_FIGHT = 0;
inline constexpr std::int32_t DEMO_TWO_SLIMES_GROUP = 2;
inline constexpr std::int32_t DEMO_STRONG_FIGHT = 20;
inline constexpr std::int32_t DEMO_SLIME_FIGHT = 21;
inline constexpr std::int32_t DEMO_STRONG_GROUP = 20;
inline constexpr std::int32_t DEMO_OGRE_PERSON = 20;

// Texts 440, 450 and this content's own, 6500-6599.
std::span<const DemoText> DemoRewardTexts();

// Row 211 of the wave table names the fanfare.
void AddDemoRewardWaves(std::vector<WaveRecord>& waves);
// Row 270 of the tool table is a crafting material (filled as a plain one
// when no other content made it). Call after every other content's items.
void AddDemoRewardItems(std::vector<ItemRecord>& items);
// The zones' fight rows: the field's row with the ogre's group only, and with
// the two slimes' group only; the ogre's group and its people row, a copy of
// the slime (row 2) grown strong. Call after every other content's rows of
// each table.
void AddDemoZoneFights(std::vector<FightRecord>& fights);
void AddDemoStrongGroup(std::vector<MonsterGroupRecord>& groups);
void AddDemoOgre(std::vector<CharacterRecord>& people);
// Both zones on both cell layers of the village's map: the slimes' at
// columns 86-97, rows 58-62, the ogre's at columns 92-97, rows 64-67.
void AddDemoEncounterZones(MapFile& map);
// Opens recruiting (variable 14).
void AddDemoRecruiting(ScriptWriter& script);

// Writes the fanfare under outDir (a host path).
void WriteDemoRewardSounds(const std::string& outDir);

}  // namespace datakit
