#include "demo-world/content/demo_battle_rewards.h"

#include <array>

#include "datakit/script_builder.h"
#include "datakit/tables/table_writer.h"
#include "demo-world/content/demo_sounds.h"

namespace datakit {

namespace {

enum : std::int32_t {
  kTextTitleLine = 440,
  kTextTitleWanderer = 450,  // every demo character's title index is 0
  kTextBlankName = 6500,
  kTextBlankDesc,
};

constexpr std::array kTexts = {
    DemoText{kTextTitleLine, "Title: -x"},
    DemoText{kTextTitleWanderer, "Wanderer"},
    DemoText{kTextBlankName, "Spirit stone"},
    DemoText{kTextBlankDesc, "A spirit waits in it to be shaped."},
};

constexpr std::int32_t kMaterialType = 0x400000;
constexpr std::int32_t kBlankFrame = 282;

// A rising major arpeggio and its held chord.
Track VictorySound() {
  Track track{22050, {}};
  const Envelope pluck{0.003, 0.05, 0.5, 0.05};
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    AddTone(track, {i * 0.12, 0.16, NoteFrequency(notes[i]), 0, 0.3, Waveform::Triangle, pluck});
  }
  for (int note : {72, 76, 79}) {
    AddTone(track, {0.5, 0.7, NoteFrequency(note), 0, 0.2, Waveform::Sine, {0.01, 0.1, 0.7, 0.3}});
  }
  return track;
}

}  // namespace

std::span<const DemoText> DemoRewardTexts() {
  return kTexts;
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

void AddDemoRecruiting(ScriptWriter& script) {
  script.SetVar(DEMO_RECRUITING_VAR, 1);
}

void WriteDemoRewardSounds(const std::string& outDir) {
  WriteDemoTrack(outDir, kDemoVictoryWave, VictorySound(), {1, 1, 22050, 16});
}

}  // namespace datakit
