/*
 * Writes and parses the save body. It holds fixed blocks for the variables and the bag, then
 * counted sections: roster and party records, object lists for layers A and B, script sprites and
 * scene actors. Each section is a 32-bit count followed by raw entries. BodyReader's failure flag
 * sticks: after the first short read or bad count, every later call yields nothing, so
 * ParseSaveBody needs only the final Finished check. EncodeSaveBody writes the same order with
 * BodyWriter. Both sides copy structs byte for byte.
 */
#include "game/save/save_body.h"

#include <cstring>

#include "engine/script_vars.h"
#include "engine/sprite.h"
#include "engine/sprite_handle.h"
#include "engine/sprite_list.h"
#include "engine/text_res.h"
#include "game/spine/game.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"
#include "game/world/field_merchant.h"
#include "game/world/scene.h"

namespace {

// At load the variables block is copied into g_ScriptVars in one memcpy, so the two sizes must
// match exactly.
static_assert(SCRIPT_VAR_COUNT * sizeof(std::int32_t) == SAVE_VARS_BYTES);

class BodyReader {
 public:
  explicit BodyReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::span<const std::uint8_t> Take(std::size_t count) {
    // Compared as count > size - at, never as at + count > size, so a huge count cannot wrap. at
    // never passes the size.
    if (!ok_ || count > bytes_.size() - at_) {
      ok_ = false;
      return {};
    }
    const std::span<const std::uint8_t> taken = bytes_.subspan(at_, count);
    at_ += count;
    return taken;
  }
  // A count of entries of `entryBytes` each that the rest of the file can hold.
  std::int32_t Count(std::int32_t low, std::int32_t high, std::size_t entryBytes) {
    // The count must also fit the bytes left: with 40 bytes left and entries of 16, at most 2
    // pass, and a count of 3 fails even when it is within high. This keeps Entries from resizing
    // beyond the data.
    std::int32_t count = 0;
    const std::span<const std::uint8_t> word = Take(SAVE_COUNT_BYTES);
    if (ok_) {
      std::memcpy(&count, word.data(), sizeof count);
    }
    if (!ok_ || count < low || count > high ||
        static_cast<std::size_t>(count) > (bytes_.size() - at_) / entryBytes) {
      ok_ = false;
      return 0;
    }
    return count;
  }
  template <typename Entry>
  void Entries(std::int32_t count, std::vector<Entry>& out) {
    const std::span<const std::uint8_t> taken =
        Take(sizeof(Entry) * static_cast<std::size_t>(count));
    // On failure the vector is emptied, so out never keeps entries from an earlier parse.
    out.resize(ok_ ? static_cast<std::size_t>(count) : 0);
    if (ok_ && count > 0) {
      std::memcpy(out.data(), taken.data(), taken.size());
    }
  }
  void Objects(MapObjectStates& states) {
    // One count serves both vectors, so numbers and cells stay the same length and stay paired.
    const std::int32_t count = Count(0, SAVE_OBJECT_LIMIT, SAVE_OBJECT_BYTES);
    Entries(count, states.numbers);
    Entries(count, states.cells);
  }
  // Trailing bytes after the last section also make the body invalid.
  bool Finished() const { return ok_ && at_ == bytes_.size(); }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

class BodyWriter {
 public:
  void Bytes(const void* data, std::size_t count) {
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes_.insert(bytes_.end(), first, first + count);
  }
  void Word(std::int32_t value) { Bytes(&value, sizeof value); }
  template <typename Entry>
  void Entries(const std::vector<Entry>& entries) {
    Bytes(entries.data(), entries.size() * sizeof(Entry));
  }
  // Empty slots are dropped, not written as gaps. With slots 0 and 2 filled, the count is 2,
  // followed by those two records in slot order.
  void Records(const CharacterRecord* const* slots, int count) {
    std::int32_t filled = 0;
    for (int i = 0; i < count; ++i) {
      filled += slots[i] != nullptr ? 1 : 0;
    }
    Word(filled);
    for (int i = 0; i < count; ++i) {
      if (slots[i] != nullptr) {
        Bytes(slots[i], sizeof(CharacterRecord));
      }
    }
  }
  std::vector<std::uint8_t>& Data() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// A save made while the field waits for the merchant it called keeps the
// game as if he had not been called: nothing of a load would end that wait
// (the call itself is not saved), so the loaded leader could never walk.
// His trade variables are saved clear and his sprite is left out.
std::vector<std::int32_t> SavedVariables(bool merchantWaiting) {
  // The saved copy is edited, never g_ScriptVars itself.
  std::vector<std::int32_t> variables(g_ScriptVars, g_ScriptVars + SCRIPT_VAR_COUNT);
  if (merchantWaiting) {
    variables[SCRIPT_VAR_MERCHANT_TRADE] = 0;
    variables[SCRIPT_VAR_TRADE_READY] = 0;
  }
  return variables;
}

std::vector<SavedSprite> ScriptSprites(const Game* game, bool merchantWaiting) {
  std::vector<SavedSprite> sprites;
  if (game->drawList == nullptr) {
    return sprites;
  }
  // Looked up only while the merchant waits; otherwise the null pointer matches no sprite in the
  // list.
  const Sprite* merchant = merchantWaiting ? SpriteHandle_Resolve(g_MerchantSprite) : nullptr;
  for (const Sprite* s = game->drawList->head; s != nullptr; s = s->next) {
    // The mark as well as the flag: an animation's DrawMode may have
    // rewritten the draw-mode word of a sprite a script placed.
    if (s != merchant &&
        ((s->drawMode & SCENE_SCRIPT_SPRITE_FLAG) != 0 || s->placedByScript != 0)) {
      sprites.push_back(SavedSprite{s->id, s->userValue, s->userIndex, s->x, s->y, s->layer});
    }
  }
  return sprites;
}

std::vector<SavedActor> SceneCharacters(const Game* game) {
  std::vector<SavedActor> actors;
  if (game->actors == nullptr) {
    return actors;
  }
  for (const Actor* a = game->actors->head; a != nullptr; a = a->next) {
    // The leader is left out; it is placed from the header when the game loads.
    if (a != game->leader) {
      // Only whether a path exists and its goal cell are stored; the path itself is not.
      actors.push_back(SavedActor{a->id, a->direction, a->tileX, a->tileY, a->speed, a->talkScript,
                                  a->npcIndex, a->labelTextId, a->action,
                                  a->path != nullptr ? 1 : 0, a->ignoreBlocking != 0 ? 1 : 0,
                                  a->pathGoalX, a->pathGoalY});
    }
  }
  return actors;
}

}  // namespace

bool ParseSaveBody(std::span<const std::uint8_t> bytes, SaveBody& out) {
  BodyReader reader(bytes);
  // After a failed read these spans are empty, but then Finished is false and the parse is
  // refused.
  out.variables = reader.Take(SAVE_VARS_BYTES);
  out.bag = reader.Take(SAVE_BAG_BYTES);
  reader.Entries(reader.Count(0, SAVE_ROSTER_LIMIT, SAVE_RECORD_BYTES), out.roster);
  // A party needs at least one record, unlike the roster.
  reader.Entries(reader.Count(1, SAVE_PARTY_LIMIT, SAVE_RECORD_BYTES), out.party);
  reader.Objects(out.objects[MAP_STATE_LAYER_A]);
  reader.Objects(out.objects[MAP_STATE_LAYER_B]);
  reader.Entries(reader.Count(0, SAVE_SPRITE_LIMIT, sizeof(SavedSprite)), out.sprites);
  reader.Entries(reader.Count(0, SAVE_ACTOR_LIMIT, sizeof(SavedActor)), out.actors);
  return reader.Finished();
}

bool SaveHeader_IsLoadable(const SaveHeader& header) {
  // The scene and the text-file index are checked because the load uses them as table indices.
  return header.version >= SAVE_OLDEST_VERSION && header.scene >= 0 &&
         header.scene < SCENE_TABLE_CAPACITY && header.textResIndex >= 0 &&
         header.textResIndex < TEXT_RES_FILE_COUNT;
}

std::vector<std::uint8_t> EncodeSaveBody(const Game* game) {
  const bool merchantWaiting = FieldMerchant_IsWaiting();
  BodyWriter writer;
  writer.Entries(SavedVariables(merchantWaiting));
  writer.Bytes(game->bag.data(), SAVE_BAG_BYTES);
  writer.Records(game->roster, ROSTER_SLOT_COUNT);
  writer.Records(game->party, PARTY_SLOT_COUNT);
  for (const MapObjectStates& states : g_MapObjectStates) {
    // Written as one count for both vectors, matching the single Count the reader takes in
    // Objects.
    writer.Word(static_cast<std::int32_t>(states.numbers.size()));
    writer.Entries(states.numbers);
    writer.Entries(states.cells);
  }
  const std::vector<SavedSprite> sprites = ScriptSprites(game, merchantWaiting);
  writer.Word(static_cast<std::int32_t>(sprites.size()));
  writer.Entries(sprites);
  const std::vector<SavedActor> actors = SceneCharacters(game);
  writer.Word(static_cast<std::int32_t>(actors.size()));
  writer.Entries(actors);
  // Moves the buffer out of the writer rather than copying it.
  return std::move(writer.Data());
}
