/*
 * Looks up party members and scene actors by id, and reads the current scene's variant, for the
 * world operations. Party lookups scan the fixed slots in order. Actor lookups walk the singly
 * linked list from Game.actors->head through each actor's next, so FindSceneActor followed by
 * repeated FindNextSceneActor visits every actor with one id.
 */
#include "game/script/event_script_world.h"

#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"
#include "game/world/scene.h"

namespace {

// Returns `from` itself when it already has the id, and null once the list ends.
Actor* FirstWithId(Actor* from, std::int32_t id) {
  while (from != nullptr && from->id != id) {
    from = from->next;
  }
  return from;
}

}  // namespace

int FindPartySlot(Game* game, std::int32_t id) {
  for (int slot = 0; slot < PARTY_SLOT_COUNT; ++slot) {
    if (game->party[slot] != nullptr && game->party[slot]->id == id) {
      return slot;
    }
  }
  return -1;
}

CharacterRecord* FindPartyMember(Game* game, std::int32_t id) {
  const int slot = FindPartySlot(game, id);
  return slot < 0 ? nullptr : game->party[slot];
}

Actor* FindSceneActor(Game* game, std::int32_t id) {
  return game->actors == nullptr ? nullptr : FirstWithId(game->actors->head, id);
}

Actor* FindNextSceneActor(Actor* actor) {
  return FirstWithId(actor->next, actor->id);
}

std::int32_t SceneVariant() {
  if (g_CurrentScene < 0 || g_CurrentScene >= SCENE_TABLE_CAPACITY) {
    return 0;
  }
  return g_SceneTable[static_cast<std::size_t>(g_CurrentScene)].outdoor;
}
