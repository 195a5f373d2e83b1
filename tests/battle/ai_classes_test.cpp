// The AI's effect classes over magics and items, and the acting actor's
// known magics and carried items of a class.
#include "battle/ai_classes.h"

#include <array>

#include "ai_test_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

struct FunctionCase {
  std::int32_t effectClass;
  std::int32_t kind;
  std::int32_t subtype;
};

// The function kind and a subtype each class takes (1 and 19 any subtype).
constexpr FunctionCase kMagicCases[] = {
    {1, 12, 77}, {2, 11, 13},  {3, 11, 3},   {4, 11, 4},   {5, 11, 7},   {6, 11, 6},   {7, 11, 5},
    {8, 3, 3},   {9, 3, 4},    {10, 3, 7},   {11, 3, 6},   {12, 3, 5},   {13, 9, 12},  {14, 9, 9},
    {15, 9, 8},  {16, 9, 10},  {17, 9, 11},  {18, 10, 17}, {19, 10, 42}, {20, 10, 12}, {21, 10, 9},
    {22, 10, 8}, {23, 10, 10}, {24, 10, 11}, {25, 11, 14},
};

TEST_F(AiTest, MagicClassesByTheirEffectsKindAndSubtype) {
  MagicRecord magic{};
  magic.effect = 7;
  for (const FunctionCase& c : kMagicCases) {
    g_ToolFunctionTable[7] = ToolFunctionRecord{};
    g_ToolFunctionTable[7].kind = c.kind;
    g_ToolFunctionTable[7].subtype = c.subtype;
    for (std::int32_t other = 1; other <= 25; ++other) {
      const bool sameClass = other == c.effectClass ||
                             // 19 takes every cure, 1 every damage subtype.
                             (other == AI_CLASS_ANY_CURE && c.kind == 10);
      EXPECT_EQ(AiMagicHasClass(magic, other), sameClass)
          << "class " << other << " for kind " << c.kind << " subtype " << c.subtype;
    }
    // Any other class number takes every magic.
    EXPECT_TRUE(AiMagicHasClass(magic, 0));
    EXPECT_TRUE(AiMagicHasClass(magic, 26));
  }
  // An effect row outside the function table is of no named class, but any
  // magic is any magic.
  for (const std::int32_t row : {-1, TOOL_FUNCTION_TABLE_CAPACITY, 100000}) {
    magic.effect = row;
    EXPECT_TRUE(AiMagicHasClass(magic, 0)) << row;
    EXPECT_TRUE(AiMagicHasClass(magic, 26)) << row;
    EXPECT_FALSE(AiMagicHasClass(magic, AI_CLASS_DAMAGE)) << row;
  }
}

TEST_F(AiTest, ItemClassesByStatsAndEffects) {
  struct StatCase {
    std::int32_t ItemRecord::*field;
    std::int32_t up;    // class of a value above 0
    std::int32_t down;  // class of a value below 0, 0 none
  };
  const StatCase stats[] = {
      {&ItemRecord::hpRestore, AI_CLASS_HP_RECOVERY, 0},
      {&ItemRecord::mpRestore, AI_CLASS_MP_RECOVERY, 0},
      {&ItemRecord::attackBonus, AI_CLASS_ATTACK_UP, AI_CLASS_ATTACK_DOWN},
      {&ItemRecord::defenceBonus, AI_CLASS_DEFENCE_UP, AI_CLASS_DEFENCE_DOWN},
      {&ItemRecord::agilityBonus, AI_CLASS_AGILITY_UP, AI_CLASS_AGILITY_DOWN},
      {&ItemRecord::speedBonus, AI_CLASS_SPEED_UP, AI_CLASS_SPEED_DOWN},
      {&ItemRecord::magicBonus, AI_CLASS_MAGIC_UP, AI_CLASS_MAGIC_DOWN},
  };
  for (const StatCase& c : stats) {
    for (const std::int32_t value : {5, -5}) {
      ItemRecord item{};
      item.effect = -1;
      item.*c.field = value;
      for (std::int32_t cls = 0; cls <= 26; ++cls) {
        const bool want = value > 0 ? cls == c.up : cls == c.down && c.down != 0;
        EXPECT_EQ(AiItemHasClass(item, cls), want) << "class " << cls << " value " << value;
      }
    }
  }
  // Classes by effect row: the same kinds and subtypes as for magics, but 19
  // and every other number match no item.
  ItemRecord item{};
  item.effect = 3;
  for (const FunctionCase& c : kMagicCases) {
    g_ToolFunctionTable[3].kind = c.kind;
    g_ToolFunctionTable[3].subtype = c.subtype;
    const bool byEffect = c.effectClass == 1 || (c.effectClass >= 13 && c.effectClass <= 24);
    EXPECT_EQ(AiItemHasClass(item, c.effectClass), byEffect && c.effectClass != 19)
        << c.effectClass;
    EXPECT_FALSE(AiItemHasClass(item, AI_CLASS_ANY_CURE));
    EXPECT_FALSE(AiItemHasClass(item, 0));
    EXPECT_FALSE(AiItemHasClass(item, 26));
  }
  g_ToolFunctionTable[0].kind = 9;
  g_ToolFunctionTable[0].subtype = 8;
  for (const std::int32_t row : {-1, TOOL_FUNCTION_TABLE_CAPACITY}) {
    item.effect = row;
    EXPECT_FALSE(AiItemHasClass(item, AI_CLASS_POISON)) << row;
  }
}

class AiMagicsTest : public AiTest {
 protected:
  void SetUp() override {
    AiTest::SetUp();
    // Function row 1 poisons, row 2 heals.
    g_ToolFunctionTable[1].kind = 9;
    g_ToolFunctionTable[1].subtype = 8;
    g_ToolFunctionTable[2].kind = 11;
    g_ToolFunctionTable[2].subtype = 13;
    // Magics 10..13 poison: 10 single, 11 row, 12 beyond level 10, 13 costs 50.
    for (int m = 10; m <= 13; ++m) {
      g_MagicTable[m].effect = 1;
      g_MagicTable[m].targetPattern = m == 11 ? 2 : 1;
      g_MagicTable[m].requiredLevel = m == 12 ? 11 : 10;
      g_MagicTable[m].mpCost = m == 13 ? 50 : 5;
    }
    g_MagicTable[20].effect = 2;
    g_MagicTable[20].targetPattern = 1;
  }
};

TEST_F(AiMagicsTest, KnownMagicsWithinLevelMpAndPattern) {
  Actor& caster = AddActor(1, 0, 30);
  CharacterRecord& r = *caster.record;
  r.mp = 20;
  r.magics[0] = 12;
  r.magics[1] = 13;
  r.magics[2] = 5000;  // outside the table
  EXPECT_FALSE(AiKnowsMagicOfClass(caster, AI_CLASS_POISON, AI_ANY_PATTERN));
  EXPECT_EQ(AiPickMagicOfClass(caster, AI_CLASS_POISON, AI_ANY_PATTERN, 0), -1);
  EXPECT_FALSE(AiCanCastMagic(caster, 12));
  EXPECT_FALSE(AiCanCastMagic(caster, 13));
  EXPECT_FALSE(AiCanCastMagic(caster, 5000));
  r.level = 11;
  r.mp = 50;
  EXPECT_TRUE(AiKnowsMagicOfClass(caster, AI_CLASS_POISON, 1));
  EXPECT_FALSE(AiKnowsMagicOfClass(caster, AI_CLASS_POISON, 2));
  EXPECT_FALSE(AiKnowsMagicOfClass(caster, AI_CLASS_HP_RECOVERY, AI_ANY_PATTERN));
  EXPECT_TRUE(AiCanCastMagic(caster, 13));
  // Not among the actor's magics.
  EXPECT_FALSE(AiCanCastMagic(caster, 10));
  r.magics[3] = 11;
  EXPECT_TRUE(AiKnowsMagicOfClass(caster, AI_CLASS_POISON, 2));
}

TEST_F(AiMagicsTest, PicksDrawOnlyWithCandidatesAndVariantZero) {
  Actor& caster = AddActor(1, 0, 30);
  CharacterRecord& r = *caster.record;
  r.mp = 20;
  r.magics[4] = 10;
  r.magics[9] = 11;
  r.magics[10] = 20;
  // Nothing of the class, a variant: no draw.
  EXPECT_EQ(AiPickMagicOfClass(caster, AI_CLASS_STUN, AI_ANY_PATTERN, 0), -1);
  EXPECT_EQ(AiPickMagicOfClass(caster, AI_CLASS_POISON, AI_ANY_PATTERN, 1), -1);
  // 41 mod 2 = 1: the second candidate; then 18467 mod 2 = 1 again; 6334 even.
  EXPECT_EQ(AiPickMagicOfClass(caster, AI_CLASS_POISON, AI_ANY_PATTERN, 0), 11);
  EXPECT_EQ(AiPickMagicOfClass(caster, AI_CLASS_POISON, AI_ANY_PATTERN, 0), 11);
  EXPECT_EQ(AiPickMagicOfClass(caster, AI_CLASS_POISON, AI_ANY_PATTERN, 0), 10);
  EXPECT_EQ(AiPickMagicOfClass(caster, AI_CLASS_HP_RECOVERY, 1, 0), 20);
}

TEST_F(AiMagicsTest, TheMagicSealStopsTheTestsButNotThePicker) {
  Actor& caster = AddActor(1, 0, 30);
  caster.record->mp = 20;
  caster.record->magics[0] = 10;
  caster.record->magicSealed = 1;
  EXPECT_FALSE(AiKnowsMagicOfClass(caster, AI_CLASS_POISON, AI_ANY_PATTERN));
  EXPECT_FALSE(AiCanCastMagic(caster, 10));
  EXPECT_EQ(AiPickMagicOfClass(caster, AI_CLASS_POISON, AI_ANY_PATTERN, 0), 10);
}

TEST_F(AiTest, MembersSearchTheBagForUsableItems) {
  Actor& member = AddActor(0, 0, 30);
  game_->bag[4].hpRestore = 10;  // count 0: not carried
  game_->bag[4].usable = 1;
  game_->bag[7].hpRestore = 10;  // not usable in battle
  game_->bag[7].count = 3;
  game_->bag[BAG_SLOT_COUNT - 1].hpRestore = 10;
  game_->bag[BAG_SLOT_COUNT - 1].count = 1;
  game_->bag[BAG_SLOT_COUNT - 1].usable = 1;
  EXPECT_EQ(AiPickItemOfClass(game_, member, AI_CLASS_HP_RECOVERY), BAG_SLOT_COUNT - 1);
  game_->bag[9] = game_->bag[BAG_SLOT_COUNT - 1];
  EXPECT_EQ(AiPickItemOfClass(game_, member, AI_CLASS_HP_RECOVERY), 9);
  EXPECT_TRUE(AiHasItemOfClass(game_, member, AI_CLASS_HP_RECOVERY));
  EXPECT_FALSE(AiHasItemOfClass(game_, member, AI_CLASS_MP_RECOVERY));
  member.record->itemSealed = 1;
  EXPECT_FALSE(AiHasItemOfClass(game_, member, AI_CLASS_HP_RECOVERY));
  EXPECT_EQ(AiPickItemOfClass(game_, member, AI_CLASS_HP_RECOVERY), 9);
}

TEST_F(AiTest, MonstersLookAtTheirDrops) {
  Actor& monster = AddActor(1, 0, 30);
  g_ToolTable[5].hpRestore = 10;  // neither count nor usable is asked of a drop
  g_ToolTable[6].mpRestore = 10;
  g_ToolTable[0].mpRestore = 10;
  monster.record->dropItems[0] = 6;
  monster.record->dropItems[1] = 5;
  EXPECT_EQ(AiPickItemOfClass(game_, monster, AI_CLASS_HP_RECOVERY), 1);
  EXPECT_EQ(AiPickItemOfClass(game_, monster, AI_CLASS_MP_RECOVERY), 0);
  EXPECT_TRUE(AiHasItemOfClass(game_, monster, AI_CLASS_HP_RECOVERY));
  // Drop ids outside the tool table are no items.
  monster.record->dropItems[0] = TOOL_TABLE_CAPACITY;
  monster.record->dropItems[1] = -7;
  EXPECT_EQ(AiPickItemOfClass(game_, monster, AI_CLASS_MP_RECOVERY), -1);
  EXPECT_FALSE(AiHasItemOfClass(game_, monster, AI_CLASS_MP_RECOVERY));
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
