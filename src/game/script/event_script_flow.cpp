// Script variables, tests and jumps. A variable number outside 0..9999 makes
// the operation continue without effect, but for the serial, which still counts.
#include <cstdint>

#include "game/script/event_script_ops.h"
#include "game/spine/game.h"

namespace {

// Continue when the test holds, else jump to `target`.
EventStep ContinueIf(bool holds, std::int32_t target) {
  return holds ? EVENT_CONTINUE : JumpTo(target);
}

template <typename Test>
EventStep IfVar(EventContext& context, Test test) {
  const std::int32_t* value = FindScriptVar(context.A(0));
  if (value == nullptr) {
    return EVENT_CONTINUE;
  }
  return ContinueIf(test(*value, context.A(1)), context.A(2));
}

}  // namespace

EventStep EventOp_SetVar(EventContext& context) {
  if (std::int32_t* value = FindScriptVar(context.A(0))) {
    *value = context.A(1);
  }
  return EVENT_CONTINUE;
}

EventStep EventOp_WaitVar(EventContext& context) {
  const std::int32_t* value = FindScriptVar(context.A(0));
  if (value == nullptr) {
    return EVENT_CONTINUE;
  }
  if (*value == context.A(1)) {
    context.game->scriptWaiting = 0;
    return EVENT_CONTINUE;
  }
  context.game->scriptWaiting = 1;
  return EVENT_HOLD;
}

EventStep EventOp_IfVarEqual(EventContext& context) {
  return IfVar(context, [](std::int32_t v, std::int32_t a) { return v == a; });
}

EventStep EventOp_IfVarGreater(EventContext& context) {
  return IfVar(context, [](std::int32_t v, std::int32_t a) { return v > a; });
}

EventStep EventOp_IfVarLess(EventContext& context) {
  return IfVar(context, [](std::int32_t v, std::int32_t a) { return v < a; });
}

EventStep EventOp_IfMoneyLess(EventContext& context) {
  return ContinueIf(context.game->money < context.A(0), context.A(1));
}

// The serial counts every such instruction, also one whose variable is outside
// the table (which then receives nothing).
EventStep EventOp_NextSerial(EventContext& context) {
  // The serial only grows; past the int32 range it wraps instead of overflowing.
  context.game->eventSerial =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(context.game->eventSerial) + 1u);
  if (std::int32_t* value = FindScriptVar(context.A(0))) {
    *value = context.game->eventSerial;
  }
  return EVENT_CONTINUE;
}
