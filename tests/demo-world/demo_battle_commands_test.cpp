// The summoner and his gifts give the battle's menus what they show: a
// special row that opens the summon list, two pages of magic, and items in
// every category of the item menu, each with an effect that plays.
#include "demo-world/content/demo_battle_commands.h"

#include <gtest/gtest.h>

#include "demo-world/content/demo_tables.h"
#include "engine/game_script.h"
#include "game/tables/game_tables.h"
#include "game/tables/table_loaders.h"
#include "game/tables/tables_fixture.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr std::int32_t kSummonMagic = 46;  // special skill 2's row
constexpr std::int32_t kRowsAPage = 6;

class DemoBattleCommandsTest : public GameTablesTest {
 protected:
  void SetUp() override {
    GameTablesTest::SetUp();
    datakit::WriteDemoTables(".");
    ASSERT_TRUE(LoadGameTables());
  }
};

TEST_F(DemoBattleCommandsTest, TheSummonersListFillsTwoPagesBehindTheSpecialRow) {
  const CharacterRecord& summoner = g_People[datakit::DEMO_SUMMONER_PERSON - 1];
  EXPECT_EQ(summoner.id, datakit::DEMO_SUMMONER_PERSON);
  EXPECT_EQ(summoner.specialSkill, 2);
  EXPECT_EQ(summoner.autoBattle, 0);
  EXPECT_GE(summoner.skillTier, 0);
  EXPECT_LE(summoner.skillTier, 6);
  int usable = 0;
  for (std::int32_t magic : summoner.magics) {
    const MagicRecord* record = FindMagic(magic);
    usable += record != nullptr && record->requiredLevel <= summoner.level ? 1 : 0;
  }
  EXPECT_EQ(usable, datakit::DEMO_SUMMONER_MAGIC_COUNT);
  const int entries = usable + 1;  // the special row first
  EXPECT_EQ((entries - 1) / kRowsAPage, 1) << "two pages";
  EXPECT_EQ(entries - kRowsAPage, 2) << "the second page lists two magics";
  ASSERT_NE(FindMagic(kSummonMagic), nullptr);
  EXPECT_GE(summoner.mp, FindMagic(kSummonMagic)->mpCost) << "the special row can be used";
}

TEST_F(DemoBattleCommandsTest, HisGiftsFillEveryItemCategoryAndTheSummonList) {
  struct Category {
    std::int32_t mask;
    bool usable;  // the summon list does not ask for it
  };
  for (const Category& category : {Category{0x4000000, true}, Category{0x80000, true},
                                   Category{0x200000, true}, Category{0x2000000, false}}) {
    int given = 0;
    for (const datakit::ItemGift& gift : datakit::DemoSummonerGifts()) {
      const ItemRecord* item = FindItemRow(gift.item);
      ASSERT_NE(item, nullptr) << gift.item;
      if ((item->type & category.mask) != 0 && gift.count > 0 &&
          (!category.usable || item->usable != 0)) {
        ++given;
      }
    }
    EXPECT_GT(given, 0) << std::hex << category.mask;
  }
  // A usable item's effect plays a script (an item without one stops on a box).
  for (const datakit::ItemGift& gift : datakit::DemoSummonerGifts()) {
    const ItemRecord* item = FindItemRow(gift.item);
    if (item->usable != 0) {
      const ToolFunctionRecord* effect = FindToolFunction(item->effect);
      ASSERT_NE(effect, nullptr) << gift.item;
      EXPECT_NE(GameScript_Get(effect->effectScript), nullptr) << gift.item;
    }
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
