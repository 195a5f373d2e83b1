#pragma once
// The one seam through which the engine reaches the game: the animation
// interpreter spawns sprites into the game's draw list, plays sounds, lights
// its draws by the game's light table and sends battle events to actors. The
// game fills the table at start-up; until then (and in the engine's own
// tests) the defaults stand: no draw list, no sound, no light table, no
// actors and no battle.
#include <cstdint>

struct Actor;
struct IntStack;
struct Sprite;

struct EngineHooks {
  // Appends a sprite to the game's draw list; null when there is none.
  Sprite* (*spawnDrawListSprite)();
  // Loads sound `wave` into sound channel `channel` (0..7) and plays it once.
  void (*playWave)(std::int32_t channel, std::int32_t wave);
  // Writes the game's frame period in milliseconds.
  void (*setFrameTime)(std::int32_t milliseconds);
  // Light factors (0..128) of a row of the light table; false when there is
  // no such row.
  bool (*lightRow)(std::int32_t row, std::int32_t& r, std::int32_t& g, std::int32_t& b);
  // The developers' debug-information switch.
  bool (*debugInfo)();
  // Whether an actor still exists: sprites keep plain pointers to their owner
  // and targets, which may have been removed since.
  bool (*isActorAlive)(const Actor* actor);
  // Whether an actor is in the battle's actor list.
  bool (*isBattleActor)(const Actor* actor);
  // The actor's battle-event stack and its sprite (only asked of live actors).
  IntStack* (*actorEvents)(Actor* actor);
  Sprite* (*actorSprite)(Actor* actor);
  // The number of the construction of the actor that lives at the address
  // (never reused, so a new actor built where a removed one lived has another
  // one); 0 when none lives there. The address is not read.
  std::uint64_t (*actorSerial)(const Actor* actor);
};

extern EngineHooks g_EngineHooks;

// Back to the engine's defaults.
void EngineHooks_Reset();
