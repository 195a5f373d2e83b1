#pragma once
// What the interpreter and its operations share: the context of one
// instruction, the four ways an operation ends, and the operations by family.
#include <cstdint>

#include "game/script/event_script.h"

class Game;
struct ScriptBank;

enum class EventOutcome {
  Continue,  // past the instruction, on to the next one in the same call
  Jump,      // to the start of script `target` (a negative one ends the run)
  Hold,      // return 1, the program counter unchanged
  End,       // return 0, the program counter unchanged
};

struct EventStep {
  EventOutcome outcome = EventOutcome::Continue;
  std::int32_t target = 0;
};

inline constexpr EventStep EVENT_CONTINUE{EventOutcome::Continue, 0};
inline constexpr EventStep EVENT_HOLD{EventOutcome::Hold, 0};
inline constexpr EventStep EVENT_END{EventOutcome::End, 0};
inline constexpr EventStep JumpTo(std::int32_t target) {
  return {EventOutcome::Jump, target};
}

struct EventContext {
  Game* game;
  ScriptBank* bank;
  const ScriptInstruction& instruction;
  bool chained;

  std::int32_t A(std::int32_t i) const { return instruction.Operand(i); }
};

using EventOperation = EventStep (*)(EventContext& context);

// The operation of an opcode; null for a number without one, which holds.
EventOperation FindEventOperation(std::int32_t opcode);

// Script variable `number`, or null outside 0..9999 (the operation then
// continues without effect).
std::int32_t* FindScriptVar(std::int32_t number);

// A text popup through the registered popup function (event_script_popup.h).
EventStep EventOp_ShowTextPopup(EventContext& context);

// Message, choice and item-gift boxes.
EventStep EventOp_Say(EventContext& context);
EventStep EventOp_SayRightClick(EventContext& context);
EventStep EventOp_SayChoice(EventContext& context);
EventStep EventOp_GiveItems(EventContext& context);

// Variables, tests and jumps.
EventStep EventOp_SetVar(EventContext& context);
EventStep EventOp_WaitVar(EventContext& context);
EventStep EventOp_IfVarEqual(EventContext& context);
EventStep EventOp_IfVarGreater(EventContext& context);
EventStep EventOp_IfVarLess(EventContext& context);
EventStep EventOp_IfMoneyLess(EventContext& context);
EventStep EventOp_NextSerial(EventContext& context);

// State changes and settings.
EventStep EventOp_ChangeScene(EventContext& context);
EventStep EventOp_Battle(EventContext& context);
EventStep EventOp_PictureShow(EventContext& context);
EventStep EventOp_ReturnToTitle(EventContext& context);
EventStep EventOp_SetEscapeAllowed(EventContext& context);
EventStep EventOp_SetTextFile(EventContext& context);
EventStep EventOp_SetLoadingPicture(EventContext& context);

// Music and sound.
EventStep EventOp_PlayMusic(EventContext& context);
EventStep EventOp_StopMusic(EventContext& context);
EventStep EventOp_PlayWave(EventContext& context);
EventStep EventOp_StopWave(EventContext& context);

// The party and its members' records.
EventStep EventOp_JoinParty(EventContext& context);
EventStep EventOp_JoinPartyKeepLevel(EventContext& context);
EventStep EventOp_LeaveParty(EventContext& context);
EventStep EventOp_MakeLeader(EventContext& context);
EventStep EventOp_SetFormation(EventContext& context);
EventStep EventOp_SetCharacterId(EventContext& context);
EventStep EventOp_ChangeHp(EventContext& context);
EventStep EventOp_ChangeHpAll(EventContext& context);
EventStep EventOp_ChangeMp(EventContext& context);
EventStep EventOp_ChangeMpAll(EventContext& context);
EventStep EventOp_SetSpecialSkill(EventContext& context);
EventStep EventOp_SetMagic(EventContext& context);
EventStep EventOp_SetBasicAttackMagic(EventContext& context);
EventStep EventOp_SetMenuFrames(EventContext& context);
EventStep EventOp_SetBattlePortrait(EventContext& context);
EventStep EventOp_CompareLevel(EventContext& context);
// A battle actor's HP (variable 5) or MP (variable 6) against a1.
EventStep EventOp_CompareHp(EventContext& context);
EventStep EventOp_CompareMp(EventContext& context);

// The bag, the money and the clock.
EventStep EventOp_GetItemCount(EventContext& context);
EventStep EventOp_RemoveItem(EventContext& context);
EventStep EventOp_ChangeMoney(EventContext& context);
EventStep EventOp_SetClock(EventContext& context);
EventStep EventOp_SetClockRunning(EventContext& context);

// The scene's characters.
EventStep EventOp_AddActor(EventContext& context);
EventStep EventOp_RemoveActor(EventContext& context);
EventStep EventOp_SetActorDirection(EventContext& context);
EventStep EventOp_SetActorScheduleOff(EventContext& context);
EventStep EventOp_MoveActor(EventContext& context);
EventStep EventOp_WaitActorStopped(EventContext& context);
EventStep EventOp_SetActorAction(EventContext& context);
EventStep EventOp_SetActorTile(EventContext& context);
EventStep EventOp_SetCharacterAnimSet(EventContext& context);
EventStep EventOp_ShowActorLabel(EventContext& context);
EventStep EventOp_HideActorLabel(EventContext& context);
EventStep EventOp_SetFocusActor(EventContext& context);
EventStep EventOp_IfActorMoving(EventContext& context);
EventStep EventOp_IfActorAt(EventContext& context);

// Map sprites and event objects.
EventStep EventOp_AddSprite(EventContext& context);
EventStep EventOp_RemoveSprite(EventContext& context);
EventStep EventOp_SetEventObject(EventContext& context);

// The camera and the screen shake.
EventStep EventOp_CenterCamera(EventContext& context);
EventStep EventOp_ScrollCamera(EventContext& context);
EventStep EventOp_ShakeScreen(EventContext& context);

// The leader's speed, animation and layer.
EventStep EventOp_SetLeaderSpeed(EventContext& context);
EventStep EventOp_PlayLeaderAnimation(EventContext& context);
EventStep EventOp_SetLeaderLayer(EventContext& context);
