#pragma once
// world/: the map and what moves on it. Map cells and layers (map_cell), path
// finding (path_finder, path_node, marker_grid, path_report), directions, actors,
// field play (field, field_merchant, field_pictures) and the light passes.
//
// A character on the map or in a battle. Only what the animation scripts
// reach is here so far: the actor's sprite and its battle-event stack, and
// whether an actor still exists (sprites keep plain pointers to their owner
// and targets, which may have been removed since).
#include <cstdint>

#include "engine/int_stack.h"

struct Sprite;

struct Actor {
  std::int32_t id = 0;
  IntStack events;           // pending battle events, last in first out
  Sprite* sprite = nullptr;  // owned by the draw list
};

// An empty event stack, no sprite; the actor counts as alive until destructed.
void Actor_Construct(Actor& actor);
// Frees the pending events; the sprite stays in its draw list.
void Actor_Destruct(Actor& actor);
// True from Actor_Construct until Actor_Destruct.
bool Actor_IsAlive(const Actor* actor);

// Appends a new sprite to Game.drawList and returns it, leaving the list's
// cursor where it was; null without a game or draw list.
Sprite* SpawnDrawListSprite();
