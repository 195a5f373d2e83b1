#pragma once
// The battle events that animation scripts send to actors (hit checks,
// damage, poses, removal) and the floating popups. Not built yet: the events
// stay on the actors' stacks, no point hits an actor and no popup shows.
#include <cstdint>

class Game;
struct Actor;

// Works through the actor's pending events: 1 when its stack is empty, -1
// when the actor is to be removed from the battle.
std::int32_t ProcessBattleEvents(Game* game, Actor& actor);
// True when (x, y) lies inside the actor's sprite box.
bool Actor_HitTest(const Actor& actor, std::int32_t x, std::int32_t y);
// A number floating up from (x, y); 0 shows the miss text.
void ShowNumberPopup(Game* game, std::int32_t value, std::int32_t x, std::int32_t y);
