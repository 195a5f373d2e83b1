#pragma once
// world/: the map and what moves on it. Map cells and layers (map_cell), path
// finding (path_finder, path_node, marker_grid, path_report), directions, actors and
// actor lists, field play (field, field_merchant, field_pictures) and the light
// passes.
//
// A character on the map or in a battle: the leader, the scene's other
// characters and every battle participant. It stands on the cell grid with a
// footprint, faces one of eight directions, steps cell by cell at the speed of
// its step-table row, and draws its current action from an animation set: a
// record's set by the scene's variant, else its NPC row's set. Sprites keep
// plain pointers to their owner and targets, which may have been removed since,
// so whether an actor still exists can be asked (Actor_IsAlive). A new actor
// may take the address of one removed before it: a holder that must not take
// the one for the other keeps an ActorRef, the address with the number of the
// construction.
#include <cstdint>

#include "engine/int_stack.h"

struct CharacterRecord;
struct GameScript;
struct PathNode;
struct Sprite;
struct SpriteList;

// Actions the field fixes; the battle's are its own.
inline constexpr std::int32_t ACTOR_ACTION_STAND = 0;
inline constexpr std::int32_t ACTOR_ACTION_WALK = 1;
inline constexpr std::int32_t ACTOR_ACTION_RUN = 2;
// Gaits of Actor_Move.
inline constexpr std::int32_t ACTOR_GAIT_WALK = 1;
inline constexpr std::int32_t ACTOR_GAIT_RUN = 2;
// The state an actor starts in (battle: charging).
inline constexpr std::int32_t ACTOR_STATE_CHARGING = 1;
// Sprite layer of the name labels: screen space, over the world.
inline constexpr std::int32_t ACTOR_LABEL_LAYER = 4;

struct Actor {
  // What every character has.
  std::int32_t id = 0;     // given by the script that made it; the character id for the leader
  std::int32_t side = 0;   // 0 party, 1 enemy
  std::int32_t tileX = 0;  // cell of the footprint's top-left corner
  std::int32_t tileY = 0;
  std::int32_t talking = 0;  // non-zero in a conversation; path walking pauses
  std::int32_t boxW = 0;     // footprint in cells
  std::int32_t boxH = 0;
  std::int32_t timer = 0;           // frames left of the current step
  PathNode* path = nullptr;         // remaining path, owned
  std::uint8_t ignoreBlocking = 0;  // walk the path without testing cells or actors
  std::int32_t pathGoalX = 0;       // goal of the path, to plan it again
  std::int32_t pathGoalY = 0;
  std::int32_t waitTicks = 0;         // frames a path step has been blocked in a row
  float gauge = 0.0F;                 // battle time gauge
  std::int32_t npcIndex = -1;         // row of g_NPCTable; -1 none
  std::uint8_t ownsRecord = 1;        // the record is deleted with the actor
  std::uint8_t scheduleOff = 0;       // the NPC's hourly schedule is off
  std::int32_t battleSlot = 0;        // formation slot 0..5
  IntStack events;                    // pending battle events, last in first out
  Sprite* sprite = nullptr;           // in the draw list, owned by it
  CharacterRecord* record = nullptr;  // the character played; null for plain scene characters
  Actor* next = nullptr;              // links of the actor list
  Actor* prev = nullptr;
  // What the one concrete kind of actor adds.
  std::int32_t hudBlink = 0;  // blink counter 0..7 of the battle's ready marker
  std::int32_t state = ACTOR_STATE_CHARGING;
  std::int32_t mouseFlags = 0;  // bit 0 pointer over the actor, bit 1 also clicked
  Sprite* labelSprite = nullptr;
  Sprite* poisonIcon = nullptr;
  Sprite* confusionIcon = nullptr;
  Sprite* unrulyIcon = nullptr;
  Sprite* stunIcon = nullptr;
  Sprite* sealIcon = nullptr;
  std::int32_t direction = 0;       // facing 0..7
  std::int32_t speed = 0;           // row of the step table
  std::int32_t talkScript = 0;      // scene script run when the player talks to the actor
  std::int32_t action = -1;         // entry of the animation set; -1 none
  std::int32_t restoreAction = -1;  // action after a hurt animation; -1 none
  std::int32_t labelTextId = -1;    // text of the shown label; -1 none
  std::int32_t savedState = 0;      // state to return to after the hurt state
  std::uint64_t serial = 0;         // number of its construction, never reused
};

// An actor as it was when the reference was taken: it names nothing once
// that actor is destructed, even when another is built at its address.
struct ActorRef {
  Actor* actor = nullptr;
  std::uint64_t serial = 0;
};

// The defaults of a new actor (no sprite, record, path, label or icons; facing
// up, speed row 0, no action); the actor counts as alive until destructed.
void Actor_Construct(Actor& actor);
// Frees the path, the record when the actor owns it, and the pending events.
// The sprite, label and icons stay in the draw list for whoever removes the
// actor to take out.
void Actor_Destruct(Actor& actor);
// True from Actor_Construct until Actor_Destruct: of the address, whichever
// actor now lives there.
bool Actor_IsAlive(const Actor* actor);
// The serial of the actor that lives at the address, 0 when none does (the
// address is not read: it may have been freed).
std::uint64_t Actor_LiveSerial(const Actor* actor);
// A reference to the actor (an empty one for null).
ActorRef Actor_Ref(Actor* actor);
// The referenced actor while that very construction lives, else null.
Actor* ActorRef_Get(const ActorRef& ref);

// The cell and the sprite's position (12 pixels a cell).
void Actor_SetTilePos(Actor& actor, std::int32_t x, std::int32_t y);
// Once a frame: the sprite's depth key from its y (lower on the screen sorts
// in front), and one frame of the current step counted down.
void Actor_Tick(Actor& actor);
std::int32_t Actor_GetDirection(const Actor& actor);
// Faces d 0..7 and aims the current action's frames at it; any other d is
// ignored (8 is the field's "pointer on the leader").
void Actor_SetDirection(Actor& actor, std::int32_t variant, std::int32_t d);
// Starts one step in direction d: gait 1 walks, 2 runs, at step row speed +
// speedChange (0..6). The cell changes at once and the sprite glides there.
// Nothing at all while a step runs, for another gait or another direction.
void Actor_Move(Actor& actor, std::int32_t d, std::int32_t gait, std::int32_t variant,
                std::int32_t speedChange);
// True when `other`'s footprint with its top-left cell at (x, y) overlaps
// this actor's footprint.
bool Actor_Overlaps(const Actor& actor, const Actor& other, std::int32_t x, std::int32_t y);
// Takes an action: -1 does nothing; a stunned actor's 14 or 20 becomes 20 (an
// enemy) or 21 (the party); the current action only re-aims its frames at the
// facing direction; anything else is Actor_SetActionRaw.
void Actor_SetAction(Actor& actor, std::int32_t variant, std::int32_t action,
                     const GameScript* defaultScript);
// Records the action and, with a sprite, restarts it from the action's entry of
// the actor's set: picture, script (the entry's, else defaultScript), frames
// and speed. Without an entry (no set, a row or action outside its table, or
// a record's entry without a picture) the sprite keeps its picture, script and
// frames.
void Actor_SetActionRaw(Actor& actor, std::int32_t variant, std::int32_t action,
                        const GameScript* defaultScript);

// Appends a new sprite to Game.drawList and returns it, leaving the list's
// cursor where it was; null without a game or draw list.
Sprite* SpawnDrawListSprite();
// Deletes `sprite` from `list` (nothing for null). The list's cursor stays on
// the sprite it was on, or where the removal leaves it when that one went.
void RemoveDrawListSprite(SpriteList& list, Sprite* sprite);
