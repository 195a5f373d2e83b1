#pragma once
// Status icons: one small animated sprite per status over a battle actor,
// kept over it by FollowActorCallback. The four seals share one icon.
#include <array>
#include <cstdint>

class Game;
struct Actor;
struct Sprite;

// Status icons by index, as the actor's icon fields hold them.
enum StatusIcon : std::int32_t {
  STATUS_ICON_POISON = 0,
  STATUS_ICON_CONFUSION = 1,
  STATUS_ICON_UNRULY = 2,
  STATUS_ICON_STUN = 3,
  STATUS_ICON_ATTACK_SEAL = 4,
  STATUS_ICON_MAGIC_SEAL = 5,
  STATUS_ICON_ITEM_SEAL = 6,
  STATUS_ICON_ESCAPE_SEAL = 7,
};
inline constexpr std::int32_t STATUS_ICON_SPRITE_LAYER = 1;

// The actor's field that holds icon `icon`; null for an index outside 0..7.
Sprite** StatusIconField(Actor& actor, std::int32_t icon);
// The actor's five icon fields: poison, confusion, unruly, stun, the seals.
std::array<Sprite**, 5> StatusIconFields(Actor& actor);
// The draw list is deleting `sprite` (its script ended): an icon field that
// holds it lets go, so that no countdown or cure touches it afterwards.
void ForgetStatusIcon(Actor& actor, const Sprite* sprite);
// Creates the icon over the actor unless its icon field already holds one;
// indexes outside 0..7 do nothing.
void ShowStatusIcon(Game* game, Actor& actor, std::int32_t icon);
