#pragma once
// The battle events that animation scripts send to actors and the pointer
// test of a battle actor. An event is a code on the target's event stack;
// codes 1, 2, 5 and 7 come with the sender's weak handle under them, and the
// attacker is the owner kept with that handle when it was sent.
#include <cstdint>

#include "battle/battle_popups.h"
#include "engine/anim_script.h"

class Game;
struct Actor;

// Works through the actor's pending events, last in first out: 1 when its
// stack is empty, -1 at once for a removal (the events still on the stack go
// with the actor). An event whose attacker has been deleted or has left the
// battle is dropped.
std::int32_t ProcessBattleEvents(Game* game, Actor& actor);
// The actor takes the hurt state, keeping the state to go back to; one that
// is already hurt keeps the state it had before the first hurt, so that it
// still charges again afterwards.
void Actor_EnterHurt(Actor& actor);
// True when (x, y) lies strictly inside the actor's sprite box; boxes wider
// (or taller) than 140 and narrower than 350 pixels shrink to a centred 140.
bool Actor_HitTest(const Actor& actor, std::int32_t x, std::int32_t y);
