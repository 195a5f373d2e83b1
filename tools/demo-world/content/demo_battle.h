#pragma once
// The demo world's battles: the village's encounter zone (fight row 0, its
// bank leaving escape on), the fighter villager's duel (fight row 1, whose
// bank turns escape off and says so), the battle poses of the hero's, the
// friend's and the slime's animation sets with their scripts, the battle
// background and music, and the battle screen's bank (text 53) with the
// slot markers, the item-menu toggles and the HUD pictures (14, 16, 21, 190,
// 191, 311), a base the battle commands complete.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "datakit/map_writer.h"
#include "datakit/script_builder.h"
#include "datakit/str_res_writer.h"
#include "datakit/tables/game_script_writer.h"
#include "game/tables/animation_records.h"
#include "game/tables/battle_records.h"

namespace datakit {

inline constexpr std::int32_t DEMO_FIGHT_ZONE = 0;
inline constexpr std::int32_t DEMO_FIGHT_DUEL = 2;  // after the village's quiet row 1

// The encounter zone's cells on the village map, [c0, c1) x [r0, r1): the
// south-west corner, west of the south path and below the market.
inline constexpr std::array<std::int32_t, 4> DEMO_ENCOUNTER_ZONE = {1, 55, 18, 69};

// The fighter villager: actor id, cell (by the south-west corner of the strip
// in front of the house's door, within talking reach of the start cell
// (20, 15)) and its talk script in the village's bank.
inline constexpr std::int32_t DEMO_FIGHTER_ID = 30;
inline constexpr std::int32_t DEMO_FIGHTER_COLUMN = 16;
inline constexpr std::int32_t DEMO_FIGHTER_ROW = 13;
inline constexpr std::int32_t DEMO_FIGHTER_SCRIPT = 41;

// A box opened straight after the duel would wait over the field with the
// battle's pointer still up: the field shows its own pointer again only in a
// frame in which no script waits. So the duel's talk ends by setting the
// leader on the duel's end cell, a closed cell of the fighter's ground that
// no walk enters, whose trigger script (run in the next frame, after the
// pointer) sets him back in front of the fighter, on the start cell, and
// tells the outcome.
inline constexpr std::int32_t DEMO_DUEL_END_COLUMN = DEMO_FIGHTER_COLUMN + 1;
inline constexpr std::int32_t DEMO_DUEL_END_ROW = DEMO_FIGHTER_ROW + 1;
inline constexpr std::int32_t DEMO_DUEL_BACK_COLUMN = 20;
inline constexpr std::int32_t DEMO_DUEL_BACK_ROW = 15;
inline constexpr std::int32_t DEMO_DUEL_OUTCOME_SCRIPT = 43;

// The duel's bank (a table text), the fighter's answers, the duel's and the
// outcome's texts.
inline constexpr std::int32_t DEMO_TEXT_DUEL_BANK = 6000;
inline constexpr std::int32_t DEMO_TEXT_DUEL_WARNING = 6001;
inline constexpr std::int32_t DEMO_TEXT_FIGHTER_QUESTION = 6002;
inline constexpr std::int32_t DEMO_TEXT_FIGHT = 6003;
inline constexpr std::int32_t DEMO_TEXT_FIGHT_WOUNDED = 6004;
inline constexpr std::int32_t DEMO_TEXT_DUEL_WON = 6005;
inline constexpr std::int32_t DEMO_TEXT_DUEL_ESCAPED = 6006;
inline constexpr std::int32_t DEMO_TEXT_DUEL_LOST = 6007;
inline constexpr std::int32_t DEMO_TEXT_FIGHTER_GREETING = 6008;

// Sets face each other: members up-left, monsters down-right.
inline constexpr std::int32_t DEMO_MEMBER_BATTLE_FACING = 7;
inline constexpr std::int32_t DEMO_MONSTER_BATTLE_FACING = 3;

// The battle's texts (file names, messages, answers), Big5 where Chinese.
void AddDemoBattleTexts(StrResFile& texts);

// Every action from the entry pose (13) on draws the set's sheet facing
// `facing`, with the battle's scripts; the fallen pose (21) its falling
// strip, so that whoever has fallen lies on the ground.
void AddDemoBattleActions(AniSetRecord& set, std::int32_t facing);
// A monster's set: its fallen pose leaves the battle once it has played (the
// victory waits for every monster to leave).
void AddDemoMonsterFall(AniSetRecord& set);
// The battle's animation scripts by number, assembled.
std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> DemoBattleScripts();
void AddDemoBattleScripts(GameScriptFile& file);

// Fight row 0 keeps the tables' own; the duel's row is on group 2 (two
// slimes, so that one can give its herb to the other).
FightRecord DemoDuelFight(const FightRecord& zone);

// The zone's cells of the village map name fight row 0 (the others name the
// village's quiet row).
void MarkDemoEncounterZone(MapFile& village);
// The duel's end cell: closed, its trigger the outcome script.
void MarkDemoDuelEnd(MapFile& village);

// The scene's start script (`sceneStart`, script 0) places the fighter; its
// talk script greets (a right click opens it, a left click goes on), offers
// "fight" or "fight wounded" (every member's HP taken first), battles and
// tells the outcome from the duel's end cell (spoken boxes, which a left
// click closes).
void AddDemoFighter(ScriptBankBuilder& village, ScriptLabel sceneStart);

// Writes the background, the music, the two fight banks, the battle screen's
// bank and its pictures under outDir; false when a file cannot be written.
bool WriteDemoBattle(const std::string& outDir);

}  // namespace datakit
