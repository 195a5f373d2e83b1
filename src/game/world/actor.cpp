/*
 * Handles an actor's lifetime, stepping and draw-list sprites. Construction gives each actor a new
 * serial and records it by address. Destruction frees the owned parts and drops that entry, so
 * holders of an old address can tell whether that construction still lives. A step maps a speed
 * row to a per-frame glide, moves the cell at once, and lets Actor_Tick count the step's frames
 * down.
 */
#include "game/world/actor.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/world/direction.h"
#include "game/world/path_finder.h"

namespace {

constexpr std::int32_t kCellPixels = 12;

struct StepRow {
  std::int32_t pixelsPerFrame;
  // This also becomes actor.timer, the frames during which Actor_Move refuses a new step; the last
  // row's 0 lets the next step start at once.
  std::int32_t framesPerCell;
};

// Step x frames is one cell, except in the last row, where the cell changes
// without a glide.
constexpr std::array<StepRow, 7> kStepTable = {{
    {1, 12},
    {2, 6},
    {3, 4},
    {4, 3},
    {6, 2},
    {12, 1},
    {8, 0},
}};

// The serial of the actor that lives at each address.
std::unordered_map<const Actor*, std::uint64_t>& LiveActors() {
  // As a function-local static, the map is built on first use, before any actor can be registered.
  static std::unordered_map<const Actor*, std::uint64_t> live;
  return live;
}

// It is pre-incremented, so the first serial is 1 and 0 stays free to mean "none" in
// Actor_LiveSerial and an empty ActorRef.
std::uint64_t g_LastActorSerial = 0;

// Rows above the table (scripts may ask for any speed) take its last row.
const StepRow& StepRowFor(std::int32_t speed, std::int32_t speedChange) {
  // The sum is taken in 64 bits so it cannot overflow before the clamp. For example, speed 5 plus
  // change 3 gives 8, which becomes row 6; any negative sum takes row 0.
  const std::int64_t row = std::int64_t{speed} + speedChange;
  return kStepTable[static_cast<std::size_t>(
      std::clamp<std::int64_t>(row, 0, static_cast<std::int64_t>(kStepTable.size()) - 1))];
}

// Scripts may place actors anywhere; positions wrap instead of overflowing.
std::int32_t CellToPixel(std::int32_t cell) {
  // For example, cell 10 gives 120 pixels.
  return static_cast<std::int32_t>(std::int64_t{cell} * kCellPixels);
}

// Inclusive cell ranges [a, a + w - 1] and [b, b + v - 1] share a cell.
bool RangesMeet(std::int32_t a, std::int32_t w, std::int32_t b, std::int32_t v) {
  // For example, a=2, w=3 covers 2..4 and b=4, v=1 covers 4; since 4 >= 4 and 2 <= 4, they meet.
  return std::int64_t{a} + w - 1 >= b && a <= std::int64_t{b} + v - 1;
}

}  // namespace

void Actor_Construct(Actor& actor) {
  // Resetting to defaults overwrites every field, including links and owned pointers, without
  // freeing anything.
  actor = Actor{};
  IntStack_Construct(actor.events);
  actor.serial = ++g_LastActorSerial;
  // An actor built at a freed actor's address replaces that entry, so references carrying the old
  // serial stop matching.
  LiveActors()[&actor] = actor.serial;
}

void Actor_Destruct(Actor& actor) {
  FreePath(actor.path);
  actor.path = nullptr;
  if (actor.ownsRecord != 0) {
    delete actor.record;
  }
  // The pointer is cleared whether or not the record was owned; a borrowed record is left to its
  // owner.
  actor.record = nullptr;
  IntStack_Clear(actor.events);
  // Only the registry entry goes here; the memory itself is deleted by the caller, as ActorRef_Get
  // and Actor_IsAlive then report.
  LiveActors().erase(&actor);
}

bool Actor_IsAlive(const Actor* actor) {
  return LiveActors().contains(actor);
}

std::uint64_t Actor_LiveSerial(const Actor* actor) {
  const auto live = LiveActors().find(actor);
  // 0 can mean only "no live actor", since serials start at 1.
  return live != LiveActors().end() ? live->second : 0;
}

ActorRef Actor_Ref(Actor* actor) {
  return actor != nullptr ? ActorRef{actor, actor->serial} : ActorRef{};
}

// The serial is looked up by address: the referenced memory may be freed.
Actor* ActorRef_Get(const ActorRef& ref) {
  // A reference to null carries serial 0 and never resolves.
  return ref.serial != 0 && Actor_LiveSerial(ref.actor) == ref.serial ? ref.actor : nullptr;
}

void Actor_SetTilePos(Actor& actor, std::int32_t x, std::int32_t y) {
  actor.tileX = x;
  actor.tileY = y;
  if (actor.sprite != nullptr) {
    Sprite_SetPos(*actor.sprite, CellToPixel(x), CellToPixel(y));
  }
}

void Actor_Tick(Actor& actor) {
  if (actor.sprite != nullptr) {
    // The cast to unsigned keeps the shift into the high half defined; for example, y 100 gives
    // the key 100 * 65536 + 100.
    const auto y = static_cast<std::uint32_t>(actor.sprite->y);
    actor.sprite->depthKey = static_cast<std::int32_t>(y << 16 | y);
  }
  // The timer stops at 0, which is the only value at which Actor_Move starts a step.
  if (actor.timer > 0) {
    --actor.timer;
  }
}

std::int32_t Actor_GetDirection(const Actor& actor) {
  return actor.direction;
}

void Actor_Move(Actor& actor, std::int32_t d, std::int32_t gait, std::int32_t variant,
                std::int32_t speedChange) {
  // A running step, an unknown gait or a direction outside 0..7 leaves facing, action, cell and
  // sprite untouched.
  if (actor.timer != 0 || (gait != ACTOR_GAIT_WALK && gait != ACTOR_GAIT_RUN) || d < 0 ||
      d >= DIRECTION_COUNT) {
    return;
  }
  const StepRow& row = StepRowFor(actor.speed, speedChange);
  const CellOffset offset = g_DirectionOffsets[static_cast<std::size_t>(d)];
  // Passing a null default script means an entry without its own script leaves the sprite with
  // none.
  Actor_SetAction(actor, variant, gait == ACTOR_GAIT_WALK ? ACTOR_ACTION_WALK : ACTOR_ACTION_RUN,
                  nullptr);
  if (actor.sprite != nullptr) {
    // For example, row 2 with an offset dx of 1 glides 3 pixels a frame for 4 frames, 12 pixels in
    // all.
    actor.sprite->moveX = row.pixelsPerFrame * offset.dx;
    actor.sprite->moveY = row.pixelsPerFrame * offset.dy;
    actor.sprite->moveFrames = row.framesPerCell;
  }
  // The cell changes before the glide, so tileX and tileY name the destination for the whole step.
  actor.tileX = WrappingAdd(actor.tileX, offset.dx);
  actor.tileY = WrappingAdd(actor.tileY, offset.dy);
  actor.timer = row.framesPerCell;
  actor.direction = d;
}

bool Actor_Overlaps(const Actor& actor, const Actor& other, std::int32_t x, std::int32_t y) {
  // `other` is placed at (x, y) and tested against this actor's current footprint; both axes must
  // meet.
  return RangesMeet(x, other.boxW, actor.tileX, actor.boxW) &&
         RangesMeet(y, other.boxH, actor.tileY, actor.boxH);
}

void RemoveDrawListSprite(SpriteList& list, Sprite* sprite) {
  if (sprite == nullptr) {
    return;
  }
  // The cursor is remembered unless it is the sprite being removed, then set on the sprite,
  // because SpriteList_RemoveCurrent removes only the cursor's sprite.
  Sprite* cursor = list.cursor == sprite ? nullptr : list.cursor;
  SpriteList_SetCursor(list, sprite);
  SpriteList_RemoveCurrent(list);
  if (cursor != nullptr) {
    SpriteList_SetCursor(list, cursor);
  }
}

Sprite* SpawnDrawListSprite() {
  if (g_Game == nullptr || g_Game->drawList == nullptr) {
    return nullptr;
  }
  SpriteList& list = *g_Game->drawList;
  Sprite* cursor = list.cursor;
  // The saved cursor is set again after the append, so a walk over the list that is in progress
  // keeps its place.
  Sprite* sprite = SpriteList_Append(list);
  SpriteList_SetCursor(list, cursor);
  return sprite;
}
