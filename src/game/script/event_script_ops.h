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

// Operations whose subject the game does not hold yet (the scene's actors,
// the battle's actors, the battle popups): they continue without effect.
EventStep EventOp_ContinueWithoutEffect(EventContext& context);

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
