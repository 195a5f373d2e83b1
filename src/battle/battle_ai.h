#pragma once
// Computer-controlled actors: monsters, members on auto-battle, confused
// actors and unruly members that ignore the player decide their turn by an
// AI script. The bank file is named by the record's aiScriptTextId, by text
// 4156 while the actor is confused; it is read at the start of every turn and
// freed at its end. Without a script, or when the script ends without acting,
// the actor attacks a random living opponent.
class Game;
struct Actor;

// One computer-controlled turn of the ready actor.
void AiTakeTurn(Game* game, Actor& actor);
