// The party and its members' records: joining and leaving, the leader's
// character, formation slots, HP and MP, and the fields scripts set. A
// member the operand does not name, a formation slot outside 0..5, a magic
// entry outside the record and a g_People row outside the table do nothing.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/script_vars.h"
#include "game/party/character_stats.h"
#include "game/script/event_script_ops.h"
#include "game/script/event_script_world.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"

namespace {

constexpr std::int32_t kFormationSlots = PARTY_SLOT_COUNT;
// Variable of EV_COMPARE_LEVEL's result.
constexpr int kLevelComparisonVar = 4;

int FirstEmptySlot(CharacterRecord* const* slots, int count) {
  for (int slot = 0; slot < count; ++slot) {
    if (slots[slot] == nullptr) {
      return slot;
    }
  }
  return -1;
}

int FindRosterSlot(Game* game, std::int32_t id) {
  for (int slot = 0; slot < ROSTER_SLOT_COUNT; ++slot) {
    if (game->roster[slot] != nullptr && game->roster[slot]->id == id) {
      return slot;
    }
  }
  return -1;
}

// The lowest formation slot no member but `joining` stands on.
std::int32_t FreeFormationSlot(Game* game, const CharacterRecord* joining) {
  bool used[kFormationSlots] = {};
  for (const CharacterRecord* member : game->party) {
    if (member != nullptr && member != joining && member->formationSlot >= 0 &&
        member->formationSlot < kFormationSlots) {
      used[member->formationSlot] = true;
    }
  }
  return static_cast<std::int32_t>(std::find(used, used + kFormationSlots, false) - used);
}

const CharacterRecord* LeaderRecord(Game* game) {
  return game->leader != nullptr ? game->leader->record : nullptr;
}

// The leader's level plus the offset, summed beyond int32 and held to it.
std::int32_t JoiningLevel(const CharacterRecord& leader, std::int32_t offset) {
  const std::int64_t level = std::int64_t{leader.level} + offset;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      level, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// A roster record moves into the first empty party slot, the very object;
// otherwise a copy of the character's template does. The joining operation
// then raises it to the leader's level plus `levelOffset` (without a leader
// it joins as it is).
void JoinParty(Game* game, std::int32_t id, const std::int32_t* levelOffset) {
  if (FindPartySlot(game, id) >= 0) {
    return;
  }
  const int slot = FirstEmptySlot(game->party, PARTY_SLOT_COUNT);
  if (slot < 0) {
    return;
  }
  CharacterRecord* record = nullptr;
  if (const int rosterSlot = FindRosterSlot(game, id); rosterSlot >= 0) {
    record = std::exchange(game->roster[rosterSlot], nullptr);
  } else if (id >= 1 && id <= PEOPLE_CAPACITY) {
    record = new CharacterRecord(g_People[static_cast<std::size_t>(id - 1)]);
  } else {
    return;
  }
  game->party[slot] = record;
  if (const CharacterRecord* leader = LeaderRecord(game); leader != nullptr && levelOffset) {
    RaiseCharacterLevel(*record, JoiningLevel(*leader, *levelOffset));
  }
  record->formationSlot = FreeFormationSlot(game, record);
}

// The member's record, handed to `set` when the operand names one.
template <typename Set>
EventStep SetMemberField(EventContext& context, Set set) {
  if (CharacterRecord* member = FindPartyMember(context.game, context.A(0))) {
    set(*member);
  }
  return EVENT_CONTINUE;
}

template <typename Change>
EventStep ChangeEveryMember(EventContext& context, Change change) {
  for (CharacterRecord* member : context.game->party) {
    change(member, context.A(0));
  }
  return EVENT_CONTINUE;
}

}  // namespace

EventStep EventOp_JoinParty(EventContext& context) {
  const std::int32_t offset = context.A(1);
  JoinParty(context.game, context.A(0), &offset);
  return EVENT_CONTINUE;
}

EventStep EventOp_JoinPartyKeepLevel(EventContext& context) {
  JoinParty(context.game, context.A(0), nullptr);
  return EVENT_CONTINUE;
}

// Every slot holding the character moves to the roster; with the roster full
// the member stays.
EventStep EventOp_LeaveParty(EventContext& context) {
  Game* game = context.game;
  for (CharacterRecord*& member : game->party) {
    if (member == nullptr || member->id != context.A(0)) {
      continue;
    }
    const int rosterSlot = FirstEmptySlot(game->roster, ROSTER_SLOT_COUNT);
    if (rosterSlot >= 0) {
      game->roster[rosterSlot] = std::exchange(member, nullptr);
    }
  }
  return EVENT_CONTINUE;
}

// The records of slot 0 and the member's slot change contents, the pointers
// stay; an empty slot 0 (its character left) takes the member's record
// itself. The leader then plays slot 0. Its action restarts from the new
// character's set: the plain re-aim of a repeated action would keep the old
// character's picture.
EventStep EventOp_MakeLeader(EventContext& context) {
  Game* game = context.game;
  const int slot = FindPartySlot(game, context.A(0));
  if (slot < 0) {
    return EVENT_CONTINUE;
  }
  if (game->party[0] == nullptr) {
    game->party[0] = std::exchange(game->party[slot], nullptr);
  } else if (slot != 0) {
    std::swap(*game->party[0], *game->party[slot]);
  }
  if (Actor* leader = game->leader) {
    leader->record = game->party[0];
    leader->id = game->party[0]->id;
    Actor_SetActionRaw(*leader, SceneVariant(), leader->action, nullptr);
  }
  return EVENT_CONTINUE;
}

// A member already on the slot stays; a member holding it takes the first
// one's old slot.
EventStep EventOp_SetFormation(EventContext& context) {
  Game* game = context.game;
  CharacterRecord* member = FindPartyMember(game, context.A(0));
  const std::int32_t target = context.A(1);
  if (member == nullptr || target < 0 || target >= kFormationSlots ||
      member->formationSlot == target) {
    return EVENT_CONTINUE;
  }
  for (CharacterRecord* other : game->party) {
    if (other != nullptr && other != member && other->formationSlot == target) {
      other->formationSlot = member->formationSlot;
      break;
    }
  }
  member->formationSlot = target;
  return EVENT_CONTINUE;
}

EventStep EventOp_SetCharacterId(EventContext& context) {
  return SetMemberField(context, [&](CharacterRecord& m) { m.id = context.A(1); });
}

EventStep EventOp_ChangeHp(EventContext& context) {
  ChangeCharacterHp(FindPartyMember(context.game, context.A(0)), context.A(1));
  return EVENT_CONTINUE;
}

EventStep EventOp_ChangeHpAll(EventContext& context) {
  return ChangeEveryMember(context, ChangeCharacterHp);
}

EventStep EventOp_ChangeMp(EventContext& context) {
  ChangeCharacterMp(FindPartyMember(context.game, context.A(0)), context.A(1));
  return EVENT_CONTINUE;
}

EventStep EventOp_ChangeMpAll(EventContext& context) {
  return ChangeEveryMember(context, ChangeCharacterMp);
}

EventStep EventOp_SetSpecialSkill(EventContext& context) {
  return SetMemberField(context, [&](CharacterRecord& m) { m.specialSkill = context.A(1); });
}

EventStep EventOp_SetMagic(EventContext& context) {
  const std::int32_t entry = context.A(1);
  if (entry < 0 || entry >= CHARACTER_MAGIC_COUNT) {
    return EVENT_CONTINUE;
  }
  return SetMemberField(context, [&](CharacterRecord& m) { m.magics[entry] = context.A(2); });
}

EventStep EventOp_SetBasicAttackMagic(EventContext& context) {
  return SetMemberField(context, [&](CharacterRecord& m) { m.basicAttackMagic = context.A(1); });
}

EventStep EventOp_SetMenuFrames(EventContext& context) {
  return SetMemberField(context, [&](CharacterRecord& m) {
    m.menuFrame = context.A(1);
    m.portraitFrame = context.A(2);
  });
}

EventStep EventOp_SetBattlePortrait(EventContext& context) {
  return SetMemberField(context, [&](CharacterRecord& m) { m.battlePortraitFrame = context.A(1); });
}

// -1, 0 or 1 as the leader's level is below, equal to or above a0; without a
// leader the variable stays.
EventStep EventOp_CompareLevel(EventContext& context) {
  if (const CharacterRecord* leader = LeaderRecord(context.game)) {
    const std::int32_t level = context.A(0);
    g_ScriptVars[kLevelComparisonVar] = (leader->level > level) - (leader->level < level);
  }
  return EVENT_CONTINUE;
}
