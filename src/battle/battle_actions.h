#pragma once
// The per-actor action dispatcher: while a party actor is choosing a target
// it turns the pointer over the actor just updated into a launch of the
// pending action kind (or, for a summon, a click near a free slot into a
// summon); otherwise it makes a member asking for the ring the selected one.
class Game;
struct Actor;

// Called for each actor right after its update, the actor being the battle
// list's cursor. Clicks are thus matched against the actors in list order.
void ExecuteBattleAction(Game* game, Actor& actor);
