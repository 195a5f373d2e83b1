#pragma once
// The two files of a save slot as they lie on disk, little-endian: the image
// file (the 256-byte header, then the 480 x 360 thumbnail in RGB 565, top row
// first) and the body file (the whole game state; its length follows from the
// counts it holds).
#include <cstddef>
#include <cstdint>

#include "game/tables/character_record.h"
#include "game/tables/item_records.h"

inline constexpr int SAVE_SLOT_COUNT = 10;
// The slot the field's automatic saves go to.
inline constexpr int SAVE_AUTO_SLOT = 9;

inline constexpr std::int32_t SAVE_VERSION = 9;
// Bodies of this version and later have the layout below.
inline constexpr std::int32_t SAVE_OLDEST_VERSION = 7;
// Headers of this version and later carry the music.
inline constexpr std::int32_t SAVE_MUSIC_VERSION = 8;

inline constexpr std::int32_t SAVE_THUMB_WIDTH = 480;
inline constexpr std::int32_t SAVE_THUMB_HEIGHT = 360;
inline constexpr std::size_t SAVE_HEADER_SIZE = 256;
inline constexpr std::size_t SAVE_THUMB_BYTES =
    std::size_t{SAVE_THUMB_WIDTH} * SAVE_THUMB_HEIGHT * 2;
inline constexpr std::size_t SAVE_IMAGE_SIZE = SAVE_HEADER_SIZE + SAVE_THUMB_BYTES;

// When the slot was saved, in local time.
struct SaveTime {
  std::uint16_t year;
  std::uint16_t month;
  std::uint16_t dayOfWeek;
  std::uint16_t day;
  std::uint16_t hour;
  std::uint16_t minute;
  std::uint16_t second;
  std::uint16_t milliseconds;
};
static_assert(sizeof(SaveTime) == 16);

struct SaveHeader {
  char magic[4];  // "KOVA"
  std::int32_t version;
  std::int32_t hour;  // of the day clock
  std::int32_t clockRunning;
  std::int32_t money;
  std::int32_t titleNameBonus;
  std::int32_t scene;
  std::int32_t cameraX;
  std::int32_t cameraY;
  std::int32_t leaderColumn;
  std::int32_t leaderRow;
  std::int32_t leaderFacing;
  std::int32_t textResIndex;
  SaveTime savedAt;
  std::int32_t loadingPictureBase;
  std::int32_t leaderLayer;  // sprite layer, 1 or 2
  std::int32_t musicId;      // text id of the music playing, -1 none
  std::int32_t eventSerial;
  std::uint8_t reserved[172];
};
static_assert(sizeof(SaveHeader) == SAVE_HEADER_SIZE);
static_assert(offsetof(SaveHeader, magic) == 0);
static_assert(offsetof(SaveHeader, version) == 4);
static_assert(offsetof(SaveHeader, hour) == 8);
static_assert(offsetof(SaveHeader, clockRunning) == 12);
static_assert(offsetof(SaveHeader, money) == 16);
static_assert(offsetof(SaveHeader, titleNameBonus) == 20);
static_assert(offsetof(SaveHeader, scene) == 24);
static_assert(offsetof(SaveHeader, cameraX) == 28);
static_assert(offsetof(SaveHeader, cameraY) == 32);
static_assert(offsetof(SaveHeader, leaderColumn) == 36);
static_assert(offsetof(SaveHeader, leaderRow) == 40);
static_assert(offsetof(SaveHeader, leaderFacing) == 44);
static_assert(offsetof(SaveHeader, textResIndex) == 48);
static_assert(offsetof(SaveHeader, savedAt) == 52);
static_assert(offsetof(SaveHeader, loadingPictureBase) == 68);
static_assert(offsetof(SaveHeader, leaderLayer) == 72);
static_assert(offsetof(SaveHeader, musicId) == 76);
static_assert(offsetof(SaveHeader, eventSerial) == 80);
static_assert(offsetof(SaveHeader, reserved) == 84);

inline constexpr char SAVE_MAGIC[4] = {'K', 'O', 'V', 'A'};

// One sprite a script placed on the map.
struct SavedSprite {
  std::int32_t id;
  std::int32_t picture;
  std::int32_t script;  // animation script, -1 none
  std::int32_t x;
  std::int32_t y;
  std::int32_t layer;
};
static_assert(sizeof(SavedSprite) == 24);
static_assert(offsetof(SavedSprite, layer) == 20);

// One scene character other than the leader.
struct SavedActor {
  std::int32_t id;
  std::int32_t facing;
  std::int32_t column;
  std::int32_t row;
  std::int32_t speed;
  std::int32_t talkScript;
  std::int32_t npcIndex;
  std::int32_t labelTextId;  // -1 none
  std::int32_t action;
  std::int32_t hasPath;         // 1 walking toward the goal
  std::int32_t ignoreBlocking;  // 1 walks through others
  std::int32_t goalColumn;
  std::int32_t goalRow;
};
static_assert(sizeof(SavedActor) == 52);
static_assert(offsetof(SavedActor, labelTextId) == 28);
static_assert(offsetof(SavedActor, goalRow) == 48);

// Body layout: the variables, the bag (free slots included), then six counted
// runs: R roster records, P party records, A layer-A objects (A numbers, then
// A {column, row}), B layer-B objects likewise, S sprites, N characters.
inline constexpr std::size_t SAVE_VARS_BYTES = 10000 * 4;
inline constexpr std::size_t SAVE_BAG_BYTES = std::size_t{9999} * sizeof(ItemRecord);
inline constexpr std::size_t SAVE_RECORD_BYTES = sizeof(CharacterRecord);
inline constexpr std::size_t SAVE_OBJECT_BYTES = 4 + 8;  // a number and its cell
inline constexpr std::size_t SAVE_COUNT_BYTES = 4;
// The body without any counted entry: variables, bag and the six counts.
inline constexpr std::size_t SAVE_BODY_FIXED_BYTES =
    SAVE_VARS_BYTES + SAVE_BAG_BYTES + 6 * SAVE_COUNT_BYTES;
static_assert(SAVE_BAG_BYTES == 1959804);
static_assert(SAVE_RECORD_BYTES == 2544);
static_assert(SAVE_BODY_FIXED_BYTES == 1999828);

inline constexpr int SAVE_ROSTER_LIMIT = 50;
inline constexpr int SAVE_PARTY_LIMIT = 6;
// The most entries a body may hold of each list beyond the records: live
// event objects of one layer (one per anchor cell), sprites placed by
// scripts, and scene characters (each walking one plans its path again on
// load). Well above what a scene builds; a body that claims more is hostile.
inline constexpr int SAVE_OBJECT_LIMIT = 65536;
inline constexpr int SAVE_SPRITE_LIMIT = 4096;
inline constexpr int SAVE_ACTOR_LIMIT = 1024;
// The longest body the caps allow: every list full. A longer file is no body.
inline constexpr std::size_t SAVE_BODY_MAX_BYTES =
    SAVE_BODY_FIXED_BYTES + (SAVE_ROSTER_LIMIT + SAVE_PARTY_LIMIT) * SAVE_RECORD_BYTES +
    2 * std::size_t{SAVE_OBJECT_LIMIT} * SAVE_OBJECT_BYTES +
    SAVE_SPRITE_LIMIT * sizeof(SavedSprite) + SAVE_ACTOR_LIMIT * sizeof(SavedActor);
static_assert(SAVE_BODY_MAX_BYTES == 3866708);
