// HP and MP changes, effective stats from equipment, the skill tier and
// raising a character's level.
#include "game/party/character_stats.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "game/tables/game_tables.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Resets the global tables around each test because the level and item tests write to them.
class CharacterStatsTest : public testing::Test {
 protected:
  void SetUp() override { ResetGameTables(); }
  void TearDown() override { ResetGameTables(); }

  std::unique_ptr<CharacterRecord> record_ = std::make_unique<CharacterRecord>();
};

struct PoolCase {
  std::int32_t current;
  std::int32_t maximum;
  std::int32_t delta;
  std::int32_t expected;
};

class PoolChangeTest : public testing::TestWithParam<PoolCase> {};

// The change is added while held at the int32 limits, then floored at 0, then capped at the
// maximum: kMin + 5 + kMin stays at kMin and is floored to 0.
TEST_P(PoolChangeTest, AddsThenHoldsToZeroAndThenTheMaximum) {
  const PoolCase& c = GetParam();
  CharacterRecord record{};
  record.hp = c.current;
  record.maxHp = c.maximum;
  record.mp = c.current;
  record.maxMp = c.maximum;
  // Both pools get the same input, so one expected value checks both.
  ChangeCharacterHp(&record, c.delta);
  ChangeCharacterMp(&record, c.delta);
  EXPECT_EQ(record.hp, c.expected);
  EXPECT_EQ(record.mp, c.expected);
}

// Example: 50 - 51 = -1, which is floored to 0; 50 + 1000 is capped at 120.
INSTANTIATE_TEST_SUITE_P(Cases, PoolChangeTest,
                         testing::Values(PoolCase{50, 120, 1000, 120}, PoolCase{50, 120, -20, 30},
                                         PoolCase{50, 120, -51, 0},
                                         PoolCase{kMax - 5, kMax, kMax, kMax},
                                         PoolCase{kMin + 5, kMax, kMin, 0},
                                         // the maximum is applied last, so a negative one wins
                                         PoolCase{10, -3, 0, -3}));

// Each pool holds to its own maximum and leaves the other pool alone.
TEST(ChangeCharacterPoolTest, EachPoolHoldsToItsOwnMaximum) {
  CharacterRecord record{};
  record.hp = 50;
  record.maxHp = 120;
  record.mp = 20;
  record.maxMp = 40;
  ChangeCharacterHp(&record, 1000);
  EXPECT_EQ(record.hp, 120);
  EXPECT_EQ(record.mp, 20);
  ChangeCharacterMp(&record, 1000);
  EXPECT_EQ(record.mp, 40);
  EXPECT_EQ(record.hp, 120);
  ChangeCharacterHp(&record, -30);
  ChangeCharacterMp(&record, -5);
  EXPECT_EQ(record.hp, 90);
  EXPECT_EQ(record.mp, 35);
  EXPECT_EQ(record.maxHp, 120);
  EXPECT_EQ(record.maxMp, 40);
}

// A party with empty slots, changed slot by slot as the whole-party script
// operations do: the empty slots are passed over, every member changes.
TEST(ChangeCharacterPoolTest, ANullRecordIsIgnored) {
  // A null slot is skipped without effect, and each record still gets +5 hp and -5 mp.
  CharacterRecord first{};
  CharacterRecord second{};
  for (CharacterRecord* member : {&first, &second}) {
    member->hp = 10;
    member->maxHp = 100;
    member->mp = 10;
    member->maxMp = 100;
  }
  CharacterRecord* const party[] = {nullptr, &first, nullptr, &second};
  for (CharacterRecord* slot : party) {
    ChangeCharacterHp(slot, 5);
    ChangeCharacterMp(slot, -5);
  }
  for (const CharacterRecord* member : {&first, &second}) {
    EXPECT_EQ(member->hp, 15);
    EXPECT_EQ(member->mp, 5);
    EXPECT_EQ(member->maxHp, 100);
    EXPECT_EQ(member->maxMp, 100);
  }
}

// Slot 0 is outside the sum and slot 3 is empty, so the bits of slots 1, 2, 4, 5, 6 and 7 give 2 +
// 4 + 16 + 32 + 64 + 128 = 246.
TEST_F(CharacterStatsTest, EquipmentBonusesCountFromSlotOneToSlotSeven) {
  CharacterRecord& r = *record_;
  r.baseAttack = 10;
  r.baseDefence = 20;
  r.baseMagic = 30;
  r.baseSpeed = 40;
  r.baseAgility = 50;
  r.skill = 99;
  for (int k = 0; k < EQUIPMENT_SLOT_COUNT; ++k) {
    ItemRecord& item = r.equipment[k];
    item.count = 1;
    item.attackBonus = 1 << k;  // each slot its own bit, so the sum names the slots
    item.defenceBonus = 2 << k;
    item.magicBonus = 3 << k;
    item.speedBonus = -(1 << k);
    item.agilityBonus = 1 << k;
  }
  r.equipment[3].count = 0;  // an empty slot adds nothing
  RecalcEquipStats(r);
  const std::int32_t slots = 0b11110110;  // slots 1, 2, 4, 5, 6 and 7
  EXPECT_EQ(r.attack, 10 + slots);
  EXPECT_EQ(r.defence, 20 + 2 * slots);
  EXPECT_EQ(r.magic, 30 + 3 * slots);
  EXPECT_EQ(r.speed, 40 - slots);
  EXPECT_EQ(r.agility, 50 + slots);
  // Skill is not recomputed by RecalcEquipStats.
  EXPECT_EQ(r.skill, 99);
}

// Seven bonuses of kMax added to kMax stay at kMax, and kMin bonuses stay at kMin, instead of
// wrapping round.
TEST_F(CharacterStatsTest, EffectiveStatsAreHeldAtTheInt32Range) {
  CharacterRecord& r = *record_;
  r.baseAttack = kMax;
  r.baseDefence = kMin;
  for (int k = 1; k <= 7; ++k) {
    r.equipment[k].count = 1;
    r.equipment[k].attackBonus = kMax;
    r.equipment[k].defenceBonus = kMin;
  }
  RecalcEquipStats(r);
  EXPECT_EQ(r.attack, kMax);
  EXPECT_EQ(r.defence, kMin);
}

// The rows named by start entries 0 to 5 fill equipment slots 1 to 6 with count 1; -1, a row past
// the table and -7 leave their slots empty.
TEST_F(CharacterStatsTest, StartingItemsFillSlotsOneToSixFromTheItemTable) {
  for (int row = 0; row < 3; ++row) {
    ItemRecord& item = g_ToolTable[static_cast<std::size_t>(row)];
    item.id = row;
    item.attackBonus = 100 << row;
    item.count = 9;  // the shop's quantity is not copied
  }
  CharacterRecord& r = *record_;
  const std::int32_t start[] = {2, -1, 0, TOOL_TABLE_CAPACITY, 1, -7};
  std::memcpy(r.startItems, start, sizeof start);
  r.equipment[0].count = 1;
  r.equipment[0].attackBonus = 5000;  // slot 0 stays out of the stats
  EquipStartingItems(r);

  EXPECT_EQ(r.equipment[1].id, 2);
  EXPECT_EQ(r.equipment[1].count, 1);
  EXPECT_EQ(r.equipment[2].count, 0) << "-1 names no item";
  EXPECT_EQ(r.equipment[3].id, 0);
  EXPECT_EQ(r.equipment[4].count, 0) << "a row past the table";
  EXPECT_EQ(r.equipment[5].id, 1);
  EXPECT_EQ(r.equipment[6].count, 0);
  // Slot 1 takes row 2 (400), slot 3 row 0 (100) and slot 5 row 1 (200), while slot 0's 5000 is
  // left out.
  EXPECT_EQ(r.attack, 400 + 100 + 200);
}

struct TierCase {
  std::int32_t baseSkill;
  int tier;
};

class StatTierTest : public testing::TestWithParam<TierCase> {};

// The tier rises at baseSkill 6, 9, 12, 16 and 20 and stops at 5.
TEST_P(StatTierTest, CountsTheThresholdsReached) {
  CharacterRecord record{};
  record.baseSkill = GetParam().baseSkill;
  EXPECT_EQ(GetStatTier(record), GetParam().tier);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, StatTierTest,
                         testing::Values(TierCase{kMin, 0}, TierCase{5, 0}, TierCase{6, 1},
                                         TierCase{8, 1}, TierCase{9, 2}, TierCase{11, 2},
                                         TierCase{12, 3}, TierCase{15, 3}, TierCase{16, 4},
                                         TierCase{19, 4}, TierCase{20, 5}, TierCase{kMax, 5}));

// Gains that name their row: class c, level L gives (c + 1) x 1000 + L to
// each field, scaled by the field's place.
void FillGains() {
  // Example: class 2, level 3 gives v = 3003, so that row adds 3003 to maxHp, 6006 to maxMp and so
  // on up to 8 * 3003.
  for (int c = 0; c < GROWTH_CLASS_COUNT; ++c) {
    for (int level = 0; level < LEVEL_UP_ROWS_PER_CLASS; ++level) {
      const std::int32_t v = (c + 1) * 1000 + level;
      g_LevelUpData[static_cast<std::size_t>(c)][static_cast<std::size_t>(level)] = {
          v, 2 * v, 3 * v, 4 * v, 5 * v, 6 * v, 7 * v, 8 * v};
    }
  }
  for (int i = 0; i < LEVEL_UP_TABLE_CAPACITY; ++i) {
    // Experience entries are 10 times the index plus one: entry 5 is 60 and entry 4 is 50.
    g_LevelUpTable[static_cast<std::size_t>(i)] = 10 * (i + 1);
  }
}

// The sum of the gains of class c for levels from .. to - 1.
std::int32_t GainSum(int c, int from, int to) {
  std::int32_t sum = 0;
  for (int level = from; level < to; ++level) {
    sum += (c + 1) * 1000 + level;
  }
  return sum;
}

// Going from level 3 to 6 adds rows 3, 4 and 5 of class 2; the fields take 1 to 8 times the sum,
// in the order maxHp, maxMp, attack, defence, magic, skill, speed, agility.
TEST_F(CharacterStatsTest, RaisingAddsTheRowsOfEachLevelPassed) {
  FillGains();
  CharacterRecord& r = *record_;
  r.growthClass = 2;
  r.level = 3;
  r.maxHp = 100;
  r.hp = 1;
  r.maxMp = 50;
  r.baseSkill = 1;
  r.baseAttack = 7;
  r.equipment[1].count = 1;
  r.equipment[1].attackBonus = 4;
  RaiseCharacterLevel(r, 6);

  const std::int32_t sum = GainSum(2, 3, 6);  // rows 203, 204, 205
  EXPECT_EQ(sum, 3 * 3000 + 3 + 4 + 5);
  EXPECT_EQ(r.maxHp, 100 + sum);
  EXPECT_EQ(r.hp, r.maxHp);
  EXPECT_EQ(r.maxMp, 50 + 2 * sum);
  EXPECT_EQ(r.mp, r.maxMp);
  EXPECT_EQ(r.baseAttack, 7 + 3 * sum);
  EXPECT_EQ(r.baseDefence, 4 * sum);
  EXPECT_EQ(r.baseMagic, 5 * sum);
  EXPECT_EQ(r.baseSkill, 1 + 6 * sum);
  EXPECT_EQ(r.baseSpeed, 7 * sum);
  EXPECT_EQ(r.baseAgility, 8 * sum);
  EXPECT_EQ(r.level, 6);
  // baseSkill grows to 1 + 6 * 9012, far past 20, so the tier is 5.
  EXPECT_EQ(r.skillTier, 5);
  EXPECT_EQ(r.nextLevelExp, 60) << "entry target - 1";
  EXPECT_EQ(r.experience, 50) << "entry target - 2";
  // The effective attack is recomputed after the raise and includes slot 1's bonus of 4.
  EXPECT_EQ(r.attack, r.baseAttack + 4);
}

// A target of 150 is held at 99, so only rows 97 and 98 are added, and the experience values come
// from entries 98 and 97.
TEST_F(CharacterStatsTest, RaisingStopsAtLevelNinetyNine) {
  FillGains();
  CharacterRecord& r = *record_;
  r.growthClass = 4;
  r.level = 97;
  RaiseCharacterLevel(r, 150);
  EXPECT_EQ(r.level, 99);
  EXPECT_EQ(r.maxHp, GainSum(4, 97, 99));
  EXPECT_EQ(r.nextLevelExp, 990);
  EXPECT_EQ(r.experience, 980);
}

// A target at or below the level leaves every byte alone, including hp, which is below the
// maximum.
TEST_F(CharacterStatsTest, RaisingToALevelNotAboveTheCurrentOneChangesNothing) {
  FillGains();
  CharacterRecord& r = *record_;
  r.level = 99;
  r.hp = 3;
  const auto before = std::make_unique<CharacterRecord>(r);
  RaiseCharacterLevel(r, 99);
  RaiseCharacterLevel(r, 150);
  r.level = 20;
  before->level = 20;
  RaiseCharacterLevel(r, 20);
  RaiseCharacterLevel(r, 5);
  EXPECT_EQ(std::memcmp(&r, before.get(), sizeof r), 0);
}

// From level 0 only row 0 is added; experience is 0, because entry target - 2 would be entry -1.
TEST_F(CharacterStatsTest, AMonsterFromLevelZeroAddsRowZeroOn) {
  FillGains();
  CharacterRecord& r = *record_;
  r.growthClass = 1;
  r.level = 0;
  RaiseCharacterLevel(r, 1);
  EXPECT_EQ(r.maxHp, GainSum(1, 0, 1));
  EXPECT_EQ(r.experience, 0);
  EXPECT_EQ(r.nextLevelExp, 10);
}

struct HostileCase {
  const char* name;
  std::int32_t growthClass;
  std::int32_t level;
  std::int32_t target;
  std::int32_t expectedLevel;  // 0: nothing changes
  std::int32_t expectedMaxHp;
};

class HostileRaiseTest : public CharacterStatsTest,
                         public testing::WithParamInterface<HostileCase> {};

// A growth class outside the filled rows still sets the new level but adds no gains, so maxHp
// stays at 1.
TEST_P(HostileRaiseTest, ReadsOnlyTheGrowthClassOwnRows) {
  FillGains();
  const HostileCase& c = GetParam();
  CharacterRecord& r = *record_;
  r.growthClass = c.growthClass;
  r.level = c.level;
  r.maxHp = 1;
  const auto before = std::make_unique<CharacterRecord>(r);
  RaiseCharacterLevel(r, c.target);
  // An expected level of 0 means that every byte must stay the same.
  if (c.expectedLevel == 0) {
    EXPECT_EQ(std::memcmp(&r, before.get(), sizeof r), 0);
    return;
  }
  EXPECT_EQ(r.level, c.expectedLevel);
  EXPECT_EQ(r.maxHp, c.expectedMaxHp);
}

// The negative-level cases add gains from row 0 up to the target; a target of zero or below
// changes nothing; each case is named by its name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileRaiseTest,
    testing::Values(HostileCase{"ClassAboveTheTable", 5, 1, 10, 10, 1},
                    HostileCase{"NegativeClass", -1, 1, 10, 10, 1},
                    HostileCase{"LowestClass", kMin, 1, 10, 10, 1},
                    HostileCase{"NegativeLevelAddsFromRowZero", 1, -3, 2, 2, 1 + GainSum(1, 0, 2)},
                    HostileCase{"LowestLevel", 0, kMin, 3, 3, 1 + GainSum(0, 0, 3)},
                    HostileCase{"TargetZero", 0, -5, 0, 0, 0},
                    HostileCase{"TargetNegative", 0, kMin, -1, 0, 0},
                    HostileCase{"LowestTarget", 0, kMin, kMin, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
