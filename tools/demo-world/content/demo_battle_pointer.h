#pragma once
// The battle's own pointers in the demo's cursor picture (picture 1): a thin
// white crosshair while nothing is aimed at (shape 16), and, while a chosen
// command hovers a target it can take, a marker around that target's spot in
// the command's colour: red brackets closing on a monster for an attack or a
// magic (17), a green ring with a cross on a member for a magic (18), orange
// brackets around a pouch on a monster for an item (19) and blue ones around
// a pouch with a cross on a member for an item (20). Each is larger than the
// field's pointers, centred on the pointer and moving, so that aiming reads
// at a glance.
#include <cstdint>

#include "datakit/picture_writer.h"

namespace datakit {

inline constexpr std::int32_t DEMO_BATTLE_POINTER_FIRST_SHAPE = 16;
inline constexpr std::int32_t DEMO_BATTLE_POINTER_LAST_SHAPE = 20;
inline constexpr std::int32_t DEMO_BATTLE_POINTER_SIDE = 32;

bool IsDemoBattlePointerShape(std::int32_t shape);

// Frame `f` of the `count` frames of battle shape `shape` (16..20), its hot
// spot in its middle.
PictureFrame DemoBattlePointerFrame(std::int32_t shape, int f, int count);

}  // namespace datakit
