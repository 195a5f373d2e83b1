#pragma once
// Battle functions and statuses. Not built yet: no status icon shows.
#include <cstdint>

class Game;
struct Actor;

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

// Creates the icon over the actor unless its icon field already holds one.
void ShowStatusIcon(Game* game, Actor& actor, std::int32_t icon);
