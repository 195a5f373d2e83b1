#pragma once
// What a defeated monster leaves for the victory: its drops and, when
// recruiting is open, itself as a recruit.
#include <cstdint>

class Game;
struct Actor;

// Recruiting is possible only while this script variable is not 0.
inline constexpr int SCRIPT_VAR_RECRUITING = 14;
// Monster kind that can be recruited.
inline constexpr std::int32_t MONSTER_KIND_RECRUITABLE = 1;

// Notes the drops and the recruit of a monster that has just died; a full
// list takes no more.
void RecordDefeatedEnemy(Game* game, const Actor& monster);
