// Recruit items, byte for byte: tool-table row 270 with the recruit's level,
// element, picture, levelled stats and name over it, built without a draw;
// the entry's packing, and hostile entries and names.
#include "battle/rewards_test_support.h"
#include "engine/random.h"

namespace {
namespace QUORVEL_UNITY_FILE {

class RecruitsTest : public RewardsTest {
 protected:
  // Row 270 with a distinct value in every byte, so that what stays shows.
  void FillBlankRow() {
    auto* bytes = reinterpret_cast<std::uint8_t*>(&g_ToolTable[RECRUIT_BLANK_ITEM_ROW]);
    for (std::size_t i = 0; i < sizeof(ItemRecord); ++i) {
      bytes[i] = static_cast<std::uint8_t>(i + 1);
    }
  }

  // What the recruit of `level` must be: row 270 with the table's fields.
  static ItemRecord Expected(std::int32_t level, std::int32_t frame, const char* name) {
    ItemRecord item = g_ToolTable[RECRUIT_BLANK_ITEM_ROW];
    const std::int32_t levels = std::min(std::max(level, 1), 100);
    item.id = -1;
    item.craftGrade = level;
    item.recruitElement = 4;
    item.type = 0x40000f;
    item.reserved16 = 0;
    item.descTextId = -1;
    item.pictureFrame = frame;
    item.usable = 0;
    item.hpRestore = 40 + 3 * levels;
    item.mpRestore = 10 + 2 * levels;
    item.attackBonus = 7 + levels;
    item.defenceBonus = 6 + levels;
    item.magicBonus = 5 + levels;
    item.speedBonus = 4 + levels;
    item.agilityBonus = 3 + levels;
    item.hpCap = item.mpCap = item.attackCap = item.defenceCap = 0;
    item.magicCap = item.speedCap = item.agilityCap = 0;
    std::memcpy(item.customName, name, std::strlen(name) + 1);
    return item;
  }
};

TEST_F(RecruitsTest, TheRecruitIsRow270WithTheLevelledMonsterOverIt) {
  AddRecruitTemplate(2);
  LoadTexts();
  FillBlankRow();
  struct Case {
    std::int32_t level;
    std::int32_t frame;
  };
  for (const Case& c : {Case{15, 282}, Case{16, 283}, Case{20, 283}, Case{26, 284}, Case{99, 291},
                        Case{100, 282}, Case{0, 282}}) {
    ItemRecord item{};
    CopyBlankItemRecord(&item);
    ResetGameRand();
    ASSERT_TRUE(BuildRecruitItem(MakeRecruitEntry(c.level, 3), &item));
    EXPECT_EQ(GameRandState(), 1U) << c.level;  // no draw
    const ItemRecord expected = Expected(c.level, c.frame, "Slime");
    EXPECT_EQ(std::memcmp(&item, &expected, sizeof item), 0) << c.level;
    EXPECT_EQ(item.pictureFrame, c.frame) << c.level;
  }
  EXPECT_EQ(g_People[2].maxHp, 40);  // the template is left as it was
}

TEST_F(RecruitsTest, EntriesPackInUnsignedHalves) {
  EXPECT_EQ(MakeRecruitEntry(3, 3), 3 * 65536 + 3);
  const std::int32_t high = MakeRecruitEntry(40000, 2);
  EXPECT_EQ(RecruitEntryLevel(high), 40000);
  EXPECT_EQ(RecruitEntryId(high), 2);
  EXPECT_EQ(FindRecruitTemplate(-1), nullptr);
  EXPECT_EQ(FindRecruitTemplate(MakeRecruitEntry(5, 0)), nullptr);
  EXPECT_EQ(FindRecruitTemplate(MakeRecruitEntry(5, 2001)), nullptr);
  EXPECT_EQ(FindRecruitTemplate(MakeRecruitEntry(5, 2000)), &g_People[1999]);
}

TEST_F(RecruitsTest, EmptyAndHostileEntriesBuildNothing) {
  FillBlankRow();
  for (const std::int32_t entry : {-1, MakeRecruitEntry(5, 0), MakeRecruitEntry(5, 2001)}) {
    ItemRecord item{};
    CopyBlankItemRecord(&item);
    const ItemRecord before = item;
    EXPECT_FALSE(BuildRecruitItem(entry, &item)) << entry;
    EXPECT_EQ(std::memcmp(&item, &before, sizeof item), 0) << entry;
  }
}

TEST_F(RecruitsTest, LongNamesAreCutOnACharacterAndTerminated) {
  CharacterRecord& monster = AddRecruitTemplate(2);
  // Two names of 40 bytes: twenty two-byte characters, then forty letters.
  std::string wide;
  for (int i = 0; i < 20; ++i) {
    wide += "\xA4\x48";
  }
  texts_.Set(6500, wide);
  texts_.Set(6501, std::string(40, 'b'));
  LoadTexts();
  FillBlankRow();
  ItemRecord item{};
  CopyBlankItemRecord(&item);
  ASSERT_TRUE(BuildRecruitItem(MakeRecruitEntry(5, 3), &item));
  EXPECT_EQ(RecordText(item.customName), wide.substr(0, 30));
  EXPECT_EQ(item.customName[30], '\0');
  EXPECT_EQ(static_cast<std::uint8_t>(item.customName[31]), 156 + 31 + 1);  // row 270's byte

  monster.namePart1TextId = 6501;  // letters: cut at 31
  CopyBlankItemRecord(&item);
  ASSERT_TRUE(BuildRecruitItem(MakeRecruitEntry(5, 3), &item));
  EXPECT_EQ(RecordText(item.customName), std::string(31, 'b'));
}

TEST_F(RecruitsTest, ADefeatedRecruitableMonsterIsNotedWithItsLevel) {
  CharacterRecord monster{};
  monster.id = 3;
  monster.level = 40000;
  monster.monsterKind = MONSTER_KIND_RECRUITABLE;
  monster.dropItems[0] = 5000;  // noted as it is: the retention draws stay
  monster.dropItems[1] = -1;
  Actor actor;
  Actor_Construct(actor);
  actor.record = &monster;
  actor.ownsRecord = 0;
  g_ScriptVars[SCRIPT_VAR_RECRUITING] = 1;
  RecordDefeatedEnemy(game_, actor);
  EXPECT_EQ(g_DropList[0], 5000);
  EXPECT_EQ(g_DropList[1], -1);
  EXPECT_EQ(RecruitEntryLevel(g_RecruitList[0]), 40000);
  EXPECT_EQ(RecruitEntryId(g_RecruitList[0]), 3);
  g_ScriptVars[SCRIPT_VAR_RECRUITING] = 0;
  RecordDefeatedEnemy(game_, actor);
  EXPECT_EQ(g_RecruitList[1], -1);
  Actor_Destruct(actor);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
