/*
 * Keeps the one popup function the program registers and hands it the game and operands a0 to a2;
 * unregistered, the operation only continues.
 */
#include "game/script/event_script_popup.h"

#include "game/script/event_script_ops.h"

namespace {

EventTextPopup g_TextPopup = nullptr;

}  // namespace

void RegisterEventTextPopup(EventTextPopup popup) {
  g_TextPopup = popup;
}

EventStep EventOp_ShowTextPopup(EventContext& context) {
  if (g_TextPopup != nullptr) {
    g_TextPopup(context.game, context.A(0), context.A(1), context.A(2));
  }
  return EVENT_CONTINUE;
}
