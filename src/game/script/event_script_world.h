#pragma once
// What the operations on the world share: the party member and the scene
// actor an operand names, and the scene's variant. Outside a scene (screen
// banks run scripts too) there are no scene actors; the operations on the
// leader, the actors, the map and the draw list then do nothing.
#include <cstdint>

class Game;
struct Actor;
struct CharacterRecord;

// The first filled party slot whose record has the id, or -1.
int FindPartySlot(Game* game, std::int32_t id);
// Its record; null when no member has the id.
CharacterRecord* FindPartyMember(Game* game, std::int32_t id);

// The first actor of Game.actors with the id (the leader's is its
// character's); null outside a scene or when none has it. The list's cursor
// is not moved.
Actor* FindSceneActor(Game* game, std::int32_t id);
// The next actor after `actor` in its list with the same id, or null.
Actor* FindNextSceneActor(Actor* actor);

// The variant the actors' actions take: the current scene's outdoor flag, 0
// for a scene outside the table.
std::int32_t SceneVariant();
