#include "engine/sprite_handle.h"

#include <unordered_map>

#include "engine/engine_hooks.h"
#include "engine/sprite.h"

namespace {

std::unordered_map<std::int32_t, Sprite*>& Registry() {
  static std::unordered_map<std::int32_t, Sprite*> registry;
  return registry;
}

// A sender's owner as it was at the send: the address with the number of
// its construction, so that an actor built later at the same address is not
// taken for it.
struct KeptOwner {
  Actor* actor = nullptr;
  std::uint64_t serial = 0;
};

std::unordered_map<std::int32_t, KeptOwner>& SenderOwners() {
  static std::unordered_map<std::int32_t, KeptOwner> owners;
  return owners;
}

std::int32_t g_LastHandle = 0;

}  // namespace

std::int32_t SpriteHandle_Of(Sprite& sprite) {
  if (sprite.handle == 0) {
    // Handles are not reused until the counter has gone round, so a stale
    // one resolves to nothing rather than to a newer sprite.
    do {
      g_LastHandle = g_LastHandle == INT32_MAX ? 1 : g_LastHandle + 1;
    } while (Registry().contains(g_LastHandle));
    // A number used again names the new sprite's sends only.
    SenderOwners().erase(g_LastHandle);
    sprite.handle = g_LastHandle;
    Registry()[sprite.handle] = &sprite;
  }
  return sprite.handle;
}

Sprite* SpriteHandle_Resolve(std::int32_t handle) {
  const auto found = Registry().find(handle);
  return found == Registry().end() ? nullptr : found->second;
}

void SpriteHandle_Forget(Sprite& sprite) {
  if (sprite.handle != 0) {
    Registry().erase(sprite.handle);
    sprite.handle = 0;
  }
}

void SpriteHandles_Reset() {
  for (auto& [handle, sprite] : Registry()) {
    sprite->handle = 0;
  }
  Registry().clear();
  SenderOwners().clear();
  g_LastHandle = 0;
}

std::int32_t SpriteHandle_OfSender(Sprite& sprite) {
  const std::int32_t handle = SpriteHandle_Of(sprite);
  const std::uint64_t serial =
      sprite.owner != nullptr ? g_EngineHooks.actorSerial(sprite.owner) : 0;
  SenderOwners()[handle] = KeptOwner{serial != 0 ? sprite.owner : nullptr, serial};
  return handle;
}

Actor* SpriteHandle_SenderOwner(std::int32_t handle) {
  const auto found = SenderOwners().find(handle);
  if (found == SenderOwners().end() || found->second.serial == 0) {
    return nullptr;
  }
  const KeptOwner& kept = found->second;
  return g_EngineHooks.actorSerial(kept.actor) == kept.serial ? kept.actor : nullptr;
}

void SpriteHandle_ForgetSenders() {
  SenderOwners().clear();
}
