#include "game/world/actor.h"

#include <unordered_set>

#include "engine/sprite_list.h"
#include "game/spine/game.h"

namespace {

std::unordered_set<const Actor*>& LiveActors() {
  static std::unordered_set<const Actor*> live;
  return live;
}

}  // namespace

void Actor_Construct(Actor& actor) {
  actor = Actor{};
  IntStack_Construct(actor.events);
  LiveActors().insert(&actor);
}

void Actor_Destruct(Actor& actor) {
  IntStack_Clear(actor.events);
  LiveActors().erase(&actor);
}

bool Actor_IsAlive(const Actor* actor) {
  return LiveActors().contains(actor);
}

Sprite* SpawnDrawListSprite() {
  if (g_Game == nullptr || g_Game->drawList == nullptr) {
    return nullptr;
  }
  SpriteList& list = *g_Game->drawList;
  Sprite* cursor = list.cursor;
  Sprite* sprite = SpriteList_Append(list);
  SpriteList_SetCursor(list, cursor);
  return sprite;
}
