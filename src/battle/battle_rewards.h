#pragma once
// Victory: once the last monster has left the battle, the drops and recruits
// the party keeps are drawn, the victory sound plays, every living member
// gets the whole experience and poses, and the level-ups are applied; then
// the reward panel (money, experience, the kept items) waits for a right
// click, which pays the money and the items, and one level-up panel shows per
// member who rose, a right click each.
#include <array>
#include <cstdint>
#include <string>

#include "battle/battle_globals.h"

class Game;
struct CharacterRecord;

// Percent chance of each noted drop and recruit to be kept.
inline constexpr std::int32_t g_DropChance = 20;
inline constexpr std::int32_t g_RecruitChance = 45;
// Drops and recruits kept together, and shown and given from each list.
inline constexpr int BATTLE_KEPT_REWARDS = 4;
// Row of g_WaveTable played on channel 0 at the victory.
inline constexpr std::int32_t BATTLE_VICTORY_WAVE = 211;
// The living members' victory pose.
inline constexpr std::int32_t BATTLE_ACTION_VICTORY = 22;
// Game.labels: the reward panel, the level-up panel and its portrait.
inline constexpr int BATTLE_REWARD_PANEL_LABEL = 7;
inline constexpr int BATTLE_LEVEL_UP_PANEL_LABEL = 8;
inline constexpr int BATTLE_LEVEL_UP_PORTRAIT_LABEL = 9;
// The level-up panel's title line, whose "-x" is text 450 + the title index.
inline constexpr std::int32_t BATTLE_LEVEL_UP_TITLE_TEXT = 440;
inline constexpr std::int32_t BATTLE_TITLE_NAME_TEXTS = 450;

// The sums the reward panel shows.
extern std::int32_t g_BattleExpShown;
extern std::int32_t g_BattleMoneyShown;

// Walks the entries that are not -1 in order while fewer than four rewards
// are kept in all (`kept` counts those kept before, and is raised), drawing
// one number for each: rand() mod 100 < chance keeps it. The list is then the
// kept entries from the start, -1 after them.
void RetainRewards(std::array<std::int32_t, BATTLE_REWARD_LIST_SIZE>& list, std::int32_t chance,
                   int& kept);

// Every frame of running clock with no monster left; nothing, not even a
// draw, while an actor's record is still on side 1 (a death animation has not
// removed it yet). Otherwise: drops then recruits retained, BS_REWARDS, the
// music paused and wave 211 on channel 0; each side-0 actor with an id of 0 or
// more and HP above 0 gets the whole experience (held at the int32 range) and
// action 22; ApplyLevelUps.
void ResolveVictory(Game* game);

// The BS_REWARDS frame: the scene, the reward panel with the money, the
// experience and the names of the first four drops and recruits; variable 1
// := 1. A right click pays the money and adds one of each item shown (a full
// bag loses it) and goes to BS_LEVEL_UP. Drop ids outside the tool table and
// recruits outside the people table are neither shown nor given.
void DrawBattleRewards(Game* game);
// The BS_LEVEL_UP frame: the panel of the first member who rose (portrait,
// title, name, stat grid); a right click passes to the next; with none left,
// BS_LEAVE.
void DrawLevelUpPanel(Game* game);

// The level-up panel's stat grid, colour code first: level, attack and
// skill; maximum HP, defence and speed; maximum MP, magic and agility.
std::string LevelUpStatGrid(const CharacterRecord& record);
