#include "demo-world/content/demo_battle.h"

#include <algorithm>

#include "datakit/anim_script_assembler.h"
#include "datakit/big5.h"
#include "datakit/picture_writer.h"
#include "datakit/script_bank_writer.h"
#include "datakit/synth.h"
#include "datakit/wave_writer.h"
#include "demo-world/content/demo_art.h"
#include "demo-world/content/demo_dialogue.h"
#include "demo-world/content/demo_files.h"
#include "engine/pixel_funcs.h"
#include "game/script/event_script_opcodes.h"
#include "game/world/map_cell.h"
#include "platform/file.h"

namespace datakit {

namespace {

// Texts the battle names files by: the tables' (5070-5072 and the duel's
// bank) and the HP bar; the battle screen's bank and its other pictures are
// the battle commands' (demo_battle_ui.h).
constexpr std::int32_t kTextHpBar = 14;

constexpr std::array kFileTexts = {
    DemoText{kTextHpBar, "pic\\battle_hp.pic"},
};

// The file the tables' text `id` names, under outDir.
std::string TableFile(const std::string& outDir, std::int32_t id) {
  return outDir + "\\" + FindDemoText({DemoTableTexts()}, id);
}

struct UtfText {
  std::int32_t id;
  const char* utf8;
};

constexpr std::array kMessages = {
    // The duel's opening words are also the battle's guide: how to aim a
    // command, what the tinted plate under a member means, and that a right
    // click takes the choice back (the plate says so too).
    UtfText{DEMO_TEXT_DUEL_WARNING,
            "切磋就要打到底，不准逃跑！\n"
            "點隊員選指令，游標框住目標時按左鍵；\n"
            "底板變粉紅的隊員在等你點指令或目標，按右鍵取消。"},
    UtfText{DEMO_TEXT_FIGHTER_QUESTION, "來比試一下吧？"},
    UtfText{DEMO_TEXT_FIGHT, "切磋"},
    UtfText{DEMO_TEXT_FIGHT_WOUNDED, "帶傷切磋"},
    UtfText{DEMO_TEXT_DUEL_WON, "你贏了，身手不錯！"},
    UtfText{DEMO_TEXT_DUEL_ESCAPED, "居然跑了？"},
    UtfText{DEMO_TEXT_DUEL_LOST, "你輸了，先去休息吧。"},
    UtfText{DEMO_TEXT_FIGHTER_GREETING, "我是村裡的武者。"},
};

// Animation scripts of the battle poses and actions.
enum : std::int32_t {
  kScriptIdle = 3000,
  kScriptEntry,
  kScriptWeak,
  kScriptFallen,
  kScriptAction,
  kScriptCounter,
  kScriptMonsterFallen,
};

constexpr std::int32_t kPoseEntry = 13;
constexpr std::int32_t kPoseIdle = 14;
constexpr std::int32_t kPoseHurt = 19;
constexpr std::int32_t kPoseWeak = 20;
constexpr std::int32_t kPoseFallen = 21;
constexpr std::int32_t kPoseCounter = 24;
constexpr std::int32_t kSheetWalk = 0;
constexpr std::int32_t kSheetStrike = 1;
constexpr std::int32_t kSheetHurt = 2;
constexpr std::int32_t kTicksPerFrame = 4;

constexpr std::int32_t kActorStanding = 4;  // facing down
constexpr std::int32_t kFighterNpc = 0;
constexpr std::int32_t kOutcomeVar = 1;
constexpr std::int32_t kLeaderId = 1;

std::vector<std::int32_t> Assemble(const std::string& source) {
  std::vector<std::int32_t> words;
  std::string error;
  AssembleAnimScript(source, words, error);
  return words;
}

// The sheet strip of `action` facing `facing`.
std::int32_t StripStart(std::int32_t sheetAction, std::int32_t facing) {
  return sheetAction * DEMO_SHEET_FRAMES_PER_ACTION + facing * DEMO_SHEET_FRAMES_PER_DIRECTION;
}

// The sheet strip of a figure facing `facing` falling: its script plays the
// fall, then holds the last frame, the figure lying.
std::int32_t FallenStripStart(std::int32_t facing) {
  return DEMO_SHEET_FALLEN_FRAME + facing * DEMO_SHEET_FRAMES_PER_DIRECTION;
}

// A frame of one colour all over.
PictureFrame Solid(std::int32_t width, std::int32_t height, std::uint16_t colour,
                   std::uint8_t alpha = 128) {
  PictureFrame frame = NewAlphaFrame(width, height);
  FillAlphaRect(frame, 0, 0, width, height, colour, alpha);
  return frame;
}

// Frame 0 empty, frame 1 full: the HUD labels show frame 1.
std::vector<PictureFrame> Bar(std::int32_t width, std::int32_t height, std::uint16_t colour) {
  return {Solid(width, height, PackRgb565(40, 40, 40), 96), Solid(width, height, colour)};
}

// Sky over a field, the horizon a third down.
std::vector<PictureFrame> BackgroundFrames() {
  PictureFrame frame;
  frame.width = 800;
  frame.height = 600;
  for (std::int32_t y = 0; y < frame.height; ++y) {
    for (std::int32_t x = 0; x < frame.width; ++x) {
      const bool sky = y < 200;
      const std::int32_t shade =
          sky ? 120 + y / 4 : 150 - (y - 200) / 6 + ((x / 40 + y / 40) % 2) * 6;
      frame.pixels.push_back(sky ? PackRgb565(shade - 40, shade, 230)
                                 : PackRgb565(shade / 2, shade, shade / 3));
    }
  }
  return {frame};
}

// Two bars of a driving figure in A minor at 150 beats a minute.
Track BattleMusic() {
  Track track{22050, {}};
  constexpr double kBeat = 0.4;
  const int bass[8] = {45, 45, 52, 45, 43, 43, 50, 43};
  const int lead[16] = {69, 72, 76, 72, 69, 72, 76, 79, 67, 71, 74, 71, 67, 71, 74, 76};
  for (int beat = 0; beat < 8; ++beat) {
    AddTone(track, {beat * kBeat,
                    kBeat * 0.8,
                    NoteFrequency(bass[beat]),
                    0,
                    0.3,
                    Waveform::Saw,
                    {0.002, 0.05, 0.5, 0.05}});
    AddNoise(track, {beat * kBeat, 0.04, 0, 0, 0.08, Waveform::Sine, {0.001, 0.02, 0.1, 0.02}},
             static_cast<std::uint32_t>(beat + 1));
  }
  for (int step = 0; step < 16; ++step) {
    AddTone(track, {step * kBeat / 2,
                    kBeat / 2 * 0.8,
                    NoteFrequency(lead[step]),
                    0,
                    0.15,
                    Waveform::Square,
                    {0.002, 0.04, 0.3, 0.04}});
  }
  track.samples.resize(static_cast<std::size_t>(8 * kBeat * track.rate), 0.0f);
  return track;
}

// The zone's bank leaves escape on; the duel's turns it off and says so,
// with the guide to aiming, in a spoken box like every other: it follows
// another instruction, so it opens at once, and a left click closes it.
bool WriteFightBanks(const std::string& outDir) {
  ScriptBankBuilder zone;
  zone.Script(zone.ScriptAt(0)).Op(EV_SET_ESCAPE_ALLOWED, {1});
  ScriptBankBuilder duel;
  // Shown whole at once, so that the first left click closes it, however
  // long the guide.
  SayBox warning = DemoLine(DEMO_TEXT_DUEL_WARNING);
  warning.typewriter = 0;
  duel.Script(duel.ScriptAt(0)).Op(EV_SET_ESCAPE_ALLOWED, {0}).Say(warning);
  return WriteScriptBankFile(TableFile(outDir, DEMO_BATTLE_BANK_TEXT), zone) &&
         WriteScriptBankFile(TableFile(outDir, DEMO_TEXT_DUEL_BANK), duel);
}

}  // namespace

void AddDemoBattleTexts(StrResFile& texts) {
  for (const DemoText& text : kFileTexts) {
    texts.Set(text.id, std::string(text.text));
  }
  for (const UtfText& text : kMessages) {
    texts.Set(text.id, Big5(text.utf8));
  }
}

void AddDemoBattleActions(AniSetRecord& set, std::int32_t facing) {
  for (std::int32_t action = kPoseEntry; action < ANI_ACTION_COUNT; ++action) {
    AniActionEntry& entry = set.actions[action];
    entry.directional = 0;
    entry.framesPerDirection = DEMO_SHEET_FRAMES_PER_DIRECTION;
    entry.ticksPerFrame = kTicksPerFrame;
    entry.startFrame = StripStart(kSheetStrike, facing);
    entry.script = kScriptAction;
  }
  const auto pose = [&](std::int32_t action, std::int32_t startFrame, std::int32_t script) {
    set.actions[action].startFrame = startFrame;
    set.actions[action].script = script;
  };
  pose(kPoseEntry, StripStart(kSheetWalk, facing), kScriptEntry);
  pose(kPoseIdle, StripStart(kSheetWalk, facing), kScriptIdle);
  pose(kPoseHurt, StripStart(kSheetHurt, facing), kScriptAction);
  pose(kPoseWeak, StripStart(kSheetHurt, facing), kScriptWeak);
  pose(kPoseFallen, FallenStripStart(facing), kScriptFallen);
  pose(kPoseCounter, StripStart(kSheetStrike, facing), kScriptCounter);
}

void AddDemoMonsterFall(AniSetRecord& set) {
  set.actions[kPoseFallen].script = kScriptMonsterFallen;
}

std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> DemoBattleScripts() {
  const std::string idle = std::to_string(kScriptIdle);
  // A counter-attack sets the attacker back to idle while its action runs:
  // the idle loop's flag then ends that action, and the battle clock runs on.
  return {
      {kScriptIdle, Assemble("Label 1\nPlay 0 0 0 4 6\nSetFlag 1\nJump")},
      {kScriptEntry,
       Assemble("Play 0 0 0 4 3\nPlay 0 0 0 4 3\nMessage 6\nSetFlag 1\nChange " + idle)},
      {kScriptWeak, Assemble("Play 0 0 0 2 6\nMessage 6\nLabel 1\nPlay 0 0 1 2 10\nJump")},
      {kScriptFallen, Assemble("Play 0 0 0 4 3\nMessage 6\nLabel 1\nPlay 0 0 3 1 10\nJump")},
      {kScriptAction, Assemble("Play 0 0 0 4 3\nSetFlag 1\nChange " + idle)},
      // A counter strikes back at the attacker, who waits for it: hurt, then
      // the hit check.
      {kScriptCounter,
       Assemble("Play 0 0 0 4 2\nMessage 2\nMessage 1\nPlay 0 0 0 4 1\nSetFlag 1\nChange " + idle)},
      // A fallen monster goes down, then leaves the battle.
      {kScriptMonsterFallen,
       Assemble("Play 0 0 0 4 3\nMessage 6\nPlay 0 0 3 1 10\nMessage 4\nEnd")},
  };
}

void AddDemoBattleScripts(GameScriptFile& file) {
  for (const auto& [number, words] : DemoBattleScripts()) {
    file.SetWords(number, words);
  }
}

FightRecord DemoDuelFight(const FightRecord& zone) {
  FightRecord duel = zone;
  std::fill(std::begin(duel.groups), std::end(duel.groups), -1);
  duel.groups[0] = 2;
  duel.scriptTextId = DEMO_TEXT_DUEL_BANK;
  return duel;
}

void MarkDemoEncounterZone(MapFile& village) {
  const auto [c0, r0, c1, r1] = DEMO_ENCOUNTER_ZONE;
  for (std::int32_t r = r0; r < r1; ++r) {
    for (std::int32_t c = c0; c < c1; ++c) {
      for (int layer = 0; layer < 2; ++layer) {
        MapFile_Cell(village, layer, c, r).encounterZone = DEMO_FIGHT_ZONE;
      }
    }
  }
}

void MarkDemoDuelEnd(MapFile& village) {
  for (int layer = 0; layer < 2; ++layer) {
    MapCell& cell = MapFile_Cell(village, layer, DEMO_DUEL_END_COLUMN, DEMO_DUEL_END_ROW);
    cell.flags = MCF_TRIGGER;
    cell.triggerScript = static_cast<std::int16_t>(DEMO_DUEL_OUTCOME_SCRIPT);
  }
}

void AddDemoFighter(ScriptBankBuilder& village, ScriptLabel sceneStart) {
  village.Script(sceneStart)
      .Op(EV_ADD_ACTOR, {DEMO_FIGHTER_ID, 0, kActorStanding, DEMO_FIGHTER_COLUMN, DEMO_FIGHTER_ROW,
                         0, DEMO_FIGHTER_SCRIPT, kFighterNpc})
      .Op(EV_SET_ACTOR_SCHEDULE_OFF, {DEMO_FIGHTER_ID, 1});
  const ScriptLabel talk = village.ScriptAt(DEMO_FIGHTER_SCRIPT);
  const ScriptLabel fight = village.NewScript();
  const ScriptLabel wounded = village.NewScript();
  const ScriptLabel notWon = village.NewScript();
  const ScriptLabel lost = village.NewScript();
  // The answers sit under the question as the conversation's do.
  const SayBox question = DemoLine(DEMO_TEXT_FIGHTER_QUESTION);
  const std::int32_t answerX = question.textX + 24;
  const std::int32_t answerY = question.textY + 40;
  village.Script(talk)
      .Say(DemoLine(DEMO_TEXT_FIGHTER_GREETING))
      .SayChoice(question, {ChoiceAnswer{DEMO_TEXT_FIGHT, answerX, answerY, fight},
                            ChoiceAnswer{DEMO_TEXT_FIGHT_WOUNDED, answerX, answerY + 22, wounded},
                            ChoiceAnswer{}, ChoiceAnswer{}});
  village.Script(wounded).Op(EV_CHANGE_HP_ALL, {-9999});
  // The battle's end resumes the talk, which ends on the duel's end cell; its
  // trigger speaks the outcome (a box after another instruction opens at
  // once).
  for (const ScriptLabel duel : {fight, wounded}) {
    village.Script(duel)
        .Battle(DEMO_FIGHT_DUEL)
        .Op(EV_SET_ACTOR_TILE, {kLeaderId, DEMO_DUEL_END_COLUMN, DEMO_DUEL_END_ROW});
  }
  village.Script(village.ScriptAt(DEMO_DUEL_OUTCOME_SCRIPT))
      .Op(EV_SET_ACTOR_TILE, {kLeaderId, DEMO_DUEL_BACK_COLUMN, DEMO_DUEL_BACK_ROW})
      .IfVarEqual(kOutcomeVar, 1, notWon)
      .Say(DemoLine(DEMO_TEXT_DUEL_WON));
  village.Script(notWon).IfVarEqual(kOutcomeVar, 0, lost).Say(DemoLine(DEMO_TEXT_DUEL_ESCAPED));
  village.Script(lost).Say(DemoLine(DEMO_TEXT_DUEL_LOST));
}

bool WriteDemoBattle(const std::string& outDir) {
  plat::MakeFolder(outDir);
  for (const char* folder : {"\\pic", "\\music", "\\script"}) {
    plat::MakeFolder(outDir + folder);
  }
  const auto named = [&outDir](std::int32_t id, const std::vector<PictureFrame>& frames) {
    return WriteNamedPicture(outDir, {kFileTexts}, id, frames);
  };
  const WaveSpec mono16{1, 1, 22050, 16};
  return WritePictureFile(TableFile(outDir, DEMO_BATTLE_BACKGROUND_TEXT), BackgroundFrames()) &&
         plat::WriteWholeFile(TableFile(outDir, DEMO_BATTLE_MUSIC_TEXT),
                              BuildPcmWave(mono16, Pcm16Bytes(ToPcm16(BattleMusic())))) &&
         WriteFightBanks(outDir) && named(kTextHpBar, Bar(90, 8, PackRgb565(220, 60, 60)));
}

}  // namespace datakit
