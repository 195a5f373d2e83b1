#pragma once
// How a computer-controlled turn ends: an attack, a magic, an item or a pass,
// each through the battle's launchers with the acting actor as user. Every
// action puts the battle list's cursor back on the acting actor. An action
// that has no launcher for its magic or item is a pass and takes nothing.
#include <cstdint>

class Game;
struct Actor;

// The turn given up: the clock runs, the actor charges from an empty gauge.
void AiPass(Game* game, Actor& actor);
// The basic attack on the target; the clock stops while it plays. With no
// target nothing happens and the actor, still ready, tries again next frame.
void AiAttack(Game* game, Actor& actor, Actor* target);
// The basic attack on a random living opponent.
void AiPlainAttack(Game* game, Actor& actor);
// The magic on the target by its side and pattern; a magic below 1 is the
// attack on the target instead.
void AiCastMagic(Game* game, Actor& actor, std::int32_t magic, Actor* target);
// Whether casting the magic needs a target: the attack (a magic below 1) and
// a magic on one actor, a row or a column do; a magic on a whole side, and
// one without a launcher (a pass), do not.
bool AiMagicNeedsTarget(std::int32_t magic);
// Whether using the item at `index` needs a target: only an item for the own
// side on one actor, a row or a column. An item for the opposing side picks
// its own, a deferred one is the actor's own, an all-allies one takes the
// side.
bool AiItemNeedsTarget(Game* game, const Actor& actor, std::int32_t index);
// The item at `index` (a party member's bag slot, a monster's drop entry) by
// its scope and target kind; an item for the opposing side goes to a random
// living opponent. -1 when there is no item at the index, else 0.
std::int32_t AiUseItem(Game* game, Actor& actor, std::int32_t index, Actor* target);
