#pragma once
// Records of the world: scenes, the objects placed on map cells ("item"), the
// characters' hourly schedules, the sounds and the journal.
#include <cstddef>
#include <cstdint>

#include "game/tables/record_text.h"

struct SceneRecord {
  std::int32_t reserved0;
  std::int32_t nameTextId;    // shown on the save and load screens
  std::int32_t mapTextId;     // text holding the map file name
  std::int32_t scriptTextId;  // text holding the scene's event-script bank file name
  std::int32_t reserved16[3];
  std::int32_t startX;  // leader's start cell when entered without a save
  std::int32_t startY;
  std::int32_t reserved36;
  std::int32_t outdoor;  // non-zero: outdoor animation sets, running, vigor gauge
  std::int32_t lit;      // non-zero: drawn with the day light
  std::int32_t reserved48[6];
};
static_assert(sizeof(SceneRecord) == 72);
static_assert(offsetof(SceneRecord, reserved0) == 0);
static_assert(offsetof(SceneRecord, nameTextId) == 4);
static_assert(offsetof(SceneRecord, mapTextId) == 8);
static_assert(offsetof(SceneRecord, scriptTextId) == 12);
static_assert(offsetof(SceneRecord, reserved16) == 16);
static_assert(offsetof(SceneRecord, startX) == 28);
static_assert(offsetof(SceneRecord, startY) == 32);
static_assert(offsetof(SceneRecord, reserved36) == 36);
static_assert(offsetof(SceneRecord, outdoor) == 40);
static_assert(offsetof(SceneRecord, lit) == 44);
static_assert(offsetof(SceneRecord, reserved48) == 48);

// An object on map cells; map cells name it by its row.
struct EventObjectRecord {
  std::int32_t reserved0[2];
  std::int32_t frame;   // frame of the object's sprite, -1 invisible
  std::int32_t script;  // event script started when the object is used
  std::int32_t cursor;  // cursor shape shown over it
  // Half extents, in cells, of the box around the anchor cell in which the
  // pointer's cell selects the object.
  std::int32_t clickHalfW;
  std::int32_t clickHalfH;
  // Half extents of the box around the anchor cell in which the leader must
  // stand to use it.
  std::int32_t reachHalfW;
  std::int32_t reachHalfH;
};
static_assert(sizeof(EventObjectRecord) == 36);
static_assert(offsetof(EventObjectRecord, reserved0) == 0);
static_assert(offsetof(EventObjectRecord, frame) == 8);
static_assert(offsetof(EventObjectRecord, script) == 12);
static_assert(offsetof(EventObjectRecord, cursor) == 16);
static_assert(offsetof(EventObjectRecord, clickHalfW) == 20);
static_assert(offsetof(EventObjectRecord, clickHalfH) == 24);
static_assert(offsetof(EventObjectRecord, reachHalfW) == 28);
static_assert(offsetof(EventObjectRecord, reachHalfH) == 32);

inline constexpr int NPC_HOUR_SCRIPT_COUNT = 24;

struct NpcRecord {
  std::int32_t aniSet;                              // row of g_AniTable
  std::int32_t hourScripts[NPC_HOUR_SCRIPT_COUNT];  // event script to run at each hour of the clock
};
static_assert(sizeof(NpcRecord) == 100);
static_assert(offsetof(NpcRecord, aniSet) == 0);
static_assert(offsetof(NpcRecord, hourScripts) == 4);

// One sound of the wave table: the name its wave file is opened by.
struct WaveRecord {
  char fileName[64];
};
static_assert(sizeof(WaveRecord) == 64);
static_assert(offsetof(WaveRecord, fileName) == 0);

// A journal line, listed while its script variable is above 0.
struct JournalEntry {
  std::int32_t variable;
  std::int32_t textId;
};
static_assert(sizeof(JournalEntry) == 8);
static_assert(offsetof(JournalEntry, variable) == 0);
static_assert(offsetof(JournalEntry, textId) == 4);
