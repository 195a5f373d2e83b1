#pragma once
// The demo world's victory: the fanfare of wave row 211, the level-up
// panel's title line (text 440) and the titles its people carry (450 +
// title index), tool-table row 270 as the crafting material every recruit
// inherits, and recruiting open from the village's first script on. And a
// small encounter zone in the village's south-east corner, off every path,
// whose ogre no party beats.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "datakit/map_writer.h"
#include "demo-world/content/demo_tables.h"
#include "game/tables/animation_records.h"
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
// The ogre's fight row (a copy of the field's row 0), group and people row.
inline constexpr std::int32_t DEMO_FIELD_FIGHT = 0;
inline constexpr std::int32_t DEMO_STRONG_FIGHT = 20;
inline constexpr std::int32_t DEMO_STRONG_GROUP = 20;
inline constexpr std::int32_t DEMO_OGRE_PERSON = 20;
// The ogre's animation set: the slime's poses on the ogre's own sheet.
inline constexpr std::int32_t DEMO_OGRE_ANI_SET = 12;
// The monsters' own actions: the ogre's strike and venom (the slime's bite
// and the poison) and the slime's venom (the poison), played as their own
// action strips.
inline constexpr std::int32_t DEMO_OGRE_STRIKE_MAGIC = 20;
inline constexpr std::int32_t DEMO_OGRE_VENOM_MAGIC = 21;
inline constexpr std::int32_t DEMO_SLIME_VENOM_MAGIC = 22;

// Texts 440, 450 and this content's own, 6500-6599.
std::span<const DemoText> DemoRewardTexts();

// Row 211 of the wave table names the fanfare.
void AddDemoRewardWaves(std::vector<WaveRecord>& waves);
// Row 270 of the tool table is a crafting material (filled as a plain one
// when no other content made it). Call after every other content's items.
void AddDemoRewardItems(std::vector<ItemRecord>& items);
// The ogre's fight row (the field's row with the ogre's group only), its
// group and its people row, a copy of the slime (row 2) grown strong. Call
// after every other content's rows of each table.
void AddDemoStrongFight(std::vector<FightRecord>& fights);
void AddDemoStrongGroup(std::vector<MonsterGroupRecord>& groups);
void AddDemoOgre(std::vector<CharacterRecord>& people);
// The ogre's animation set, a copy of the slime's (set 2) on the ogre's
// sheet. Call once the slime's set has its battle poses.
void AddDemoOgreLooks(std::vector<AniSetRecord>& sets);
// The monsters' action rows above, copies of the bite (row 5) and the
// poison (row 2). Call after the battle actions' magics.
void AddDemoMonsterMagics(std::vector<MagicRecord>& magics);
// The ogre's zone on both cell layers of the village's map: columns 92-97,
// rows 64-67.
void MarkDemoStrongZone(MapFile& map);
// Opens recruiting (variable 14).
void AddDemoRecruiting(ScriptWriter& script);

// Writes the fanfare under outDir (a host path).
void WriteDemoRewardSounds(const std::string& outDir);

}  // namespace datakit
