/*
 * Adds the demo's victory and strong-encounter content to the game tables: texts, the fanfare's
 * wave row, a crafting-material item and an ogre. The ogre's fight, group, people row, animation
 * set and magics are copies of existing rows with a few fields changed. Each Add function grows
 * its table as needed and writes a fixed row. The rows it copies from (fight 0, people row 2,
 * animation set 2, magic rows 5 and 2) must already be filled when it runs. MarkDemoStrongZone
 * tags map cells with the ogre's fight row, and WriteDemoRewardSounds renders the fanfare under
 * the file name that row 211 holds.
 */
#include "demo-world/content/demo_battle_rewards.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <tuple>

#include "datakit/script_builder.h"
#include "datakit/tables/table_writer.h"
#include "demo-world/content/demo_art.h"
#include "demo-world/content/demo_battle_actions.h"
#include "demo-world/content/demo_sounds.h"

namespace datakit {

namespace {

enum : std::int32_t {
  kTextTitleLine = 440,
  kTextTitleWanderer = 450,  // every demo character's title index is 0
  kTextBlankName = 6500,
  // The enum counts on from 6500, so these are 6501 to 6504.
  kTextBlankDesc,
  kTextOgreName1,
  kTextOgreName2,
  kTextRewardWords,
};

constexpr std::array kBattleRewardTexts = {
    // The title stands left of the level-up panel's stat grid, which starts
    // 65 pixels on: a short word.
    DemoText{kTextTitleLine, "-x"},
    DemoText{kTextTitleWanderer, "\xAE\xC8\xA4\x48" /* 旅人 */},
    DemoText{kTextBlankName, "\xC6\x46\xA5\xDB" /* 靈石 */},
    DemoText{kTextBlankDesc,
             "\xA5\xDB\xA4\xA4\xAA\xBA\xBA\xEB\xC6\x46\xB5\xA5\xAB\xDD\xA6\xA8\xA7\xCE\xA1"
             "\x43" /* 石中的精靈等待成形。 */},
    DemoText{kTextOgreName1, "\xA5\xA8" /* 巨 */},
    DemoText{kTextOgreName2, "\xC5\x5D" /* 魔 */},
    // The reward panel's own words (money, experience), so that the fonts,
    // made from the world's texts, hold their characters.
    DemoText{kTextRewardWords,
             "\xC0\xF2\xB1\x6F\xAA\xF7\xBF\xFA\xB8\x67\xC5\xE7" /* 獲得金錢經驗 */},
};

constexpr std::int32_t kMaterialType = 0x400000;
constexpr std::int32_t kBlankFrame = 282;
constexpr std::int32_t kSlimeRow = 2;
constexpr std::int32_t kSlimeAniSet = 2;
constexpr std::int32_t kPoisonMagic = 2;
constexpr std::int32_t kBiteMagic = 5;
constexpr std::int32_t kOgreHp = 9999;
constexpr std::int32_t kOgreStat = 99;

// The ogre's cells: columns c0..c1 - 1, rows r0..r1 - 1.
constexpr std::int32_t kZoneC0 = 92;
constexpr std::int32_t kZoneR0 = 64;
constexpr std::int32_t kZoneC1 = 98;
// Together these give 6 columns by 4 rows, 24 cells on each layer.
constexpr std::int32_t kZoneR1 = 68;

template <typename Row>
Row& RowAt(std::vector<Row>& rows, std::int32_t index) {
  // Grows the table with default rows so that index is valid. Rows that already exist are left as
  // they are.
  if (rows.size() <= static_cast<std::size_t>(index)) {
    rows.resize(static_cast<std::size_t>(index) + 1);
  }
  return rows[static_cast<std::size_t>(index)];
}

// A rising major arpeggio and its held chord.
Track VictorySound() {
  Track track{22050, {}};
  const Envelope pluck{0.003, 0.05, 0.5, 0.05};
  // The steps between these notes are 0, 4, 7 and 12 semitones: root, major third, fifth and
  // octave.
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    // Each tone starts 0.12 later than the one before, for 0, 0.12, 0.24 and 0.36.
    AddTone(track, {i * 0.12, 0.16, NoteFrequency(notes[i]), 0, 0.3, Waveform::Triangle, pluck});
  }
  for (int note : {72, 76, 79}) {
    // Only the first three notes return, together, as the held chord.
    AddTone(track, {0.5, 0.7, NoteFrequency(note), 0, 0.2, Waveform::Sine, {0.01, 0.1, 0.7, 0.3}});
  }
  return track;
}

}  // namespace

std::span<const DemoText> DemoRewardTexts() {
  return kBattleRewardTexts;
}

void AddDemoRewardWaves(std::vector<WaveRecord>& waves) {
  if (waves.size() <= DEMO_VICTORY_WAVE_ROW) {
    waves.resize(DEMO_VICTORY_WAVE_ROW + 1);
  }
  SetRecordText(waves[DEMO_VICTORY_WAVE_ROW].fileName, kDemoVictoryWave);
}

void AddDemoRewardItems(std::vector<ItemRecord>& items) {
  if (items.size() <= DEMO_RECRUIT_BLANK_ROW) {
    items.resize(DEMO_RECRUIT_BLANK_ROW + 1);
  }
  ItemRecord& blank = items[DEMO_RECRUIT_BLANK_ROW];
  // The name, type, picture and effect are written only when the row is not already this item, so
  // a row another content filled keeps its own. forgeMaterial is set either way.
  if (blank.id != DEMO_RECRUIT_BLANK_ROW) {
    blank.id = DEMO_RECRUIT_BLANK_ROW;
    blank.type = kMaterialType;
    blank.nameTextId = kTextBlankName;
    blank.descTextId = kTextBlankDesc;
    blank.pictureFrame = kBlankFrame;
    blank.effect = -1;
  }
  blank.forgeMaterial = 1;
}

void AddDemoStrongFight(std::vector<FightRecord>& fights) {
  FightRecord& fight = RowAt(fights, DEMO_STRONG_FIGHT);
  // Takes every field from the field's fight before the groups are cleared. An empty table gives a
  // default row here.
  fight = fights[DEMO_FIELD_FIGHT];
  std::fill(std::begin(fight.groups), std::end(fight.groups), -1);
  fight.groups[0] = DEMO_STRONG_GROUP;
}

void AddDemoStrongGroup(std::vector<MonsterGroupRecord>& groups) {
  // Group numbers start at 1: group g is row g - 1.
  MonsterGroupRecord& group = RowAt(groups, DEMO_STRONG_GROUP - 1);
  group = MonsterGroupRecord{};
  for (MonsterGroupSlot& slot : group.slots) {
    slot.person = -1;
  }
  // The ogre is the group's only member, in slot 1.
  group.slots[1] = MonsterGroupSlot{DEMO_OGRE_PERSON, 0, 1};
}

void AddDemoOgre(std::vector<CharacterRecord>& people) {
  CharacterRecord& ogre = RowAt(people, DEMO_OGRE_PERSON);
  ogre = people[kSlimeRow];
  // The id is one more than the row: 21 for row 20.
  ogre.id = DEMO_OGRE_PERSON + 1;
  ogre.namePart1TextId = kTextOgreName1;
  ogre.namePart2TextId = kTextOgreName2;
  ogre.monsterKind = 0;
  ogre.fieldAnimSet = ogre.otherAnimSet = DEMO_OGRE_ANI_SET;
  ogre.basicAttackMagic = DEMO_OGRE_STRIKE_MAGIC;
  // Swaps every slime-venom entry for the ogre's venom and leaves the other magics alone.
  std::replace(std::begin(ogre.magics), std::end(ogre.magics), DEMO_SLIME_VENOM_MAGIC,
               DEMO_OGRE_VENOM_MAGIC);
  ogre.maxHp = ogre.hp = kOgreHp;
  // Sets all twelve base and current stats to 99 through pointers to members.
  for (std::int32_t CharacterRecord::*stat :
       {&CharacterRecord::baseAttack, &CharacterRecord::baseDefence, &CharacterRecord::baseMagic,
        &CharacterRecord::baseSkill, &CharacterRecord::baseSpeed, &CharacterRecord::baseAgility,
        &CharacterRecord::attack, &CharacterRecord::defence, &CharacterRecord::magic,
        &CharacterRecord::skill, &CharacterRecord::speed, &CharacterRecord::agility}) {
    ogre.*stat = kOgreStat;
  }
}

void AddDemoOgreLooks(std::vector<AniSetRecord>& sets) {
  // Copied by value before RowAt, because a resize there could leave a reference into sets
  // dangling.
  const AniSetRecord slime = sets[kSlimeAniSet];
  AniSetRecord& looks = RowAt(sets, DEMO_OGRE_ANI_SET) = slime;
  for (AniActionEntry& action : looks.actions) {
    action.picture = DEMO_OGRE_PICTURE_TEXT;
  }
}

void AddDemoMonsterMagics(std::vector<MagicRecord>& magics) {
  for (const auto& [row, like, strip] :
       {std::tuple{DEMO_OGRE_STRIKE_MAGIC, kBiteMagic, DemoAction::kOgreStrike},
        std::tuple{DEMO_OGRE_VENOM_MAGIC, kPoisonMagic, DemoAction::kOgreVenom},
        std::tuple{DEMO_SLIME_VENOM_MAGIC, kPoisonMagic, DemoAction::kSlimeVenom}}) {
    // Copied before RowAt for the same reason: growing magics could invalidate a reference to the
    // source row.
    const MagicRecord copy = magics[static_cast<std::size_t>(like)];
    SetDemoActionStrip(RowAt(magics, row) = copy, strip);
  }
}

void MarkDemoStrongZone(MapFile& map) {
  for (int layer = 0; layer < 2; ++layer) {
    for (std::int32_t r = kZoneR0; r < kZoneR1; ++r) {
      for (std::int32_t c = kZoneC0; c < kZoneC1; ++c) {
        // Both cell layers get the fight row, so the zone triggers the ogre whichever layer is
        // read.
        MapFile_Cell(map, layer, c, r).encounterZone = static_cast<std::int16_t>(DEMO_STRONG_FIGHT);
      }
    }
  }
}

void AddDemoRecruiting(ScriptWriter& script) {
  script.SetVar(DEMO_RECRUITING_VAR, 1);
}

void WriteDemoRewardSounds(const std::string& outDir) {
  WriteDemoTrack(outDir, kDemoVictoryWave, VictorySound(), {1, 1, 22050, 16});
}

}  // namespace datakit
