#include "battle/battle_defeated_enemy.h"

#include <algorithm>

#include "battle/battle_globals.h"
#include "engine/script_vars.h"
#include "game/tables/character_record.h"
#include "game/world/actor.h"

namespace {

void NoteInFirstEmpty(std::array<std::int32_t, BATTLE_REWARD_LIST_SIZE>& list, std::int32_t entry) {
  const auto empty = std::find(list.begin(), list.end(), -1);
  if (empty != list.end()) {
    *empty = entry;
  }
}

}  // namespace

void RecordDefeatedEnemy(Game*, const Actor& monster) {
  const CharacterRecord& record = *monster.record;
  for (const std::int32_t drop : record.dropItems) {
    if (drop >= 0) {
      NoteInFirstEmpty(g_DropList, drop);
    }
  }
  if (g_ScriptVars[SCRIPT_VAR_RECRUITING] != 0 && record.monsterKind == MONSTER_KIND_RECRUITABLE) {
    // The level in the high half, the monster's id in the low half.
    const auto entry = static_cast<std::int32_t>(static_cast<std::uint32_t>(record.level) * 65536U +
                                                 static_cast<std::uint32_t>(record.id));
    NoteInFirstEmpty(g_RecruitList, entry);
  }
}
