#pragma once
// The level a monster enters a battle with, and the gains it brings.
#include <cstdint>

struct Actor;

// Levels the actor's record copy: baseLevel, moved by up to `spread` either
// way (two random draws, only when spread > 0), held to 1..maxLevel; then the
// gain rows class x 100 + 0 .. level - 1 of the whole gain table (a level
// above 100 reading on into the next class) are added to its maxima and to
// both its base and effective stats (rows outside the table add nothing),
// and it starts with full HP and MP.
void SetMonsterLevel(Actor& actor, std::int32_t baseLevel, std::int32_t spread,
                     std::int32_t maxLevel);
