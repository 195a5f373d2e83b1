#pragma once
// The body file's bytes: read whole, checked, then taken apart (so a bad body
// changes nothing), and built from the game for the writer.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "game/save/map_object_states.h"
#include "game/save/save_records.h"

class Game;

struct SaveBody {
  std::span<const std::uint8_t> variables;  // SAVE_VARS_BYTES, into the parsed bytes
  std::span<const std::uint8_t> bag;        // SAVE_BAG_BYTES, likewise
  std::vector<CharacterRecord> roster;      // in slot order, empty slots left out
  std::vector<CharacterRecord> party;
  std::array<MapObjectStates, 2> objects;  // layer A, layer B
  std::vector<SavedSprite> sprites;
  std::vector<SavedActor> actors;
};

// Takes a body apart. False, for bytes that are not a whole body: R outside
// 0..50, P outside 1..6, A or B outside 0..SAVE_OBJECT_LIMIT, S outside
// 0..SAVE_SPRITE_LIMIT, N outside 0..SAVE_ACTOR_LIMIT, or a length other
// than the counts give. The spans point into `bytes`.
bool ParseSaveBody(std::span<const std::uint8_t> bytes, SaveBody& out);

// A header whose body can be applied: version 7 or later, a scene of the
// scene table, a text-resource file 0-9.
bool SaveHeader_IsLoadable(const SaveHeader& header);

// The body of the current game: the variables, the bag, the filled roster and
// party slots, g_MapObjectStates, the sprites scripts placed (walking the
// draw list from its head) and every scene character but the leader (walking
// the actor list from its head).
std::vector<std::uint8_t> EncodeSaveBody(const Game* game);
