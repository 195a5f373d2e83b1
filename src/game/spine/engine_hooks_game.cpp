/*
 * Connects the engine's hook table to game code. Small adapters translate the engine's calls into
 * the game's globals, tables and actor fields, and InstallGameEngineHooks resets the table before
 * assigning them all.
 */
#include "game/spine/engine_hooks_game.h"

#include "engine/engine_hooks.h"
#include "game/sound/sound_channels.h"
#include "game/spine/game.h"
#include "game/spine/game_frame.h"
#include "game/spine/game_messages.h"
#include "game/world/actor.h"
#include "game/world/field.h"
#include "game/world/game_battle_actor.h"

namespace {

void SetFrameTime(std::int32_t milliseconds) {
  g_FrameTimeMs = milliseconds;
}

bool LightRowOf(std::int32_t row, std::int32_t& r, std::int32_t& g, std::int32_t& b) {
  // A row outside the light table leaves r, g and b untouched and returns false.
  if (row < 0 || row >= LIGHT_TABLE_ROWS) {
    return false;
  }
  const LightRow& light = g_LightTable[static_cast<std::size_t>(row)];
  r = light.r;
  g = light.g;
  b = light.b;
  return true;
}

bool DebugInfoOn() {
  return g_DebugInfo != 0;
}

bool InBattle(const Actor* actor) {
  // False whenever no game object exists.
  return g_Game != nullptr && IsBattleActor(g_Game, actor);
}

IntStack* EventsOf(Actor* actor) {
  return &actor->events;
}

Sprite* SpriteOf(Actor* actor) {
  return actor->sprite;
}

// Waves the engine plays never loop.
void PlayWaveOnce(std::int32_t channel, std::int32_t wave) {
  PlayWaveOnChannel(channel, wave, false);
}

}  // namespace

void InstallGameEngineHooks() {
  // Reset first, so any hook not assigned below holds what EngineHooks_Reset gives it rather than
  // an earlier value.
  EngineHooks_Reset();
  g_EngineHooks.spawnDrawListSprite = SpawnDrawListSprite;
  g_EngineHooks.setFrameTime = SetFrameTime;
  g_EngineHooks.lightRow = LightRowOf;
  g_EngineHooks.debugInfo = DebugInfoOn;
  g_EngineHooks.isActorAlive = Actor_IsAlive;
  g_EngineHooks.isBattleActor = InBattle;
  g_EngineHooks.actorEvents = EventsOf;
  g_EngineHooks.actorSprite = SpriteOf;
  g_EngineHooks.actorSerial = Actor_LiveSerial;
  g_EngineHooks.playWave = PlayWaveOnce;
}
