/*
 * Writes a defeated monster's drops, then its recruit entry when recruiting is open, into the
 * shared victory lists.
 */
#include "battle/battle_defeated_enemy.h"

#include <algorithm>

#include "battle/battle_globals.h"
#include "battle/battle_recruits.h"
#include "engine/script_vars.h"
#include "game/tables/character_record.h"
#include "game/world/actor.h"

namespace {

// -1 marks a free slot, as ResetCounts sets at battle start; the entry goes to the first free slot
// and is lost when none is left.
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
    NoteInFirstEmpty(g_RecruitList, MakeRecruitEntry(record.level, record.id));
  }
}
