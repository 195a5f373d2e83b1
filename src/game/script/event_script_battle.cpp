// The comparisons of a battle actor's HP and MP, for the battle's own
// scripts. Battle actors carry no Actor.id: the actor is found by its
// record's character id.
#include <cstdint>

#include "engine/script_vars.h"
#include "game/script/event_script_ops.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"

namespace {

constexpr int kHpComparisonVar = 5;
constexpr int kMpComparisonVar = 6;

// The first battle actor whose record has the id; the list's cursor is put
// back. Null outside a battle.
const CharacterRecord* FindBattleRecord(Game* game, std::int32_t id) {
  ActorList* list = game->battleActors;
  if (list == nullptr) {
    return nullptr;
  }
  Actor* const cursor = list->cursor;
  const CharacterRecord* found = nullptr;
  for (Actor* actor = ActorList_First(*list); actor != nullptr; actor = ActorList_Next(*list)) {
    if (actor->record != nullptr && actor->record->id == id) {
      found = actor->record;
      break;
    }
  }
  list->cursor = cursor;
  return found;
}

template <typename Field>
EventStep Compare(EventContext& context, int variable, Field field) {
  if (const CharacterRecord* record = FindBattleRecord(context.game, context.A(0))) {
    const std::int32_t value = field(*record);
    const std::int32_t against = context.A(1);
    g_ScriptVars[variable] = (value > against) - (value < against);
  }
  return EVENT_CONTINUE;
}

}  // namespace

EventStep EventOp_CompareHp(EventContext& context) {
  return Compare(context, kHpComparisonVar, [](const CharacterRecord& r) { return r.hp; });
}

EventStep EventOp_CompareMp(EventContext& context) {
  return Compare(context, kMpComparisonVar, [](const CharacterRecord& r) { return r.mp; });
}
