#pragma once
// The game object's event-script banks.
#include <cstdint>

struct ScriptBank;

struct GameScriptFields {
  ScriptBank* sceneScript = nullptr;
  ScriptBank* menuScript = nullptr;
  ScriptBank* battleScript = nullptr;
  // A script holds and is resumed once per frame.
  std::uint8_t scriptWaiting = 0;
};
