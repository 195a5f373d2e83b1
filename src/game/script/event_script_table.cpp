// The operation of every opcode. Opcodes without an entry hold the script:
// 8, 9, 907 and 908.
#include <array>

#include "game/script/event_script_opcodes.h"
#include "game/script/event_script_ops.h"
#include "game/script/screen_ops.h"

namespace {

// Pairs an opcode with its operation; the list below uses it only to fill the lookup table during
// compilation.
struct OperationEntry {
  std::int32_t opcode;
  EventOperation operation;
};

// Order here does not matter: BuildTable places each entry at its opcode's slot, so a second entry
// for the same opcode would overwrite the first. An opcode left out of the list gets a null
// operation and holds the script.
constexpr OperationEntry kOperations[] = {
    {EV_SAY, EventOp_Say},
    {EV_ADD_ACTOR, EventOp_AddActor},
    {EV_SET_LEADER_SPEED, EventOp_SetLeaderSpeed},
    {EV_GIVE_ITEMS, EventOp_GiveItems},
    {EV_PLAY_MUSIC, EventOp_PlayMusic},
    {EV_STOP_MUSIC, EventOp_StopMusic},
    {EV_SET_EVENT_OBJECT, EventOp_SetEventObject},
    {EV_SAY_CHOICE, EventOp_SayChoice},
    {EV_CHANGE_SCENE, EventOp_ChangeScene},
    {EV_LEAVE_PARTY, EventOp_LeaveParty},
    {EV_JOIN_PARTY, EventOp_JoinParty},
    {EV_REMOVE_ACTOR, EventOp_RemoveActor},
    {EV_SET_VAR, EventOp_SetVar},
    {EV_SET_ACTOR_DIRECTION, EventOp_SetActorDirection},
    {EV_WAIT_VAR, EventOp_WaitVar},
    {EV_WAIT_ACTOR_STOPPED, EventOp_WaitActorStopped},
    {EV_SET_ACTOR_SCHEDULE_OFF, EventOp_SetActorScheduleOff},
    {EV_MOVE_ACTOR, EventOp_MoveActor},
    {EV_IF_VAR_EQUAL, EventOp_IfVarEqual},
    {EV_SET_ACTOR_ACTION, EventOp_SetActorAction},
    {EV_ADD_SPRITE, EventOp_AddSprite},
    {EV_REMOVE_SPRITE, EventOp_RemoveSprite},
    {EV_SAY_RIGHT_CLICK, EventOp_SayRightClick},
    {EV_SET_CHARACTER_ANIM_SET, EventOp_SetCharacterAnimSet},
    {EV_BATTLE, EventOp_Battle},
    {EV_SET_ACTOR_TILE, EventOp_SetActorTile},
    {EV_CHANGE_HP, EventOp_ChangeHp},
    {EV_CHANGE_HP_ALL, EventOp_ChangeHpAll},
    {EV_CHANGE_MP, EventOp_ChangeMp},
    {EV_CHANGE_MP_ALL, EventOp_ChangeMpAll},
    {EV_CHANGE_MONEY, EventOp_ChangeMoney},
    {EV_SET_CLOCK, EventOp_SetClock},
    {EV_SET_CLOCK_RUNNING, EventOp_SetClockRunning},
    {EV_GET_ITEM_COUNT, EventOp_GetItemCount},
    {EV_REMOVE_ITEM, EventOp_RemoveItem},
    {EV_SET_SPECIAL_SKILL, EventOp_SetSpecialSkill},
    {EV_CENTER_CAMERA, EventOp_CenterCamera},
    {EV_SET_FOCUS_ACTOR, EventOp_SetFocusActor},
    {EV_SCROLL_CAMERA, EventOp_ScrollCamera},
    {EV_PLAY_WAVE, EventOp_PlayWave},
    {EV_STOP_WAVE, EventOp_StopWave},
    {EV_SHAKE_SCREEN, EventOp_ShakeScreen},
    {EV_SHOW_ACTOR_LABEL, EventOp_ShowActorLabel},
    {EV_HIDE_ACTOR_LABEL, EventOp_HideActorLabel},
    {EV_PICTURE_SHOW, EventOp_PictureShow},
    {EV_MAKE_LEADER, EventOp_MakeLeader},
    {EV_COMPARE_LEVEL, EventOp_CompareLevel},
    {EV_SET_ESCAPE_ALLOWED, EventOp_SetEscapeAllowed},
    {EV_COMPARE_HP, EventOp_CompareHp},
    {EV_COMPARE_MP, EventOp_CompareMp},
    {EV_SET_MAGIC, EventOp_SetMagic},
    {EV_SET_BASIC_ATTACK_MAGIC, EventOp_SetBasicAttackMagic},
    {EV_IF_ACTOR_MOVING, EventOp_IfActorMoving},
    {EV_IF_ACTOR_AT, EventOp_IfActorAt},
    {EV_IF_VAR_GREATER, EventOp_IfVarGreater},
    {EV_IF_VAR_LESS, EventOp_IfVarLess},
    {EV_SET_TEXT_FILE, EventOp_SetTextFile},
    {EV_IF_MONEY_LESS, EventOp_IfMoneyLess},
    {EV_SET_LOADING_PICTURE, EventOp_SetLoadingPicture},
    {EV_SET_MENU_FRAMES, EventOp_SetMenuFrames},
    {EV_SET_BATTLE_PORTRAIT, EventOp_SetBattlePortrait},
    {EV_JOIN_PARTY_KEEP_LEVEL, EventOp_JoinPartyKeepLevel},
    {EV_SET_FORMATION, EventOp_SetFormation},
    {EV_SET_CHARACTER_ID, EventOp_SetCharacterId},
    {EV_SHOW_TEXT_POPUP, EventOp_ShowTextPopup},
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
    {EV_PLAY_LEADER_ANIMATION, EventOp_PlayLeaderAnimation},
    {EV_PRELOAD_PICTURE, EventOp_PreloadPicture},
    {EV_SET_LEADER_LAYER, EventOp_SetLeaderLayer},
};

// Slot 0 stays empty because SlotOf gives opcode 0 no slot, so each story opcode 1..69 indexes the
// table by its own number.
constexpr std::int32_t kStorySlots = LAST_STORY_OPCODE + 1;
// 13 slots for opcodes 900 through 912, the unused 907 and 908 included.
constexpr std::int32_t kScreenSlots = LAST_SCREEN_OPCODE - FIRST_SCREEN_OPCODE + 1;

// Story opcodes at their number, screen opcodes after them.
constexpr std::int32_t SlotOf(std::int32_t opcode) {
  if (opcode >= FIRST_STORY_OPCODE && opcode <= LAST_STORY_OPCODE) {
    return opcode;
  }
  if (opcode >= FIRST_SCREEN_OPCODE && opcode <= LAST_SCREEN_OPCODE) {
    // Screen opcodes follow the 70 story slots: 905 maps to 70 + 905 - 900 = 75, and 912 to 82,
    // the last of the 83 slots.
    return kStorySlots + opcode - FIRST_SCREEN_OPCODE;
  }
  // Opcode 0, negative numbers, 70..899 and anything above 912 have no slot.
  return -1;
}

constexpr std::array<EventOperation, kStorySlots + kScreenSlots> BuildTable() {
  // Value-initialised, so every slot without an entry holds a null operation.
  std::array<EventOperation, kStorySlots + kScreenSlots> table{};
  for (const OperationEntry& entry : kOperations) {
    // An entry whose opcode had no slot would index -1, which is not a constant expression, so
    // kTable would fail to compile.
    table[SlotOf(entry.opcode)] = entry.operation;
  }
  return table;
}

// Filled during compilation; FindEventOperation only reads it.
constexpr auto kTable = BuildTable();

// Every entry names an opcode that has an operation with operands.
constexpr bool EntriesAreOpcodes() {
  for (const OperationEntry& entry : kOperations) {
    // Besides a slot, an entry needs an operand count from event_script_opcodes.h, so an entry for
    // 8, 9, 907 or 908 would fail the static_assert below.
    if (SlotOf(entry.opcode) < 0 || EventOperandCount(entry.opcode) < 0) {
      return false;
    }
  }
  return true;
}
static_assert(EntriesAreOpcodes());

}  // namespace

EventOperation FindEventOperation(std::int32_t opcode) {
  // A number without a slot, such as 0, and an in-range number left out of the list, such as 907
  // at slot 77, both give null.
  const std::int32_t slot = SlotOf(opcode);
  return slot < 0 ? nullptr : kTable[slot];
}
