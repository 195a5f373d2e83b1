#pragma once
// What the pointer does on the field: the cursor's shape over the map, using
// event objects, talking to characters, and the trigger cells under the
// leader. Cells are read by position through MapLayer_At: a cell off the
// layer has no flags, and an object number outside the event-object table
// names no object.
#include <cstdint>

class Game;
struct Actor;
struct MapCell;

// Cursor shapes the field sets itself; 1..8 point the walking direction and
// 9 rests on the leader.
inline constexpr std::int32_t FIELD_CURSOR_WALK = 1;
inline constexpr std::int32_t FIELD_CURSOR_EXIT = 11;
inline constexpr std::int32_t FIELD_CURSOR_TALK = 12;
// FindEventObjectAt's index bit of an object of layer B's list.
inline constexpr std::uint32_t FIELD_OBJECT_LAYER_B = 0x80000000U;
// Cells on both axes below which the leader may talk to a character.
inline constexpr std::int32_t FIELD_TALK_REACH = 5;

// The leader's cell in the leader's layer; null without one.
MapCell* LeaderCell(Game* game);

// The direction table's value (0..8, 8 on the leader) for the pointer seen
// from the leader's sprite, both in 20-pixel units; 8 without a leader sprite.
std::int32_t LeaderPointerDirection(Game* game);

// The cursor over map cell (x, y): exit, the object under it (used by a right
// click within the leader's reach), or the walking direction.
void UpdateMapCursor(Game* game, std::int32_t x, std::int32_t y);
// The first listed live object of layer A, then of layer B, whose click box
// around its anchor holds (x, y): its list index (FIELD_OBJECT_LAYER_B set for
// layer B), and (x, y) moved to the anchor. -1 when none.
std::int32_t FindEventObjectAt(std::int32_t& x, std::int32_t& y);
// True when the leader walks on the list's layer (sprite layer 1 for A, 2 for
// B) and stands within the object's reach box around its anchor.
bool IsPlayerInEventObject(Game* game, std::int32_t index);

// Runs the trigger script of the leader's cell, from its start, when the cell
// has the trigger bit. Every frame, also while a script waits.
void CheckTriggerTile(Game* game);

// The first character other than `except` whose current frame box holds the
// pointer (strictly inside), or null.
Actor* FindActorAtCursor(Game* game, const Actor* except);
// The talk partner under the pointer and the talk cursor; a right click with
// the partner within reach turns both to each other and starts its script.
void UpdateTalkCursor(Game* game);
