#pragma once
// tables/: the data tables. Their record layouts (*_records.h, character_record),
// the checked table-file reader (table_file), the seventeen loaders and the
// globals they fill (table_loaders, game_tables), and the animation-script loader.
//
// Animation sets: how a character draws each of its actions.
#include <cstddef>
#include <cstdint>

#include "game/tables/record_text.h"

struct AniActionEntry {
  std::int32_t picture;  // text holding the picture file
  std::int32_t startFrame;
  std::int32_t framesPerDirection;
  // 0 or -1: one set of frames for all directions; otherwise direction d starts
  // at startFrame + d * framesPerDirection.
  std::int32_t directional;
  std::int32_t ticksPerFrame;
  std::int32_t script;  // animation script number, -1 none
  std::int32_t reserved24[2];
};
static_assert(sizeof(AniActionEntry) == 32);
static_assert(offsetof(AniActionEntry, picture) == 0);
static_assert(offsetof(AniActionEntry, startFrame) == 4);
static_assert(offsetof(AniActionEntry, framesPerDirection) == 8);
static_assert(offsetof(AniActionEntry, directional) == 12);
static_assert(offsetof(AniActionEntry, ticksPerFrame) == 16);
static_assert(offsetof(AniActionEntry, script) == 20);
static_assert(offsetof(AniActionEntry, reserved24) == 24);

inline constexpr int ANI_ACTION_COUNT = 56;

// One entry per action number.
struct AniSetRecord {
  AniActionEntry actions[ANI_ACTION_COUNT];
};
static_assert(sizeof(AniSetRecord) == 1792);
static_assert(offsetof(AniSetRecord, actions) == 0);
