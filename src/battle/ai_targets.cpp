/*
 * Selects AI targets. Scan walks the battle list once, filling the shared scan lists and the
 * living and fallen script counters for one side. It then puts back the list's cursor, because the
 * walk moves it. CriterionOf maps a criterion code to a rule with either a record test or a member
 * pointer, and AiSelectTarget dispatches to a random pick, to self, or to PickBySlots over the
 * slot array. The row and column tests read the slot array left by the last scan, so they answer
 * only for that scan and belong after a selection.
 */
#include "battle/ai_targets.h"

#include "battle/actor_update.h"
#include "battle/ai_opcodes.h"
#include "battle/ai_state.h"
#include "engine/random.h"
#include "engine/script_vars.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"

namespace {

// Slots 0-2 form the front row and 3-5 the back row, and slot s has its column partner at s plus
// or minus 3. For example, slot 4 stands behind slot 1.
constexpr std::int32_t kRowSize = 3;

bool ValidSlot(std::int32_t slot) {
  return slot >= 0 && slot < BATTLE_SLOT_COUNT;
}

std::int32_t SlotOf(const Actor* actor) {
  // Gives -1 for a null actor or one without a record, which ValidSlot then rejects.
  return actor != nullptr && actor->record != nullptr ? actor->record->formationSlot : -1;
}

// A back-row actor with a living scanned actor in front of it.
bool IsShielded(const Actor& candidate) {
  const std::int32_t slot = SlotOf(&candidate);
  // Slot 4 is shielded when slot 1 holds a living scanned actor; front-row slots 0-2 never are.
  return ValidSlot(slot) && slot >= kRowSize && g_AiSlotTargets[slot - kRowSize] != nullptr;
}

void Scan(Game* game, const Actor& actor, std::int32_t side) {
  // Both counters are zeroed before the early return, so a missing list or record leaves zero
  // living and zero fallen.
  AiState_ClearScan();
  g_ScriptVars[SCRIPT_VAR_AI_LIVING] = 0;
  g_ScriptVars[SCRIPT_VAR_AI_FALLEN] = 0;
  ActorList* list = game->battleActors;
  if (list == nullptr || actor.record == nullptr) {
    return;
  }
  const std::int32_t ownSide = actor.record->side;
  // Any side value other than AI_SIDE_OWN scans side 1 when the actor is on side 0, and side 0
  // otherwise.
  const std::int32_t scanned = side == AI_SIDE_OWN ? ownSide : (ownSide == 0 ? 1 : 0);
  // ActorList_First and ActorList_Next move the list's own cursor, which the caller may be using
  // to walk the same list; it is saved here and restored after the loop.
  Actor* const cursor = list->cursor;
  for (Actor* a = ActorList_First(*list); a != nullptr; a = ActorList_Next(*list)) {
    if (a->record == nullptr || a->record->side != scanned) {
      continue;
    }
    // A side holds six actors; any more are not seen.
    if (a->record->hp < 1) {
      // The counter lives in the script variable itself, so it is both the next free index and the
      // count scripts read; once it reaches the slot count, further actors are neither stored nor
      // counted.
      std::int32_t& fallen = g_ScriptVars[SCRIPT_VAR_AI_FALLEN];
      if (fallen < BATTLE_SLOT_COUNT) {
        g_AiFallenTargets[static_cast<std::size_t>(fallen++)] = a;
      }
      continue;
    }
    std::int32_t& living = g_ScriptVars[SCRIPT_VAR_AI_LIVING];
    if (living < BATTLE_SLOT_COUNT) {
      g_AiLivingTargets[static_cast<std::size_t>(living++)] = a;
    }
    // If two living actors claim one slot, the later one in list order stays there.
    const std::int32_t slot = a->record->formationSlot;
    if (ValidSlot(slot)) {
      g_AiSlotTargets[static_cast<std::size_t>(slot)] = a;
    }
  }
  ActorList_SetCursor(*list, cursor);
}

Actor* PickRandom(const AiActorSlots& list, std::int32_t count) {
  if (count < 1) {
    return nullptr;
  }
  // The pick comes from the first count entries: with count 3 the index is GameRand() % 3, that is
  // 0, 1 or 2.
  return list[static_cast<std::size_t>(GameRand() % count)];
}

using Field = std::int32_t CharacterRecord::*;
using Test = bool (*)(const CharacterRecord&);

// kNone stands for unknown criteria; kFirst uses the test and kLowest/kHighest use the field.
enum class Rule { kNone, kRandomLiving, kRandomFallen, kSelf, kFirst, kLowest, kHighest };

struct Criterion {
  Rule rule = Rule::kNone;
  Test test = nullptr;
  Field field = nullptr;
};

// Both fallen codes map to the same rule. The half threshold uses integer division: maxHp 9 gives
// 4, so hp 3 matches and hp 4 does not.
Criterion CriterionOf(std::int32_t criterion) {
  switch (criterion) {
    case AI_PICK_RANDOM_LIVING:
      return {Rule::kRandomLiving};
    case AI_PICK_RANDOM_FALLEN:
    case AI_PICK_RANDOM_FALLEN_ALSO:
      return {Rule::kRandomFallen};
    case AI_PICK_SELF:
      return {Rule::kSelf};
    case AI_PICK_FIRST_BELOW_HALF_HP:
      return {Rule::kFirst, [](const CharacterRecord& r) { return r.hp < r.maxHp / 2; }};
    case AI_PICK_FIRST_BELOW_TENTH_HP:
      return {Rule::kFirst, [](const CharacterRecord& r) { return BattleIsWeak(r); }};
    case AI_PICK_FIRST_STUNNED:
      return {Rule::kFirst, [](const CharacterRecord& r) { return r.stunned != 0; }};
    case AI_PICK_FIRST_CONFUSED:
      return {Rule::kFirst, [](const CharacterRecord& r) { return r.confused != 0; }};
    case AI_PICK_FIRST_POISONED:
      return {Rule::kFirst, [](const CharacterRecord& r) { return r.poisoned != 0; }};
    case AI_PICK_FIRST_UNRULY:
      return {Rule::kFirst, [](const CharacterRecord& r) { return r.unruly != 0; }};
    case AI_PICK_FIRST_SEALED:
      return {Rule::kFirst, [](const CharacterRecord& r) {
                return r.attackSealed > 0 || r.magicSealed > 0 || r.itemSealed > 0 ||
                       r.escapeSealed > 0;
              }};
    case AI_PICK_FIRST_LOW_MP:
      return {Rule::kFirst,
              [](const CharacterRecord& r) { return r.maxMp > 0 && r.mp < r.maxMp / 3; }};
    case AI_PICK_LOWEST_HP:
      return {Rule::kLowest, nullptr, &CharacterRecord::hp};
    case AI_PICK_LOWEST_DEFENCE:
      return {Rule::kLowest, nullptr, &CharacterRecord::baseDefence};
    case AI_PICK_LOWEST_MAGIC:
      return {Rule::kLowest, nullptr, &CharacterRecord::baseMagic};
    case AI_PICK_LOWEST_ATTACK:
      return {Rule::kLowest, nullptr, &CharacterRecord::baseAttack};
    case AI_PICK_LOWEST_SPEED:
      return {Rule::kLowest, nullptr, &CharacterRecord::baseSpeed};
    case AI_PICK_LOWEST_AGILITY:
      return {Rule::kLowest, nullptr, &CharacterRecord::baseAgility};
    case AI_PICK_HIGHEST_DEFENCE:
      return {Rule::kHighest, nullptr, &CharacterRecord::baseDefence};
    case AI_PICK_HIGHEST_ATTACK:
      return {Rule::kHighest, nullptr, &CharacterRecord::baseAttack};
    case AI_PICK_HIGHEST_SPEED:
      return {Rule::kHighest, nullptr, &CharacterRecord::baseSpeed};
    case AI_PICK_HIGHEST_AGILITY:
      return {Rule::kHighest, nullptr, &CharacterRecord::baseAgility};
    case AI_PICK_HIGHEST_MAGIC:
      return {Rule::kHighest, nullptr, &CharacterRecord::baseMagic};
    default:
      return {};
  }
}

// The slot-ordered criteria: the first match, or the strictly lowest or
// highest value (ties keep the lower slot). Under the front-row rule shielded
// actors are never taken.
Actor* PickBySlots(const Criterion& criterion, bool frontRowRule) {
  Actor* best = nullptr;
  // Slots are visited from 0 upward, so kFirst returns the lowest matching slot.
  for (Actor* candidate : g_AiSlotTargets) {
    if (candidate == nullptr || (frontRowRule && IsShielded(*candidate))) {
      continue;
    }
    // Slot entries come only from actors Scan accepted with a record, so the record is non-null
    // here.
    const CharacterRecord& record = *candidate->record;
    switch (criterion.rule) {
      case Rule::kFirst:
        if (criterion.test(record)) {
          return candidate;
        }
        break;
      case Rule::kLowest:
        // The strict comparison keeps the earlier slot on a tie: hp 5 in slot 1 and hp 5 in slot 3
        // picks slot 1.
        if (best == nullptr || record.*criterion.field < best->record->*criterion.field) {
          best = candidate;
        }
        break;
      case Rule::kHighest:
        if (best == nullptr || record.*criterion.field > best->record->*criterion.field) {
          best = candidate;
        }
        break;
      default:
        // AiSelectTarget handles kNone, the random rules and kSelf before calling, so only the
        // three slot rules arrive here.
        return nullptr;
    }
  }
  return best;
}

}  // namespace

Actor* AiSelectTarget(Game* game, Actor& actor, std::int32_t side, std::int32_t criterion) {
  Scan(game, actor, side);
  // The front-row flag is a separate bit; the masked rest chooses the criterion.
  const bool frontRowRule = (criterion & AI_FRONT_ROW_RULE) != 0;
  const Criterion rule = CriterionOf(criterion & AI_CRITERION_MASK);
  switch (rule.rule) {
    case Rule::kNone:
      return nullptr;
    case Rule::kRandomLiving: {
      Actor* pick = PickRandom(g_AiLivingTargets, g_ScriptVars[SCRIPT_VAR_AI_LIVING]);
      if (pick != nullptr && frontRowRule && IsShielded(*pick)) {
        // A shielded random pick is swapped for the actor in front of it, which IsShielded has
        // just found non-null. For example, a pick in slot 5 yields slot 2's actor, who is never
        // shielded itself.
        return g_AiSlotTargets[static_cast<std::size_t>(SlotOf(pick) - kRowSize)];
      }
      return pick;
    }
    case Rule::kRandomFallen:
      // Fallen picks ignore the front-row rule.
      return PickRandom(g_AiFallenTargets, g_ScriptVars[SCRIPT_VAR_AI_FALLEN]);
    case Rule::kSelf:
      // Self ignores the scanned side and the scan lists.
      return &actor;
    default:
      return PickBySlots(rule, frontRowRule);
  }
}

bool AiRowHasSeveral(const Actor* target) {
  const std::int32_t slot = SlotOf(target);
  if (!ValidSlot(slot)) {
    return false;
  }
  // Slot 4 counts slots 3-5, and slot 1 counts slots 0-2.
  const std::int32_t rowStart = slot < kRowSize ? 0 : kRowSize;
  int held = 0;
  for (std::int32_t s = rowStart; s < rowStart + kRowSize; ++s) {
    held += g_AiSlotTargets[static_cast<std::size_t>(s)] != nullptr ? 1 : 0;
  }
  return held >= 2;
}

bool AiHasColumnPartner(const Actor* target) {
  const std::int32_t slot = SlotOf(target);
  if (!ValidSlot(slot)) {
    return false;
  }
  // Slot 1's partner is slot 4, and slot 5's partner is slot 2.
  const std::int32_t partner = slot < kRowSize ? slot + kRowSize : slot - kRowSize;
  return g_AiSlotTargets[static_cast<std::size_t>(partner)] != nullptr;
}

bool AiTargetIsExposed(const Actor* target) {
  const std::int32_t slot = SlotOf(target);
  if (!ValidSlot(slot)) {
    return false;
  }
  // A back-row target is exposed when the slot in front of it was empty in the last scan.
  return slot < kRowSize || g_AiSlotTargets[static_cast<std::size_t>(slot - kRowSize)] == nullptr;
}
