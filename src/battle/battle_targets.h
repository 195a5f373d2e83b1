#pragma once
// Who an action reaches: the sides of a user, the rows and columns of the
// formation, and the target lists the launchers collect from the battle list
// (in list order, fallen actors included). Every walk goes by the list's links
// and leaves its cursor alone.
#include <array>
#include <cstdint>

#include "engine/sprite.h"

class Game;
struct Actor;

// Actor.side of the party and of the monsters.
inline constexpr std::int32_t BATTLE_SIDE_PARTY = 0;
inline constexpr std::int32_t BATTLE_SIDE_MONSTERS = 1;
// Slots 0..2 are the front row, 3..5 the back row.
inline constexpr std::int32_t BATTLE_ROW_SIZE = 3;

// The side the user's record is on, and the other one.
std::int32_t OwnSide(const Actor& user);
std::int32_t OpposingSide(const Actor& user);

bool IsFrontSlot(std::int32_t slot);
// s + 3 for a front slot, s - 3 for a back one.
std::int32_t ColumnPartnerSlot(std::int32_t slot);

// Up to a sprite's worth of actors, in the order they were added.
struct BattleTargets {
  std::array<Actor*, SPRITE_TARGET_COUNT> actors{};
  std::int32_t count = 0;
};

// Adds the actor unless the list is full.
void AddBattleTarget(BattleTargets& targets, Actor* actor);
// Every actor of `side`.
BattleTargets CollectSide(Game* game, std::int32_t side);
// The actors of `side` standing in the row of battle slot `slot`.
BattleTargets CollectRow(Game* game, std::int32_t side, std::int32_t slot);
// The target, then each actor of `side` in its column partner slot.
BattleTargets CollectColumn(Game* game, std::int32_t side, Actor* target);

// The sprite's twelve targets replaced by the list.
void SetSpriteTargets(Sprite& sprite, const BattleTargets& targets);
