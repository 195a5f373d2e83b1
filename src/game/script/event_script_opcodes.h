#pragma once
// The event-script opcodes and the number of operands each operation reads.
// The interpreter steps over the count stored in the script, never this one;
// the data kit's script builder writes these counts, so the scripts it makes
// always match their operations. Header only: the data kit uses it without
// linking the game.
#include <cstdint>

enum EventOpcode : std::int32_t {
  EV_SAY = 1,
  EV_ADD_ACTOR = 2,
  EV_SET_LEADER_SPEED = 3,
  EV_GIVE_ITEMS = 4,
  EV_PLAY_MUSIC = 5,
  EV_STOP_MUSIC = 6,
  EV_SET_EVENT_OBJECT = 7,
  EV_SAY_CHOICE = 10,
  EV_CHANGE_SCENE = 11,
  EV_LEAVE_PARTY = 12,
  EV_JOIN_PARTY = 13,
  EV_REMOVE_ACTOR = 14,
  EV_SET_VAR = 15,
  EV_SET_ACTOR_DIRECTION = 16,
  EV_WAIT_VAR = 17,
  EV_WAIT_ACTOR_STOPPED = 18,
  EV_SET_ACTOR_SCHEDULE_OFF = 19,
  EV_MOVE_ACTOR = 20,
  EV_IF_VAR_EQUAL = 21,
  EV_SET_ACTOR_ACTION = 22,
  EV_ADD_SPRITE = 23,
  EV_REMOVE_SPRITE = 24,
  EV_SAY_RIGHT_CLICK = 25,
  EV_SET_CHARACTER_ANIM_SET = 26,
  EV_BATTLE = 27,
  EV_SET_ACTOR_TILE = 28,
  EV_CHANGE_HP = 29,
  EV_CHANGE_HP_ALL = 30,
  EV_CHANGE_MP = 31,
  EV_CHANGE_MP_ALL = 32,
  EV_CHANGE_MONEY = 33,
  EV_SET_CLOCK = 34,
  EV_SET_CLOCK_RUNNING = 35,
  EV_GET_ITEM_COUNT = 36,
  EV_REMOVE_ITEM = 37,
  EV_SET_SPECIAL_SKILL = 38,
  EV_CENTER_CAMERA = 39,
  EV_SET_FOCUS_ACTOR = 40,
  EV_SCROLL_CAMERA = 41,
  EV_PLAY_WAVE = 42,
  EV_STOP_WAVE = 43,
  EV_SHAKE_SCREEN = 44,
  EV_SHOW_ACTOR_LABEL = 45,
  EV_HIDE_ACTOR_LABEL = 46,
  EV_PICTURE_SHOW = 47,
  EV_MAKE_LEADER = 48,
  EV_COMPARE_LEVEL = 49,
  EV_SET_ESCAPE_ALLOWED = 50,
  EV_COMPARE_HP = 51,
  EV_COMPARE_MP = 52,
  EV_SET_MAGIC = 53,
  EV_SET_BASIC_ATTACK_MAGIC = 54,
  EV_IF_ACTOR_MOVING = 55,
  EV_IF_ACTOR_AT = 56,
  EV_IF_VAR_GREATER = 57,
  EV_IF_VAR_LESS = 58,
  EV_SET_TEXT_FILE = 59,
  EV_IF_MONEY_LESS = 60,
  EV_SET_LOADING_PICTURE = 61,
  EV_SET_MENU_FRAMES = 62,
  EV_SET_BATTLE_PORTRAIT = 63,
  EV_JOIN_PARTY_KEEP_LEVEL = 64,
  EV_SET_FORMATION = 65,
  EV_SET_CHARACTER_ID = 66,
  EV_SHOW_TEXT_POPUP = 67,
  EV_NEXT_SERIAL = 68,
  EV_RETURN_TO_TITLE = 69,
  EV_NEW_SPRITE_WIDGET = 900,
  EV_NEW_BUTTON = 901,
  EV_OPEN_SHOP = 902,
  EV_NEW_TOGGLE = 903,
  EV_NEW_LABEL = 904,
  EV_NEW_SCROLLBAR = 905,
  EV_NEW_ANIM_WIDGET = 906,
  EV_NEW_ANIM_WIDGET_OPAQUE = 909,
  EV_PLAY_LEADER_ANIMATION = 910,
  EV_PRELOAD_PICTURE = 911,
  EV_SET_LEADER_LAYER = 912,
};

// Opcodes 1..69 are story operations, 900..912 screen operations; the
// interpreter goes on after a screen operation as if a caller had entered it.
inline constexpr std::int32_t FIRST_STORY_OPCODE = 1;
inline constexpr std::int32_t LAST_STORY_OPCODE = 69;
inline constexpr std::int32_t FIRST_SCREEN_OPCODE = 900;
inline constexpr std::int32_t LAST_SCREEN_OPCODE = 912;

// Operands of the message-box operations, and of a choice box's answers.
inline constexpr std::int32_t SAY_OPERAND_COUNT = 12;
inline constexpr std::int32_t CHOICE_COUNT = 4;
inline constexpr std::int32_t OPERANDS_PER_CHOICE = 4;

namespace event_opcodes_detail {

inline constexpr std::int32_t STORY_OPERANDS[LAST_STORY_OPCODE + 1] = {
    -1, 12, 8, 1, 6, 1,  0, 3, -1, -1,  // 0-9
    28, 2,  1, 2, 1, 2,  2, 2, 1,  2,   // 10-19
    4,  3,  2, 6, 1, 12, 3, 1, 3,  2,   // 20-29
    1,  2,  1, 1, 1, 1,  2, 2, 2,  2,   // 30-39
    1,  3,  3, 1, 1, 2,  1, 0, 1,  1,   // 40-49
    1,  2,  2, 3, 2, 2,  4, 3, 3,  1,   // 50-59
    2,  1,  3, 2, 1, 2,  2, 3, 1,  0,   // 60-69
};
inline constexpr std::int32_t SCREEN_OPERANDS[LAST_SCREEN_OPCODE - FIRST_SCREEN_OPCODE + 1] = {
    4, 8, 1, 8, 6, 22, 7, -1, -1, 7, 1, 1, 1,  // 900-912
};

}  // namespace event_opcodes_detail

// The operands of the operation, or -1 for a number that has no operation
// (0, 8, 9, 907, 908 and everything outside 1..69 and 900..912).
constexpr std::int32_t EventOperandCount(std::int32_t opcode) {
  if (opcode >= FIRST_STORY_OPCODE && opcode <= LAST_STORY_OPCODE) {
    return event_opcodes_detail::STORY_OPERANDS[opcode];
  }
  if (opcode >= FIRST_SCREEN_OPCODE && opcode <= LAST_SCREEN_OPCODE) {
    return event_opcodes_detail::SCREEN_OPERANDS[opcode - FIRST_SCREEN_OPCODE];
  }
  return -1;
}

static_assert(EventOperandCount(EV_SAY) == SAY_OPERAND_COUNT);
static_assert(EventOperandCount(EV_SAY_RIGHT_CLICK) == SAY_OPERAND_COUNT);
static_assert(EventOperandCount(EV_SAY_CHOICE) ==
              SAY_OPERAND_COUNT + CHOICE_COUNT * OPERANDS_PER_CHOICE);
static_assert(EventOperandCount(EV_SET_EVENT_OBJECT) == 3);
static_assert(EventOperandCount(EV_GIVE_ITEMS) == 6);
static_assert(EventOperandCount(EV_IF_ACTOR_AT) == 4);
static_assert(EventOperandCount(EV_SHOW_TEXT_POPUP) == 3);
static_assert(EventOperandCount(EV_RETURN_TO_TITLE) == 0);
static_assert(EventOperandCount(EV_NEW_SCROLLBAR) == 22);
static_assert(EventOperandCount(EV_NEW_ANIM_WIDGET_OPAQUE) == 7);
static_assert(EventOperandCount(EV_SET_LEADER_LAYER) == 1);
static_assert(EventOperandCount(8) == -1 && EventOperandCount(907) == -1);
