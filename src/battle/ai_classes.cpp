/*
 * Sorts magics and items into the AI's effect classes 1..25 and searches an actor's known magics
 * and carried items for one of a class. For magics, a class maps through kMagicClasses to a
 * function kind and subtype, which is matched against the function row of the magic's effect. For
 * items, classes 2..12 and 25 test the sign of a stat or restore field, and the remaining classes
 * go through the effect row. MagicsOfClass filters the actor's magic list by level, MP, class and
 * pattern; both the knowledge test and the random pick build on it, so they see the same
 * candidates. Item searches scan the bag for side 0 and the drop entries otherwise.
 */
#include "battle/ai_classes.h"

#include <iterator>
#include <vector>

#include "battle/ai_opcodes.h"
#include "engine/random.h"
#include "game/spine/game.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"

namespace {

// Function kinds of the effects the classes name.
constexpr std::int32_t kKindLower = 3;
constexpr std::int32_t kKindAilment = 9;
constexpr std::int32_t kKindCure = 10;
constexpr std::int32_t kKindRaise = 11;
constexpr std::int32_t kKindDamage = 12;
constexpr std::int32_t kAnySubtype = -1;

struct FunctionClass {
  std::int32_t kind;
  std::int32_t subtype;  // kAnySubtype: every subtype
};

// The kind and subtype of each class 1..25, for magics.
constexpr FunctionClass kMagicClasses[] = {
    {kKindDamage, kAnySubtype},  // 1
    {kKindRaise, 13},
    {kKindRaise, 3},
    {kKindRaise, 4},
    {kKindRaise, 7},
    {kKindRaise, 6},
    {kKindRaise, 5},  // 2-7
    {kKindLower, 3},
    {kKindLower, 4},
    {kKindLower, 7},
    {kKindLower, 6},
    {kKindLower, 5},  // 8-12
    {kKindAilment, 12},
    {kKindAilment, 9},
    {kKindAilment, 8},
    {kKindAilment, 10},
    {kKindAilment, 11},  // 13-17
    {kKindCure, 17},
    {kKindCure, kAnySubtype},
    {kKindCure, 12},
    {kKindCure, 9},
    {kKindCure, 8},
    {kKindCure, 10},
    {kKindCure, 11},   // 18-24
    {kKindRaise, 14},  // 25
};
// The assert ties the table length to the last class number, so adding a class without its row
// fails to compile.
constexpr std::int32_t kClassCount = static_cast<std::int32_t>(std::size(kMagicClasses));
static_assert(kClassCount == AI_CLASS_MP_RECOVERY);

// Row index is class minus one: for example class 8 reads kMagicClasses[7], {kKindLower, 3}.
// Classes outside 1..25 give null.
const FunctionClass* ClassFunction(std::int32_t effectClass) {
  if (effectClass < 1 || effectClass > kClassCount) {
    return nullptr;
  }
  return &kMagicClasses[effectClass - 1];
}

bool FunctionMatches(const ToolFunctionRecord& function, const FunctionClass& wanted) {
  // With kAnySubtype only the kind must match: class 19, {kKindCure, kAnySubtype}, accepts every
  // cure function.
  return function.kind == wanted.kind &&
         (wanted.subtype == kAnySubtype || function.subtype == wanted.subtype);
}

// Whether an item is of a class named by a stat it changes; `byStat` false
// for the classes named by the item's effect row.
bool ItemStatMatches(const ItemRecord& item, std::int32_t effectClass, bool& byStat) {
  // Set first so every matching case reports a stat class; only the default clears it.
  byStat = true;
  switch (effectClass) {
    case AI_CLASS_HP_RECOVERY:
      // Classes 2 and 25 test the restore amounts for items, not the {kKindRaise, 13} and
      // {kKindRaise, 14} rows that magics of those classes use.
      return item.hpRestore > 0;
    case AI_CLASS_MP_RECOVERY:
      return item.mpRestore > 0;
    case AI_CLASS_ATTACK_UP:
      return item.attackBonus > 0;
    case AI_CLASS_DEFENCE_UP:
      return item.defenceBonus > 0;
    case AI_CLASS_AGILITY_UP:
      return item.agilityBonus > 0;
    case AI_CLASS_SPEED_UP:
      return item.speedBonus > 0;
    case AI_CLASS_MAGIC_UP:
      return item.magicBonus > 0;
    case AI_CLASS_ATTACK_DOWN:
      // Down classes need a negative bonus, so a zero bonus matches neither the up nor the down
      // class of its stat.
      return item.attackBonus < 0;
    case AI_CLASS_DEFENCE_DOWN:
      return item.defenceBonus < 0;
    case AI_CLASS_AGILITY_DOWN:
      return item.agilityBonus < 0;
    case AI_CLASS_SPEED_DOWN:
      return item.speedBonus < 0;
    case AI_CLASS_MAGIC_DOWN:
      return item.magicBonus < 0;
    default:
      byStat = false;
      return false;
  }
}

bool WithinMeans(const CharacterRecord& record, const MagicRecord& magic) {
  // Both limits are inclusive: a level 5 actor with 8 MP can use a required level 5, cost 8 magic.
  return magic.requiredLevel <= record.level && magic.mpCost <= record.mp;
}

std::vector<std::int32_t> MagicsOfClass(const Actor& actor, std::int32_t effectClass,
                                        std::int32_t pattern) {
  std::vector<std::int32_t> found;
  // A number listed twice is collected twice and so is twice as likely in AiPickMagicOfClass;
  // numbers FindMagic does not resolve are skipped.
  for (const std::int32_t number : actor.record->magics) {
    const MagicRecord* magic = FindMagic(number);
    if (magic != nullptr && WithinMeans(*actor.record, *magic) &&
        AiMagicHasClass(*magic, effectClass) &&
        (pattern == AI_ANY_PATTERN || pattern == magic->targetPattern)) {
      found.push_back(number);
    }
  }
  return found;
}

}  // namespace

bool AiMagicHasClass(const MagicRecord& magic, std::int32_t effectClass) {
  const FunctionClass* wanted = ClassFunction(effectClass);
  if (wanted == nullptr) {
    return true;  // any magic, whatever its effect
  }
  const ToolFunctionRecord* function = FindToolFunction(magic.effect);
  return function != nullptr && FunctionMatches(*function, *wanted);
}

bool AiItemHasClass(const ItemRecord& item, std::int32_t effectClass) {
  bool byStat = false;
  const bool statMatch = ItemStatMatches(item, effectClass, byStat);
  // A stat class is decided by the stat field alone, whatever effect row the item has.
  if (byStat) {
    return statMatch;
  }
  const FunctionClass* wanted = ClassFunction(effectClass);
  // Class 19 has a magic row but matches no item; a negative effect means the item has no function
  // row, so no lookup is made.
  if (wanted == nullptr || effectClass == AI_CLASS_ANY_CURE || item.effect < 0) {
    return false;
  }
  const ToolFunctionRecord* function = FindToolFunction(item.effect);
  return function != nullptr && FunctionMatches(*function, *wanted);
}

bool AiKnowsMagicOfClass(const Actor& actor, std::int32_t effectClass, std::int32_t pattern) {
  if (actor.record->magicSealed >= 1) {
    return false;
  }
  return !MagicsOfClass(actor, effectClass, pattern).empty();
}

std::int32_t AiPickMagicOfClass(const Actor& actor, std::int32_t effectClass, std::int32_t pattern,
                                std::int32_t variant) {
  const std::vector<std::int32_t> found = MagicsOfClass(actor, effectClass, pattern);
  // A nonzero variant returns before GameRand, so the random sequence does not advance.
  if (found.empty() || variant != 0) {
    return -1;
  }
  // With three candidates and GameRand() returning 7, 7 mod 3 = 1 picks the second.
  return found[static_cast<std::size_t>(GameRand()) % found.size()];
}

bool AiCanCastMagic(const Actor& actor, std::int32_t magic) {
  const CharacterRecord& record = *actor.record;
  if (record.magicSealed >= 1) {
    return false;
  }
  const MagicRecord* found = FindMagic(magic);
  // The table and the actor's level and MP are checked before the actor's list is scanned.
  if (found == nullptr || !WithinMeans(record, *found)) {
    return false;
  }
  for (const std::int32_t known : record.magics) {
    if (known == magic) {
      return true;
    }
  }
  return false;
}

bool AiHasItemOfClass(Game* game, const Actor& actor, std::int32_t effectClass) {
  // The item seal is tested before the search, so a sealed actor reports false without one.
  return actor.record->itemSealed < 1 && AiPickItemOfClass(game, actor, effectClass) >= 0;
}

std::int32_t AiPickItemOfClass(Game* game, const Actor& actor, std::int32_t effectClass) {
  const CharacterRecord& record = *actor.record;
  if (record.side == 0) {
    for (std::size_t i = 0; i < game->bag.size(); ++i) {
      const ItemRecord& slot = game->bag[i];
      // Bag slots need a count above 0 and the usable flag; drop entries need neither, as monsters
      // keep no counts.
      if (slot.count > 0 && slot.usable != 0 && AiItemHasClass(slot, effectClass)) {
        return static_cast<std::int32_t>(i);
      }
    }
    return -1;
  }
  for (std::int32_t entry = 0; entry < CHARACTER_DROP_ITEM_COUNT; ++entry) {
    const ItemRecord* item = FindItemRow(record.dropItems[entry]);
    if (item != nullptr && AiItemHasClass(*item, effectClass)) {
      return entry;
    }
  }
  return -1;
}
