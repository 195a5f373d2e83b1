#pragma once
// Weak handles to sprites: a number that names a sprite while it exists and
// names nothing once it has been deleted. Battle events carry their sender as
// such a number on an actor's int32 event stack, and the sender is often an
// effect sprite that the draw list deletes before the event is read.
#include <cstdint>

struct Actor;
struct Sprite;

// The sprite's handle (given on first use; never 0).
std::int32_t SpriteHandle_Of(Sprite& sprite);
// The sprite a handle names, or null when it has been deleted or never was.
Sprite* SpriteHandle_Resolve(std::int32_t handle);
// Called when a sprite is deleted.
void SpriteHandle_Forget(Sprite& sprite);
// Forgets every handle and every kept sender (tests).
void SpriteHandles_Reset();

// The handle of a sprite that sends a battle event, keeping its Sprite.owner
// with it: the sender is often gone by the time the event is read, its
// attacker not.
std::int32_t SpriteHandle_OfSender(Sprite& sprite);
// The owner kept at the last send under this handle, whether or not the
// sprite still exists, while that very actor lives (judged by its
// construction's number through the engine hooks, not by its address); null
// once it has been destructed, even when another actor now lives at its
// address, and for a handle never sent with or sent without a live owner.
Actor* SpriteHandle_SenderOwner(std::int32_t handle);
// Forgets every kept sender (the battle has ended).
void SpriteHandle_ForgetSenders();
