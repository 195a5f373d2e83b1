#pragma once
// Whether an actor may step into a neighbouring cell, which way the path
// finder would take it toward the pointer, and the depth a depth cell gives
// its sprite. An actor walks on the map view's layer A when its sprite is on
// sprite layer 1, else on layer B.
#include <cstdint>

class Game;
struct Actor;
struct MapLayer;

// The actor's cell layer; null without a map view.
MapLayer* ActorCellLayer(Game* game, const Actor& actor);

// True when another actor of Game.actors whose sprite is on the same sprite
// layer overlaps `actor`'s footprint placed at (x, y). The list's cursor is
// restored.
bool IsTileTakenByActor(Game* game, const Actor& actor, std::int32_t x, std::int32_t y);
// True when the neighbour of direction d (0..7) is on the map, walkable in the
// actor's layer and not taken by another actor. Only the footprint's top-left
// cell is tested against the map.
bool CanActorStep(Game* game, const Actor& actor, std::int32_t d);
// The first step of a path from the actor's cell to the cell under the
// pointer, when the actor may take it; else -1 (also for an empty map and a
// start off the map). The goal is pulled onto the map.
std::int32_t FindActorNextStep(Game* game, const Actor& actor);
// On a depth cell of its layer the actor's sprite takes the cell's depth key
// and sorts by the cell ((row << 16) | column); elsewhere nothing changes.
void UpdateActorCellDepth(Game* game, Actor& actor);
