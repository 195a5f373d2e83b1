#pragma once
// The running battle's frame: the scene drawn, the pointer snapped to the
// nearest slot, every actor updated in list order (party, monsters, then
// summons) unless an entry animation still plays, the battle's script 1 after
// each finished action, the command interface, and the end of the battle.
#include <cstdint>

class Game;

// Half-size of the box around a slot centre that snaps the pointer to it.
inline constexpr std::int32_t BATTLE_HOVER_HALF_SIZE = 45;
// The battle script run after every finished action.
inline constexpr std::int32_t BATTLE_AFTER_ACTION_SCRIPT = 1;

// The BS_RUNNING frame. Victory and defeat are decided only while the battle
// clock runs; when both sides are empty the defeat wins.
void BattleTick(Game* game);

// Updates every battle actor once (or, while the battle script waits,
// resumes it instead). An actor that asks to leave is taken out with its
// icons and sprite and the walk goes on with its follower; `request` is set
// when an actor's action ended this frame.
void UpdateBattleActors(Game* game, std::int32_t& request);
