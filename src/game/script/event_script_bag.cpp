// The bag, the money and the day clock. A variable number outside 0..9999
// makes EV_GET_ITEM_COUNT continue without effect.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/party/game_clock.h"
#include "game/party/money.h"
#include "game/script/event_script_ops.h"
#include "game/spine/game.h"

namespace {

// The first slot holding the item, not free; null when none does.
ItemRecord* FindHeldItem(Bag& bag, std::int32_t id) {
  const auto slot = std::find_if(bag.begin(), bag.end(), [id](const ItemRecord& item) {
    return item.count > 0 && item.id == id;
  });
  return slot == bag.end() ? nullptr : &*slot;
}

}  // namespace

EventStep EventOp_GetItemCount(EventContext& context) {
  std::int32_t* count = FindScriptVar(context.A(1));
  if (count == nullptr) {
    return EVENT_CONTINUE;
  }
  const ItemRecord* item = FindHeldItem(context.game->bag, context.A(0));
  *count = item != nullptr ? item->count : 0;
  return EVENT_CONTINUE;
}

// The count never drops below 0 (the slot is free again) and, for a negative
// amount, never passes the int32 range.
EventStep EventOp_RemoveItem(EventContext& context) {
  if (ItemRecord* item = FindHeldItem(context.game->bag, context.A(0))) {
    const std::int64_t count = std::int64_t{item->count} - context.A(1);
    item->count = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(count, 0, std::numeric_limits<std::int32_t>::max()));
  }
  return EVENT_CONTINUE;
}

EventStep EventOp_ChangeMoney(EventContext& context) {
  ChangeMoney(context.game, context.A(0));
  return EVENT_CONTINUE;
}

EventStep EventOp_SetClock(EventContext& context) {
  SetGameClock(context.game, context.A(0));
  return EVENT_CONTINUE;
}

EventStep EventOp_SetClockRunning(EventContext& context) {
  context.game->clockRunning = context.A(0);
  return EVENT_CONTINUE;
}
