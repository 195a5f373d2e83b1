// The operation of every opcode. Opcodes without an entry hold the script:
// 8, 9, 907 and 908, and for now the operations on the party, the actors, the
// camera, the bag, money, the clock and the leader's animation.
#include <array>

#include "game/script/event_script_opcodes.h"
#include "game/script/event_script_ops.h"
#include "game/script/screen_ops.h"

namespace {

struct OperationEntry {
  std::int32_t opcode;
  EventOperation operation;
};

constexpr OperationEntry kOperations[] = {
    {EV_SAY, EventOp_Say},
    {EV_GIVE_ITEMS, EventOp_GiveItems},
    {EV_PLAY_MUSIC, EventOp_PlayMusic},
    {EV_STOP_MUSIC, EventOp_StopMusic},
    {EV_SAY_CHOICE, EventOp_SayChoice},
    {EV_CHANGE_SCENE, EventOp_ChangeScene},
    {EV_SET_VAR, EventOp_SetVar},
    {EV_WAIT_VAR, EventOp_WaitVar},
    {EV_IF_VAR_EQUAL, EventOp_IfVarEqual},
    {EV_SAY_RIGHT_CLICK, EventOp_SayRightClick},
    {EV_BATTLE, EventOp_Battle},
    {EV_PLAY_WAVE, EventOp_PlayWave},
    {EV_STOP_WAVE, EventOp_StopWave},
    {EV_PICTURE_SHOW, EventOp_PictureShow},
    {EV_COMPARE_LEVEL, EventOp_ContinueWithoutEffect},
    {EV_SET_ESCAPE_ALLOWED, EventOp_SetEscapeAllowed},
    {EV_COMPARE_HP, EventOp_ContinueWithoutEffect},
    {EV_COMPARE_MP, EventOp_ContinueWithoutEffect},
    {EV_IF_ACTOR_MOVING, EventOp_ContinueWithoutEffect},
    {EV_IF_ACTOR_AT, EventOp_ContinueWithoutEffect},
    {EV_IF_VAR_GREATER, EventOp_IfVarGreater},
    {EV_IF_VAR_LESS, EventOp_IfVarLess},
    {EV_SET_TEXT_FILE, EventOp_SetTextFile},
    {EV_IF_MONEY_LESS, EventOp_IfMoneyLess},
    {EV_SET_LOADING_PICTURE, EventOp_SetLoadingPicture},
    {EV_SHOW_TEXT_POPUP, EventOp_ContinueWithoutEffect},
    {EV_NEXT_SERIAL, EventOp_NextSerial},
    {EV_RETURN_TO_TITLE, EventOp_ReturnToTitle},
    {EV_NEW_SPRITE_WIDGET, EventOp_NewSpriteWidget},
    {EV_NEW_BUTTON, EventOp_NewButton},
    {EV_OPEN_SHOP, EventOp_OpenShop},
    {EV_NEW_TOGGLE, EventOp_NewToggle},
    {EV_NEW_LABEL, EventOp_NewLabel},
    {EV_NEW_SCROLLBAR, EventOp_NewScrollBar},
    {EV_NEW_ANIM_WIDGET, EventOp_NewAnimWidget},
    {EV_NEW_ANIM_WIDGET_OPAQUE, EventOp_NewAnimWidgetOpaque},
    {EV_PRELOAD_PICTURE, EventOp_PreloadPicture},
};

constexpr std::int32_t kStorySlots = LAST_STORY_OPCODE + 1;
constexpr std::int32_t kScreenSlots = LAST_SCREEN_OPCODE - FIRST_SCREEN_OPCODE + 1;

// Story opcodes at their number, screen opcodes after them.
constexpr std::int32_t SlotOf(std::int32_t opcode) {
  if (opcode >= FIRST_STORY_OPCODE && opcode <= LAST_STORY_OPCODE) {
    return opcode;
  }
  if (opcode >= FIRST_SCREEN_OPCODE && opcode <= LAST_SCREEN_OPCODE) {
    return kStorySlots + opcode - FIRST_SCREEN_OPCODE;
  }
  return -1;
}

constexpr std::array<EventOperation, kStorySlots + kScreenSlots> BuildTable() {
  std::array<EventOperation, kStorySlots + kScreenSlots> table{};
  for (const OperationEntry& entry : kOperations) {
    table[SlotOf(entry.opcode)] = entry.operation;
  }
  return table;
}

constexpr auto kTable = BuildTable();

// Every entry names an opcode that has an operation with operands.
constexpr bool EntriesAreOpcodes() {
  for (const OperationEntry& entry : kOperations) {
    if (SlotOf(entry.opcode) < 0 || EventOperandCount(entry.opcode) < 0) {
      return false;
    }
  }
  return true;
}
static_assert(EntriesAreOpcodes());

}  // namespace

EventOperation FindEventOperation(std::int32_t opcode) {
  const std::int32_t slot = SlotOf(opcode);
  return slot < 0 ? nullptr : kTable[slot];
}
