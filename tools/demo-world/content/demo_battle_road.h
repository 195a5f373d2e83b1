#pragma once
// What the demo's whole battle road needs beside the other contents: a
// status the party can put on a monster for certain, the daze (a two-turn
// stun) that the third member casts, so that one battle shows an attack, an
// item, a magic and a status.
#include <cstdint>
#include <span>
#include <vector>

#include "demo-world/content/demo_tables.h"
#include "game/tables/battle_records.h"
#include "game/tables/character_record.h"

namespace datakit {

class GameScriptFile;

// Rows of the magic and effect tables the daze takes, well past the others'.
inline constexpr std::int32_t DEMO_DAZE_MAGIC = 30;
inline constexpr std::int32_t DEMO_DAZE_EFFECT = 30;

// Texts 6681-6699 (6680 names the battle UI's level-up panel).
std::span<const DemoText> DemoRoadTexts();

// Call after every other content's rows of the table.
void AddDemoRoadMagics(std::vector<MagicRecord>& magics);
void AddDemoRoadEffects(std::vector<ToolFunctionRecord>& effects);
void AddDemoRoadScripts(GameScriptFile& file);
// The third member (people row 3) knows the daze beside its own magics.
void AddDemoRoadPeople(std::vector<CharacterRecord>& people);

}  // namespace datakit
