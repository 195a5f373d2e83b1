#pragma once
// The scene's characters in a field frame: each walks its path and, in the
// frame the hour changes, may run the script of its hourly schedule in place
// of its tick.
class Game;
struct Actor;

// Blocked frames after which a character plans its path again: from the
// 101st on.
inline constexpr int FIELD_REPLAN_AFTER_BLOCKED = 100;

// One step along the actor's path, when it has one, is not talking and its
// step has ended: at the goal the path is freed and the actor stands; a free
// (or ignored) cell is stepped into; a blocked one counts, and from the 101st
// blocked frame on the path is planned again toward its goal (the actor
// stands without one when none is found).
void UpdateActorPath(Game* game, Actor& actor);

// In the frame the hour changed, with no script waiting, an actor with an
// NPC row, no step running and its schedule on runs the row's script of the
// hour (g_CurrentScriptIndex untouched) and skips its tick; otherwise it
// ticks. A row outside the table only ticks. The script may remove actors,
// this one too.
void RunActorSchedule(Game* game, Actor& actor);

// The field's walk over Game.actors: paths (the leader's only in cutscene
// mode), schedules and depth cells. The actors are taken as the frame began;
// one removed by a script meanwhile is passed over, and nothing a script does
// to the list's cursor disturbs the walk.
void UpdateFieldActors(Game* game);
