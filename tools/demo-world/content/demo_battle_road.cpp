/*
 * Adds the daze status to the demo's tables. It provides its texts and a magic row built by
 * DemoBattleMagic from those texts, effect row 30 and script 6681. It also defines effect row 30
 * as a stun ailment with chance 100 lasting two turns, and the script that plays on the caster.
 * Finally it gives the magic to the third member.
 */
#include "demo-world/content/demo_battle_road.h"

#include <array>
#include <vector>

#include "datakit/tables/game_script_writer.h"
#include "demo-world/content/demo_battle_actions.h"
#include "demo-world/content/demo_files.h"

namespace datakit {

namespace {

enum : std::int32_t {
  kTextDaze = 6681,
  kTextDazeDesc,
};

constexpr std::array kRoadTexts = {
    DemoText{kTextDaze, "\xBE\x5F\xC4\xE0" /* 震懾 */},
    DemoText{kTextDazeDesc,
             "\xC5\xFD\xA4\x40\xA6\x57\xBC\xC4\xA4\x48\xB7\x77\xAF\x74\xA8\xE2\xA6\x5E\xA6\x58\xA1"
             "\x43" /* 讓一名敵人暈眩兩回合。 */},
};

constexpr std::int32_t kFunctionAilment = 9;
constexpr std::int32_t kAilmentStun = 12;
constexpr std::int32_t kDazeTurns = 2;
constexpr std::int32_t kDazeCost = 6;
// Played on the caster: the function reaches the target without a hit check,
// so the stun never misses.
constexpr std::int32_t kScriptDaze = 6681;
constexpr std::array kRoadScripts = {
    DemoScriptSource{kScriptDaze, "Play 0 0 0 6 2  Message 7  SetFlag 1  ShowWait 1  Clear"}};

}  // namespace

std::span<const DemoText> DemoRoadTexts() {
  return kRoadTexts;
}

void AddDemoRoadMagics(std::vector<MagicRecord>& magics) {
  DemoRowAt(magics, DEMO_DAZE_MAGIC) = DemoBattleMagic(kTextDaze, kTextDazeDesc, DEMO_DAZE_EFFECT,
                                                       kScriptDaze, DemoAction::kDaze, kDazeCost);
}

void AddDemoRoadEffects(std::vector<ToolFunctionRecord>& effects) {
  ToolFunctionRecord& daze = DemoRowAt(effects, DEMO_DAZE_EFFECT);
  // Resets the row to its defaults first, so nothing left from another content survives.
  daze = ToolFunctionRecord{};
  daze.kind = kFunctionAilment;
  daze.subtype = kAilmentStun;
  daze.chance = 100;
  daze.turns = kDazeTurns;
  daze.effectPicture = DEMO_EFFECT_PICTURE_TEXT;
  daze.effectScript = kScriptDaze;
  daze.targetVariant = 1;
  // -1 in both menu fields marks no picture and no script.
  daze.menuPicture = -1;
  daze.menuScript = -1;
}

void AddDemoRoadScripts(GameScriptFile& file) {
  AddDemoAssembledScripts(file, kRoadScripts);
}

void AddDemoRoadPeople(std::vector<CharacterRecord>& people) {
  // Indexed without growing the table, so people row 3 must already exist.
  CharacterRecord& third = people[DEMO_THIRD_ROW];
  for (std::int32_t& magic : third.magics) {
    // A negative entry counts as a free slot. Only the first one is filled, so a full list stays
    // unchanged, and each call takes one more free slot.
    if (magic < 0) {
      magic = DEMO_DAZE_MAGIC;
      return;
    }
  }
}

}  // namespace datakit
