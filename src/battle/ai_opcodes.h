#pragma once
// The AI-script opcodes with the number of operands each reads, the target
// criteria of the selections and the effect classes of the magic and item
// tests. The interpreter steps over the count stored in the script, never this
// one; the data kit's script builder writes these counts. Header only: the
// data kit uses it without linking the battle.
#include <cstdint>

// The text naming the bank that every confused actor runs.
inline constexpr std::int32_t AI_CONFUSION_BANK_TEXT = 4156;

enum AiOpcode : std::int32_t {
  AI_SELECT_TARGET = 400,
  AI_SELECT_REACHABLE_TARGET = 401,
  AI_BRANCH_ON_COUNT = 402,
  AI_IF_KNOWS_MAGIC_CLASS = 403,
  AI_ATTACK = 404,
  AI_CAST_MAGIC_CLASS = 405,
  AI_IF_RANDOM = 406,
  AI_IF_TARGET_EXPOSED = 407,
  AI_IF_COLUMN_PARTNER = 408,
  AI_IF_ROW_SEVERAL = 409,
  AI_IF_COLUMN_AND_ROW = 410,
  AI_IF_TURN_CYCLE = 411,
  AI_IF_HAS_ITEM_CLASS = 412,
  AI_USE_ITEM_CLASS = 413,
  AI_PASS = 414,
  AI_CAST_MAGIC = 415,
  AI_IF_CAN_CAST = 416,
};

inline constexpr std::int32_t FIRST_AI_OPCODE = AI_SELECT_TARGET;
inline constexpr std::int32_t LAST_AI_OPCODE = AI_IF_CAN_CAST;

namespace ai_opcodes_detail {

inline constexpr std::int32_t OPERANDS[LAST_AI_OPCODE - FIRST_AI_OPCODE + 1] = {
    3, 3, 4, 3, 0, 3, 2, 1, 1, 1,  // 400-409
    1, 3, 3, 3, 0, 1, 2,           // 410-416
};

}  // namespace ai_opcodes_detail

// The operands of the operation, or -1 for a number outside 400..416.
constexpr std::int32_t AiOperandCount(std::int32_t opcode) {
  if (opcode < FIRST_AI_OPCODE || opcode > LAST_AI_OPCODE) {
    return -1;
  }
  return ai_opcodes_detail::OPERANDS[opcode - FIRST_AI_OPCODE];
}

static_assert(AiOperandCount(AI_BRANCH_ON_COUNT) == 4);
static_assert(AiOperandCount(AI_ATTACK) == 0 && AiOperandCount(AI_PASS) == 0);
static_assert(AiOperandCount(AI_CAST_MAGIC) == 1 && AiOperandCount(AI_IF_CAN_CAST) == 2);
static_assert(AiOperandCount(399) == -1 && AiOperandCount(417) == -1);

// Operand a0 of the selections: the acting actor's own side, or (any other
// value) the opposing one.
inline constexpr std::int32_t AI_SIDE_OWN = 0;
inline constexpr std::int32_t AI_SIDE_OPPOSING = 1;

// Operand a1 of the selections: a criterion in the low 31 bits, and in bit 31
// the front-row rule (a back-row actor behind a living front-row one is
// shielded).
inline constexpr std::int32_t AI_FRONT_ROW_RULE = static_cast<std::int32_t>(0x80000000U);
inline constexpr std::int32_t AI_CRITERION_MASK = 0x7FFFFFFF;

enum AiTargetCriterion : std::int32_t {
  AI_PICK_RANDOM_LIVING = 0,
  AI_PICK_FIRST_BELOW_HALF_HP = 1,
  AI_PICK_RANDOM_FALLEN = 2,
  AI_PICK_LOWEST_HP = 3,
  AI_PICK_LOWEST_DEFENCE = 4,
  AI_PICK_RANDOM_FALLEN_ALSO = 5,
  AI_PICK_FIRST_BELOW_TENTH_HP = 6,
  AI_PICK_FIRST_STUNNED = 7,
  AI_PICK_FIRST_CONFUSED = 8,
  AI_PICK_FIRST_POISONED = 9,
  AI_PICK_FIRST_UNRULY = 10,
  AI_PICK_FIRST_SEALED = 11,
  AI_PICK_SELF = 12,
  AI_PICK_FIRST_LOW_MP = 13,
  AI_PICK_HIGHEST_DEFENCE = 14,
  AI_PICK_HIGHEST_ATTACK = 15,
  AI_PICK_HIGHEST_SPEED = 16,
  AI_PICK_HIGHEST_AGILITY = 17,
  AI_PICK_HIGHEST_MAGIC = 18,
  AI_PICK_LOWEST_MAGIC = 19,
  AI_PICK_LOWEST_ATTACK = 20,
  AI_PICK_LOWEST_SPEED = 21,
  AI_PICK_LOWEST_AGILITY = 22,
  AI_CRITERION_COUNT = 23,
};

// Operand a0 of the magic and item tests; any other number is "any magic" and
// matches no item.
enum AiEffectClass : std::int32_t {
  AI_CLASS_DAMAGE = 1,
  AI_CLASS_HP_RECOVERY = 2,
  AI_CLASS_ATTACK_UP = 3,
  AI_CLASS_DEFENCE_UP = 4,
  AI_CLASS_AGILITY_UP = 5,
  AI_CLASS_SPEED_UP = 6,
  AI_CLASS_MAGIC_UP = 7,
  AI_CLASS_ATTACK_DOWN = 8,
  AI_CLASS_DEFENCE_DOWN = 9,
  AI_CLASS_AGILITY_DOWN = 10,
  AI_CLASS_SPEED_DOWN = 11,
  AI_CLASS_MAGIC_DOWN = 12,
  AI_CLASS_STUN = 13,
  AI_CLASS_CONFUSION = 14,
  AI_CLASS_POISON = 15,
  AI_CLASS_UNRULINESS = 16,
  AI_CLASS_AILMENT_11 = 17,
  AI_CLASS_REVIVAL = 18,
  AI_CLASS_ANY_CURE = 19,
  AI_CLASS_STUN_CURE = 20,
  AI_CLASS_CONFUSION_CURE = 21,
  AI_CLASS_POISON_CURE = 22,
  AI_CLASS_UNRULINESS_CURE = 23,
  AI_CLASS_SEAL_CURE = 24,
  AI_CLASS_MP_RECOVERY = 25,
};

// The pattern operand of the magic tests that accepts every target pattern.
inline constexpr std::int32_t AI_ANY_PATTERN = -1;
