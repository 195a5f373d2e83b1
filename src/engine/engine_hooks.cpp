/*
 * Supplies the engine's hook table with do-nothing defaults and can put them back. Each default
 * returns null, false or 0, so engine code may call any hook without checking it first.
 */
#include "engine/engine_hooks.h"

namespace {

Sprite* NoDrawList() {
  return nullptr;
}
void NoSound(std::int32_t, std::int32_t) {}
void NoFrameTime(std::int32_t) {}
bool NoLightTable(std::int32_t, std::int32_t&, std::int32_t&, std::int32_t&) {
  return false;
}
bool DebugInfoOff() {
  return false;
}
bool NoActors(const Actor*) {
  return false;
}
IntStack* NoEvents(Actor*) {
  return nullptr;
}
Sprite* NoSprite(Actor*) {
  return nullptr;
}
std::uint64_t NoSerial(const Actor*) {
  return 0;
}

// The order follows EngineHooks' fields: NoActors fills both isActorAlive and isBattleActor.
constexpr EngineHooks kDefaultHooks{NoDrawList, NoSound,  NoFrameTime, NoLightTable, DebugInfoOff,
                                    NoActors,   NoActors, NoEvents,    NoSprite,     NoSerial};

}  // namespace

EngineHooks g_EngineHooks = kDefaultHooks;

void EngineHooks_Reset() {
  g_EngineHooks = kDefaultHooks;
}
