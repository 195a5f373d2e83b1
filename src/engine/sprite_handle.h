#pragma once
// Weak handles to sprites: a number that names a sprite while it exists and
// names nothing once it has been deleted. Battle events carry their sender as
// such a number on an actor's int32 event stack, and the sender is often an
// effect sprite that the draw list deletes before the event is read.
#include <cstdint>

struct Sprite;

// The sprite's handle (given on first use; never 0).
std::int32_t SpriteHandle_Of(Sprite& sprite);
// The sprite a handle names, or null when it has been deleted or never was.
Sprite* SpriteHandle_Resolve(std::int32_t handle);
// Called when a sprite is deleted.
void SpriteHandle_Forget(Sprite& sprite);
// Forgets every handle (tests).
void SpriteHandles_Reset();
