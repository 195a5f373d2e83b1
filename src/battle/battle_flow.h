#pragma once
// The battle as one game state: GS_BATTLE's handler dispatches on the
// battle's sub-state (Game.battlePhase) to the set-up, the running frame, the
// reward and level-up frames and the teardown, which returns to the field or,
// after a defeat no event script waits on, to the defeat pictures.
#include <cstdint>

class Game;

// Game.battlePhase.
enum BattleSubState : std::int32_t {
  BS_ENTER = 0,
  BS_RUNNING = 1,
  BS_LEAVE = 2,
  BS_REWARDS = 3,
  BS_LEVEL_UP = 4,
};

// Script variable 1: the outcome of the last battle.
inline constexpr int SCRIPT_VAR_BATTLE_OUTCOME = 1;
inline constexpr std::int32_t BATTLE_OUTCOME_DEFEAT = -1;
// Text of the battle screen's bank, whose script 0 builds its widgets.
inline constexpr std::int32_t BATTLE_UI_BANK_TEXT = 53;
// Row of g_ToolTable given back for every summon made in the battle.
inline constexpr std::int32_t BATTLE_SUMMON_ITEM_ROW = 270;
// The cursor's shape in battle.
inline constexpr std::int32_t BATTLE_CURSOR_SHAPE = 16;

// The GS_BATTLE handler. False only when the battle cannot be set up (its
// fight row, monster group, party or leader is missing); the frame loop then
// ends it, and a waiting event script goes on.
bool UpdateBattle(Game* game);

// BS_ENTER: builds the whole battle within one frame (the sub-state is
// BS_RUNNING from its third step on). False, with nothing built and a log
// line, for a fight row outside the table, a group outside 1..500, an empty
// party or a leader without record.
bool EnterBattle(Game* game);

// BS_LEAVE: fades out, gives back the summon items, copies the party actors'
// records back (at least 1 HP each), deletes the battle and leaves GS_BATTLE.
void LeaveBattle(Game* game);

// What LeaveBattle deletes, for a game closed mid-battle as well: the open
// message box, the battle's sprites, background, labels, actors, script and
// widgets; Game.drawList is the field's again. Nothing without a battle.
void DeleteBattle(Game* game);

// The item menu's category toggles: Game.toggles 0..2.
inline constexpr int BATTLE_CATEGORY_TOGGLES = 3;
// Their callbacks: each selects its own toggle, clears the other two and the
// frame's mouse-button word.
void OnBattleRadio0();
void OnBattleRadio1();
void OnBattleRadio2();

// GS_BATTLE's handler and the teardown of a battle still running when the
// game is deleted.
void RegisterBattleStateHandlers();
