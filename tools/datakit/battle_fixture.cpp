/*
 * Builds the data of a small test battle. The BattleFixture constructor assembles five shared
 * animation scripts (idle, entry, weak, fallen and a plain action) numbered from firstScript, and
 * sets up fight row 0 and an empty monster group. AddMember and AddMonster append a people row and
 * an animation set whose actions point at those shared scripts. SetActionScript assembles a
 * replacement, checks it with CheckBattleActionScript and gives it the next free number. Write
 * emits a picture per fighter, its name text, the tables and GameScript.dat; people row, set index
 * and picture text offset share the fighter's index.
 */
#include "datakit/battle_fixture.h"

#include <algorithm>

#include "datakit/anim_script_assembler.h"
#include "datakit/picture_writer.h"
#include "datakit/tables/game_script_writer.h"
#include "datakit/tables/table_writer.h"
#include "engine/anim_script.h"
#include "platform/file.h"

namespace datakit {

namespace {

constexpr std::int32_t kMessageIntroDone = BEV_INTRO_DONE;
constexpr std::int32_t kFlagFinished = 1;  // SetFlag 1 marks the animation finished
constexpr std::int32_t kFrameWidth = 24;
constexpr std::int32_t kFrameHeight = 32;

// The scripts every fighter's set starts with, by offset from the first
// script number; the idle loop comes first.
enum : std::int32_t {
  kScriptIdle = 0,
  kScriptEntry,
  kScriptWeak,
  kScriptFallen,
  kScriptAction,
  // The count of shared scripts (5); replacement scripts are numbered from firstScript + 5 on.
  kSharedScripts,
};

struct Instruction {
  std::int32_t opcode;
  std::int32_t operand;  // the first one, 0 without
};

// The instructions of a script; false when an opcode is unknown or its
// operands run past the end.
bool Decode(std::span<const std::int32_t> words, std::vector<Instruction>& out) {
  for (std::size_t at = 0; at < words.size();) {
    // AnimOpcodeWords gives an opcode's word count including itself, and 0 marks an unknown
    // opcode. For example, count 3 at index 4 needs words 4 to 6, so a 6-word script fails.
    const std::int32_t count = AnimOpcodeWords(words[at]);
    if (count == 0 || at + static_cast<std::size_t>(count) > words.size()) {
      return false;
    }
    out.push_back(Instruction{words[at], count > 1 ? words[at + 1] : 0});
    at += static_cast<std::size_t>(count);
  }
  return true;
}

bool IsLoopingPose(std::int32_t action) {
  return action == BATTLE_POSE_IDLE || action == BATTLE_POSE_WEAK || action == BATTLE_POSE_FALLEN;
}

bool SendsIntroDone(std::int32_t action) {
  return action == BATTLE_POSE_ENTRY || action == BATTLE_POSE_WEAK || action == BATTLE_POSE_FALLEN;
}

// The error message is not kept; the words are returned as assembled.
std::vector<std::int32_t> Assemble(const std::string& source) {
  std::vector<std::int32_t> words;
  std::string error;
  AssembleAnimScript(source, words, error);
  return words;
}

// A fighter's one picture: BATTLE_FIXTURE_FRAMES frames of one shade per
// fighter, each frame a little lighter, centred on the sprite's position so
// that the pointer snapped to a slot centre lies inside it.
std::vector<PictureFrame> FighterFrames(std::int32_t fighter) {
  std::vector<PictureFrame> frames;
  for (std::int32_t n = 0; n < BATTLE_FIXTURE_FRAMES; ++n) {
    PictureFrame frame;
    frame.width = kFrameWidth;
    frame.height = kFrameHeight;
    frame.hotX = kFrameWidth / 2;
    frame.hotY = kFrameHeight / 2;
    // The colour is packed 5-6-5 (red, green, blue), and only red varies by frame, by 2 each. For
    // fighter 1, frame 3: red (7+6)%32 = 13, green (13+20)%64 = 33, blue (5+10)%32 = 15.
    const auto red = static_cast<std::uint16_t>((fighter * 7 + n * 2) % 32);
    const auto green = static_cast<std::uint16_t>((fighter * 13 + 20) % 64);
    const auto blue = static_cast<std::uint16_t>((fighter * 5 + 10) % 32);
    frame.pixels.assign(static_cast<std::size_t>(kFrameWidth * kFrameHeight),
                        static_cast<std::uint16_t>(red << 11 | green << 5 | blue));
    frames.push_back(std::move(frame));
  }
  return frames;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  // The separator is a backslash; an empty folder gives the bare name, which is relative to the
  // current folder.
  return folder.empty() ? std::string(name) : std::string(folder) + "\\" + std::string(name);
}

std::string PictureName(std::int32_t fighter) {
  return "fighter" + std::to_string(fighter) + ".pic";
}

}  // namespace

std::string CheckBattleActionScript(std::int32_t action, std::span<const std::int32_t> words) {
  std::vector<Instruction> code;
  if (!Decode(words, code)) {
    return "an unknown opcode or a cut instruction";
  }
  // The first Label is taken as where a loop begins; with no Label, firstLabel is the end, and
  // every message counts as before the loop.
  const auto firstLabel = std::find_if(code.begin(), code.end(),
                                       [](const Instruction& i) { return i.opcode == AOP_LABEL; });
  const auto isIntroDone = [](const Instruction& i) {
    return i.opcode == AOP_MESSAGE && i.operand == kMessageIntroDone;
  };
  const auto messages = std::count_if(code.begin(), code.end(), isIntroDone);
  const auto beforeLoop = std::count_if(code.begin(), firstLabel, isIntroDone);
  // For example, an entry that sends Message 6 twice, or only after Label 1, is rejected here.
  if (SendsIntroDone(action) && (messages != 1 || beforeLoop != 1)) {
    return "pose " + std::to_string(action) + " must send Message 6 once, before any loop";
  }
  if (!SendsIntroDone(action) && messages != 0) {
    return "only poses 13, 20 and 21 send Message 6";
  }
  // Looping poses need no ending check.
  if (IsLoopingPose(action)) {
    return {};
  }
  const std::size_t n = code.size();
  // The last two instructions must be SetFlag 1 then Clear or Change; the entry is not allowed to
  // end with Clear.
  const bool flagged =
      n >= 2 && code[n - 2].opcode == AOP_SET_FLAG && code[n - 2].operand == kFlagFinished;
  const bool changes = n >= 1 && code[n - 1].opcode == AOP_CHANGE;
  const bool clears = n >= 1 && code[n - 1].opcode == AOP_CLEAR;
  if (!flagged || !(changes || (clears && action != BATTLE_POSE_ENTRY))) {
    return action == BATTLE_POSE_ENTRY ? "the entry must end SetFlag 1, Change n"
                                       : "an action must end SetFlag 1, then Clear or Change n";
  }
  return {};
}

BattleFixture::BattleFixture(std::int32_t firstText, std::int32_t firstScript)
    : firstText_(firstText), firstScript_(firstScript), nextScript_(firstScript + kSharedScripts) {
  const std::string idle = std::to_string(firstScript + kScriptIdle);
  const std::string play = "Play 0 0 0 " + std::to_string(BATTLE_FIXTURE_FRAMES) + " 2\n";
  // The weak and fallen poses send Message 6 once, before their Label 1 loop, which is what
  // CheckBattleActionScript requires of them.
  const std::string hold =
      "Label 1\nPlay 0 0 " + std::to_string(BATTLE_FIXTURE_FRAMES - 1) + " 1 8\nJump\n";
  scripts_ = {
      {firstScript + kScriptIdle,
       Assemble("Label 1\nPlay 0 0 0 " + std::to_string(BATTLE_FIXTURE_FRAMES) +
                " 4\nSetFlag 1\nJump\n")},
      {firstScript + kScriptEntry, Assemble(play + "Message 6\nSetFlag 1\nChange " + idle)},
      {firstScript + kScriptWeak, Assemble(play + "Message 6\n" + hold)},
      {firstScript + kScriptFallen, Assemble(play + "Message 6\n" + hold)},
      {firstScript + kScriptAction, Assemble(play + "SetFlag 1\nChange " + idle)},
  };
  // Fight row 0 names only monster group 1, the group AddMonster fills; the other groups are -1.
  for (std::int32_t& group : fight_.groups) {
    group = -1;
  }
  fight_.groups[0] = 1;
  fight_.backgroundTextId = -1;
  fight_.musicTextId = -1;
  fight_.scriptTextId = -1;
  for (MonsterGroupSlot& slot : group_.slots) {
    // An empty slot holds fighter -1, spread 0 and max level 99.
    slot = MonsterGroupSlot{-1, 0, 99};
  }
}

std::int32_t BattleFixture::AddFighter(const CharacterRecord& record) {
  const auto row = static_cast<std::int32_t>(people_.size());
  AniSetRecord set{};
  for (std::int32_t action = 0; action < ANI_ACTION_COUNT; ++action) {
    // Every action but the four poses uses the shared plain action script.
    std::int32_t script = firstScript_ + kScriptAction;
    if (action == BATTLE_POSE_IDLE) {
      script = firstScript_ + kScriptIdle;
    } else if (action == BATTLE_POSE_ENTRY) {
      script = firstScript_ + kScriptEntry;
    } else if (action == BATTLE_POSE_WEAK) {
      script = firstScript_ + kScriptWeak;
    } else if (action == BATTLE_POSE_FALLEN) {
      script = firstScript_ + kScriptFallen;
    }
    // The first field is text firstText_ + row, which Write sets to this fighter's picture name.
    set.actions[action] =
        AniActionEntry{firstText_ + row, 0, BATTLE_FIXTURE_FRAMES, 0, 2, script, {}};
  }
  sets_.push_back(set);
  CharacterRecord person = record;
  // The set just pushed has index row, because sets_ and people_ always grow together.
  person.fieldAnimSet = row;
  person.otherAnimSet = row;
  people_.push_back(person);
  return row;
}

std::int32_t BattleFixture::AddMember(const CharacterRecord& record) {
  return AddFighter(record);
}

std::int32_t BattleFixture::AddMonster(const CharacterRecord& record, std::int32_t slot,
                                       std::int32_t levelSpread, std::int32_t maxLevel) {
  const std::int32_t row = AddFighter(record);
  people_.back().side = 1;
  // Out-of-range slots are clamped, so slot 9 lands in slot 5, and a reused slot replaces the
  // earlier monster.
  group_.slots[std::clamp(slot, 0, MONSTER_GROUP_SLOT_COUNT - 1)] =
      MonsterGroupSlot{row, levelSpread, maxLevel};
  return row;
}

bool BattleFixture::SetActionScript(std::int32_t row, std::int32_t action, std::string_view source,
                                    std::string& error) {
  if (row < 0 || row >= static_cast<std::int32_t>(sets_.size()) || action < 0 ||
      action >= ANI_ACTION_COUNT) {
    error = "no such fighter or action";
    return false;
  }
  std::vector<std::int32_t> words;
  if (!AssembleAnimScript(source, words, error)) {
    return false;
  }
  // An empty result means success, so error is left empty when the script is accepted. sets_ and
  // scripts_ are untouched before this point, so a failure changes nothing.
  error = CheckBattleActionScript(action, words);
  if (!error.empty()) {
    return false;
  }
  // Each accepted script takes a new number, even when the same action is replaced again; the
  // earlier script stays in scripts_ and is still written.
  scripts_.emplace_back(nextScript_, std::move(words));
  sets_[static_cast<std::size_t>(row)].actions[action].script = nextScript_++;
  return true;
}

bool BattleFixture::Write(std::string_view gameFolder, StrResFile& texts) const {
  // MakeFolder is called only for a non-empty folder.
  if (!gameFolder.empty() && !plat::MakeFolder(gameFolder)) {
    return false;
  }
  GameScriptFile scripts;
  for (const auto& [number, words] : scripts_) {
    scripts.SetWords(number, words);
  }
  for (std::size_t fighter = 0; fighter < people_.size(); ++fighter) {
    const auto index = static_cast<std::int32_t>(fighter);
    // Texts follow people_ order, matching the firstText_ + row that AddFighter gave each set.
    texts.Set(firstText_ + index, PictureName(index));
    if (!WritePictureFile(JoinPath(gameFolder, PictureName(index)), FighterFrames(index))) {
      return false;
    }
  }
  const FightRecord fights[] = {fight_};
  const MonsterGroupRecord groups[] = {group_};
  // The && chain stops at the first table that fails, leaving the later ones unwritten.
  return WritePeopleTable(gameFolder, people_) && WriteAniTable(gameFolder, sets_) &&
         WriteFightTable(gameFolder, fights) && WriteMonsterGroup(gameFolder, groups) &&
         WriteGameScript(gameFolder, scripts);
}

}  // namespace datakit
