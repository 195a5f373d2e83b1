// The demo world's battle sets keep the battle's rules: every battle action
// of the members' and the slime's sets has a script that ends its action as
// the battle expects, the poses send the entry message once, and the entry
// and idle poses draw one picture; and the exchange never waits for good: a
// counter strikes back, the idle counts each round as a finished animation
// (so an attacker left idling by a counter ends its action), and a fallen
// monster leaves the battle while a fallen member stays. Whoever has fallen
// is seen lying on the ground, and is seen standing again once raised.
#include "demo-world/content/demo_battle.h"

#include <gtest/gtest.h>

#include "datakit/battle_fixture.h"
#include "datakit/big5.h"
#include "datakit/str_res_writer.h"
#include "demo-world/content/demo_art.h"
#include "demo-world/content/demo_battle_rewards.h"
#include "demo-world/content/demo_tables.h"
#include "engine/anim_script.h"
#include "engine/game_script.h"
#include "game/tables/game_tables.h"
#include "game/tables/table_loaders.h"
#include "game/tables/tables_fixture.h"

namespace {
namespace QUORVEL_UNITY_FILE {

class DemoBattleTest : public GameTablesTest {};

TEST_F(DemoBattleTest, EveryBattleActionOfTheFightersFollowsTheBattleRules) {
  datakit::WriteDemoTables(".");
  ASSERT_TRUE(LoadAniTable("_Debug\\anitable.txt"));
  ASSERT_TRUE(LoadGameScript("_Debug\\GameScript.txt"));
  const std::vector<CharacterRecord> people = datakit::DemoPeople();
  ASSERT_FALSE(people.empty());
  for (const CharacterRecord& person : people) {
    const AniSetRecord* set = FindAniSet(person.fieldAnimSet);
    ASSERT_NE(set, nullptr) << person.id;
    EXPECT_EQ(set->actions[datakit::BATTLE_POSE_ENTRY].picture,
              set->actions[datakit::BATTLE_POSE_IDLE].picture);
    for (std::int32_t action = datakit::BATTLE_POSE_ENTRY; action < ANI_ACTION_COUNT; ++action) {
      const GameScript* script = GameScript_Get(set->actions[action].script);
      ASSERT_NE(script, nullptr) << person.id << " " << action;
      const std::span words(script->words.get(), static_cast<std::size_t>(script->wordCount));
      EXPECT_EQ(datakit::CheckBattleActionScript(action, words), "") << person.id << " " << action;
    }
  }
}

// The events a script's Message operations send, in order; SetFlag 1 reads as
// -1 among them.
std::vector<std::int32_t> SentOf(const GameScript& script) {
  std::vector<std::int32_t> sent;
  const std::int32_t* words = script.words.get();
  for (std::int32_t pc = 0; pc < script.wordCount;) {
    const std::int32_t length = AnimOpcodeWords(words[pc]);
    if (length < 1 || pc + length > script.wordCount) {
      ADD_FAILURE() << "a cut instruction at " << pc;
      break;
    }
    if (words[pc] == AOP_MESSAGE) {
      sent.push_back(words[pc + 1]);
    } else if (words[pc] == AOP_SET_FLAG && words[pc + 1] == 1) {
      sent.push_back(-1);
    }
    pc += length;
  }
  return sent;
}

TEST_F(DemoBattleTest, CountersStrikeBackIdlesFinishAndFallenMonstersLeave) {
  datakit::WriteDemoTables(".");
  ASSERT_TRUE(LoadAniTable("_Debug\\anitable.txt"));
  ASSERT_TRUE(LoadGameScript("_Debug\\GameScript.txt"));
  const std::vector<CharacterRecord> people = datakit::DemoPeople();
  constexpr std::int32_t kFinished = -1;
  struct Case {
    std::size_t person;  // people row: 0 the hero, 1 the friend, 2 the slime
    std::int32_t action;
    std::vector<std::int32_t> sent;
  };
  const Case cases[] = {
      {0, 24, {BEV_HURT, BEV_HIT_CHECK, kFinished}},
      {2, 24, {BEV_HURT, BEV_HIT_CHECK, kFinished}},
      {0, 14, {kFinished}},
      {2, 14, {kFinished}},
      {1, 21, {BEV_INTRO_DONE}},
      {2, 21, {BEV_INTRO_DONE, BEV_REMOVE}},
  };
  for (const Case& c : cases) {
    const AniSetRecord* set = FindAniSet(people[c.person].fieldAnimSet);
    ASSERT_NE(set, nullptr) << c.person;
    const GameScript* script = GameScript_Get(set->actions[c.action].script);
    ASSERT_NE(script, nullptr) << c.person << " " << c.action;
    EXPECT_EQ(SentOf(*script), c.sent) << "person row " << c.person << ", action " << c.action;
  }
}

// The sheet frames a pose's script shows, in order: the frames of each Play,
// from the pose's strip (a battle actor faces direction 0, so a directional
// strip starts where a plain one does).
std::vector<std::int32_t> ShownFrames(const AniActionEntry& pose) {
  std::vector<std::int32_t> frames;
  const GameScript* script = GameScript_Get(pose.script);
  if (script == nullptr) {
    ADD_FAILURE() << "no script " << pose.script;
    return frames;
  }
  const std::int32_t* words = script->words.get();
  for (std::int32_t pc = 0; pc < script->wordCount;) {
    const std::int32_t length = AnimOpcodeWords(words[pc]);
    if (length < 1 || pc + length > script->wordCount) {
      ADD_FAILURE() << "a cut instruction at " << pc;
      break;
    }
    if (words[pc] == AOP_PLAY) {
      for (std::int32_t f = 0; f < words[pc + 4]; ++f) {
        frames.push_back(pose.startFrame + words[pc + 3] + f);
      }
    }
    pc += length;
  }
  return frames;
}

// Width and height of the box a frame's opaque pixels fill (its shadow, half
// transparent, left out).
std::pair<int, int> OpaqueSize(const datakit::PictureFrame& frame) {
  int left = frame.width, top = frame.height, right = 0, bottom = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      if (frame.alpha[static_cast<std::size_t>(y) * frame.width + x] >= 128) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
      }
    }
  }
  return {std::max(0, right - left), std::max(0, bottom - top)};
}

// The fallen pose falls and holds a figure lying on the ground, at least
// twice as wide as high; the poses a fighter stands in (entering, idling,
// hurt, weak: a raised member goes back to idle or weak) show upright
// figures, taller than wide. Every character sheet has the same figures.
TEST_F(DemoBattleTest, TheFallenLieOnTheGroundAndTheRaisedStandAgain) {
  datakit::WriteDemoTables(".");
  ASSERT_TRUE(LoadAniTable("_Debug\\anitable.txt"));
  ASSERT_TRUE(LoadGameScript("_Debug\\GameScript.txt"));
  const std::vector<datakit::PictureFrame> sheet = datakit::DemoCharacterSheet(60, 110, 220);
  constexpr std::int32_t kHurt = 19;
  const std::int32_t upright[] = {datakit::BATTLE_POSE_ENTRY, datakit::BATTLE_POSE_IDLE, kHurt,
                                  datakit::BATTLE_POSE_WEAK};
  for (const CharacterRecord& person : datakit::DemoPeople()) {
    const AniSetRecord* set = FindAniSet(person.fieldAnimSet);
    ASSERT_NE(set, nullptr) << person.id;
    const auto frameAt = [&](std::int32_t index) -> const datakit::PictureFrame& {
      EXPECT_LT(static_cast<std::size_t>(index), sheet.size()) << person.id;
      return sheet[std::min(static_cast<std::size_t>(index), sheet.size() - 1)];
    };
    for (const std::int32_t pose : upright) {
      for (const std::int32_t index : ShownFrames(set->actions[pose])) {
        const auto [width, height] = OpaqueSize(frameAt(index));
        EXPECT_GT(height, width) << "person " << person.id << ", pose " << pose << ", frame "
                                 << index << ": upright";
      }
    }
    const std::vector<std::int32_t> fallen = ShownFrames(set->actions[datakit::BATTLE_POSE_FALLEN]);
    ASSERT_FALSE(fallen.empty()) << person.id;
    const auto [width, height] = OpaqueSize(frameAt(fallen.back()));
    EXPECT_GE(width, 2 * height) << "person " << person.id << ", frame " << fallen.back()
                                 << ": lying, held";
  }
}

// Whether a pixel is a face's skin: what every person's figure has and no
// monster may show.
bool IsSkin(std::uint16_t pixel) {
  const int r = (pixel >> 11) * 255 / 31;
  const int g = ((pixel >> 5) & 63) * 255 / 63;
  const int b = (pixel & 31) * 255 / 31;
  return r > 150 && r - g >= 15 && r - g <= 60 && g - b >= 15 && g - b <= 60;
}

// The monsters look like what they are, in every pose they stand in: no face
// of skin anywhere; the slimes round jellies, never taller than wide, that
// slump flat when they fall; the ogre a brute broader than any member. Their
// own actions (not the magics the members know too, whose strips show the
// members' pale caster) show them too, faceless.
TEST_F(DemoBattleTest, MonstersAreDrawnAsWhatTheyAreNotAsPeople) {
  datakit::WriteDemoTables(".");
  ASSERT_TRUE(LoadAniTable("_Debug\\anitable.txt"));
  ASSERT_TRUE(LoadGameScript("_Debug\\GameScript.txt"));
  ASSERT_TRUE(LoadMagicTable("_Debug\\MagicTable.txt"));
  const std::vector<CharacterRecord> people = datakit::DemoPeople();
  const auto actionsOf = [](const CharacterRecord& person) {
    std::vector<std::int32_t> magics(std::begin(person.magics), std::end(person.magics));
    magics.push_back(person.basicAttackMagic);
    std::erase(magics, -1);
    return magics;
  };
  std::vector<std::int32_t> membersMagics;
  for (const CharacterRecord& person : people) {
    if (person.side != 1) {
      const std::vector<std::int32_t> known = actionsOf(person);
      membersMagics.insert(membersMagics.end(), known.begin(), known.end());
    }
  }
  const std::vector<datakit::PictureFrame> actionFrames = datakit::DemoActionFrames();
  const AniSetRecord* heroSet = FindAniSet(people[0].fieldAnimSet);
  ASSERT_NE(heroSet, nullptr);
  const std::vector<datakit::PictureFrame> member =
      datakit::DemoArtSheet(heroSet->actions[datakit::BATTLE_POSE_IDLE].picture);
  ASSERT_FALSE(member.empty());
  const auto [memberWidth, memberHeight] = OpaqueSize(member[datakit::DEMO_SHEET_STANDING_FRAME]);
  enum class Kind { kSlime, kBrute };
  const struct {
    std::size_t row;  // people row
    Kind kind;
  } monsters[] = {{2, Kind::kSlime}, {4, Kind::kSlime}, {datakit::DEMO_OGRE_PERSON, Kind::kBrute}};
  constexpr std::int32_t kHurt = 19;
  for (const auto& monster : monsters) {
    ASSERT_LT(monster.row, people.size());
    EXPECT_EQ(people[monster.row].side, 1) << monster.row;
    const AniSetRecord* set = FindAniSet(people[monster.row].fieldAnimSet);
    ASSERT_NE(set, nullptr) << monster.row;
    const std::vector<datakit::PictureFrame> sheet =
        datakit::DemoArtSheet(set->actions[datakit::BATTLE_POSE_IDLE].picture);
    ASSERT_EQ(sheet.size(), member.size()) << monster.row;
    for (std::size_t i = 0; i < sheet.size(); ++i) {
      EXPECT_EQ(sheet[i].width, member[i].width) << monster.row << " frame " << i;
      EXPECT_EQ(sheet[i].height, member[i].height) << monster.row << " frame " << i;
      EXPECT_EQ(sheet[i].hotX, member[i].hotX) << monster.row << " frame " << i;
      EXPECT_EQ(sheet[i].hotY, member[i].hotY) << monster.row << " frame " << i;
      EXPECT_EQ(std::count_if(sheet[i].pixels.begin(), sheet[i].pixels.end(), IsSkin), 0)
          << "person row " << monster.row << ", frame " << i << ": a face";
    }
    for (const std::int32_t pose : {datakit::BATTLE_POSE_ENTRY, datakit::BATTLE_POSE_IDLE, kHurt,
                                    datakit::BATTLE_POSE_WEAK}) {
      for (const std::int32_t index : ShownFrames(set->actions[pose])) {
        ASSERT_LT(static_cast<std::size_t>(index), sheet.size());
        const auto [width, height] = OpaqueSize(sheet[static_cast<std::size_t>(index)]);
        if (monster.kind == Kind::kSlime) {
          EXPECT_LE(height, width) << "person row " << monster.row << ", frame " << index;
        } else {
          EXPECT_GE(width * 10, memberWidth * 14) << "frame " << index << ": broad";
          EXPECT_GE(height, memberHeight) << "frame " << index << ": tall";
        }
      }
    }
    for (const std::int32_t id : actionsOf(people[monster.row])) {
      const MagicRecord* magic = FindMagic(id);
      ASSERT_NE(magic, nullptr) << id;
      if (std::ranges::count(membersMagics, id) > 0) {
        continue;
      }
      ASSERT_EQ(magic->effectPicture, datakit::DEMO_ACTION_PICTURE_TEXT) << id;
      for (std::int32_t f = 0; f < datakit::DEMO_ACTION_FRAMES; ++f) {
        const auto& frame = actionFrames.at(static_cast<std::size_t>(magic->effectStartFrame + f));
        EXPECT_EQ(std::count_if(frame.pixels.begin(), frame.pixels.end(), IsSkin), 0)
            << "person row " << monster.row << ", magic " << id << ", frame " << f << ": a face";
      }
    }
    if (monster.kind == Kind::kSlime) {
      const std::vector<std::int32_t> fallen =
          ShownFrames(set->actions[datakit::BATTLE_POSE_FALLEN]);
      ASSERT_FALSE(fallen.empty());
      const auto [width, height] = OpaqueSize(sheet[static_cast<std::size_t>(fallen.back())]);
      EXPECT_GE(width, 4 * height) << "person row " << monster.row << ": a puddle";
    }
  }
}

// The duel's opening words guide a newcomer's first aim: a command is aimed
// by the pointer's marker over the target, and a right click takes it back.
TEST(DemoBattleGuideTest, TheDuelsOpeningWordsSayARightClickCancels) {
  datakit::StrResFile texts;
  datakit::AddDemoBattleTexts(texts);
  const std::string& guide = texts.texts[datakit::DEMO_TEXT_DUEL_WARNING];
  EXPECT_NE(guide.find(datakit::Big5("按右鍵取消")), std::string::npos);
  EXPECT_NE(guide.find(datakit::Big5("目標")), std::string::npos);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
