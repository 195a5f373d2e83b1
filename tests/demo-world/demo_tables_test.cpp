// The demo world's tables load through LoadGameTables, and every row one of
// them names in another exists.
#include "demo-world/content/demo_tables.h"

#include <gtest/gtest.h>

#include <set>

#include "demo-world/content/demo_art.h"
#include "demo-world/content/demo_battle_actions.h"
#include "demo-world/content/demo_battle_ai.h"
#include "demo-world/content/demo_battle_commands.h"
#include "demo-world/content/demo_battle_rewards.h"
#include "demo-world/content/demo_battle_road.h"
#include "demo-world/content/demo_crafting.h"
#include "demo-world/content/demo_menu_tabs.h"
#include "demo-world/content/demo_shop.h"
#include "demo-world/content/demo_village.h"
#include "engine/game_script.h"
#include "game/party/character_stats.h"
#include "game/tables/table_loaders.h"
#include "game/tables/tables_fixture.h"
#include "platform/file.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// Each test starts from the base fixture's state, with the demo's table files written under the
// current folder's _Debug, where the loaders below look.
class DemoTablesTest : public GameTablesTest {
 protected:
  void SetUp() override {
    GameTablesTest::SetUp();
    datakit::WriteDemoTables(".");
  }

  // The demo's used rows: every row that is not all zero.
  template <typename Record, std::size_t N>
  static std::vector<const Record*> UsedRows(const std::array<Record, N>& table) {
    std::vector<const Record*> rows;
    for (const Record& record : table) {
      if (!AllZero(std::as_bytes(std::span(&record, 1)))) {
        rows.push_back(&record);
      }
    }
    return rows;
  }

  static void ExpectText(std::int32_t id) {
    // Built once, on the first call, as the union of the ids of all eleven demo text lists;
    // duplicate ids merge, and later calls only look up.
    static const std::set<std::int32_t> known = [] {
      std::set<std::int32_t> ids;
      for (const datakit::DemoText& text : datakit::DemoTableTexts()) {
        ids.insert(text.id);
      }
      for (const datakit::DemoText& text : datakit::DemoArtTexts()) {
        ids.insert(text.id);
      }
      for (const datakit::DemoText& text : datakit::DemoBattleActionTexts()) {
        ids.insert(text.id);
      }
      for (const datakit::DemoText& text : datakit::DemoShopTexts()) {
        ids.insert(text.id);
      }
      for (const datakit::DemoText& text : datakit::DemoBattleAiTexts()) {
        ids.insert(text.id);
      }
      for (const datakit::DemoText& text : datakit::DemoRewardTexts()) {
        ids.insert(text.id);
      }
      for (const datakit::DemoText& text : datakit::DemoRoadTexts()) {
        ids.insert(text.id);
      }
      for (const datakit::DemoText& text : datakit::DemoMenuTabTexts()) {
        ids.insert(text.id);
      }
      for (const datakit::DemoText& text : datakit::DemoCraftTexts()) {
        ids.insert(text.id);
      }
      for (const datakit::DemoText& text : datakit::DemoBattleCommandTexts()) {
        ids.insert(text.id);
      }
      for (const datakit::DemoText& text : datakit::DemoVillageTexts()) {
        ids.insert(text.id);
      }
      return ids;
    }();
    // A missing id records a failure but lets the calling loop go on to the next field.
    EXPECT_TRUE(known.contains(id)) << "text " << id << " is not among the demo texts";
  }

  static void ExpectItem(std::int32_t item) {
    // An ASSERT here leaves only this helper, not the test, but it keeps an out-of-range item from
    // indexing g_ToolTable.
    ASSERT_GE(item, 0);
    ASSERT_LT(item, TOOL_TABLE_CAPACITY);
    // A row is found by its position, so the row at index `item` must carry that same id.
    EXPECT_EQ(g_ToolTable[item].id, item);
    ExpectText(g_ToolTable[item].nameTextId);
  }
};

bool LoadEveryTable() {
  // Every one of the seventeen loaders runs, in this order, even after one fails, so each failure
  // is reported; the result is true only when all succeed.
  const bool results[] = {
      LoadSceneTable("_Debug\\SceneTable.txt"),
      LoadWaveTable("_Debug\\WaveTable.txt"),
      LoadMagicTable("_Debug\\MagicTable.txt"),
      LoadShopTable("_Debug\\ShopTable.txt"),
      LoadToolTable("_Debug\\ToolTable.txt"),
      LoadEventObjectTable("_Debug\\item.txt"),
      LoadAniTable("_Debug\\anitable.txt"),
      LoadGameScript("_Debug\\GameScript.txt"),
      LoadNpcTable("_Debug\\NPCTable.txt"),
      LoadFightTable("_Debug\\FightTable.txt"),
      LoadMonsterGroup("_Debug\\MonsterGroup.txt"),
      LoadEventTable("_Debug\\eventtable.txt"),
      LoadToolFunctionTable("_Debug\\ToolFunctionTable.txt"),
      LoadLevelUpTable("_Debug\\LevelUpTable.txt"),
      LoadLevelUpData("_Debug\\LevelUpData.txt"),
      LoadPeopleTable("_Debug\\People.txt"),
      LoadVigorTable("_Debug\\VigorTable.txt"),
  };
  return std::ranges::all_of(results, [](bool loaded) { return loaded; });
}

TEST_F(DemoTablesTest, EveryTableFileIsWholeAndLoads) {
  EXPECT_TRUE(LoadEveryTable());
}

TEST_F(DemoTablesTest, LoadGameTablesReadsThemAll) {
  EXPECT_TRUE(LoadGameTables());

  // Spot checks that the tables really loaded; g_LevelUpTable[98] is level 99's entry (levels
  // index from 1, see below), which must exceed level 1's.
  EXPECT_NE(g_SceneTable[0].nameTextId, 0);
  EXPECT_NE(g_People[0].id, 0);
  EXPECT_NE(GameScript_Get(3), nullptr);
  EXPECT_GT(g_LevelUpTable[98], g_LevelUpTable[0]);
}

TEST_F(DemoTablesTest, EveryRowNamedByAnotherExists) {
  ASSERT_TRUE(LoadEveryTable());

  for (const SceneRecord* scene : UsedRows(g_SceneTable)) {
    ExpectText(scene->nameTextId);
    ExpectText(scene->mapTextId);
    ExpectText(scene->scriptTextId);
  }
  for (const ToolFunctionRecord* effect : UsedRows(g_ToolFunctionTable)) {
    // Picture fields are text ids here, so they are checked against the demo texts like names.
    ExpectText(effect->effectPicture);
    EXPECT_NE(GameScript_Get(effect->effectScript), nullptr);
  }
  for (const MagicRecord* magic : UsedRows(g_MagicTable)) {
    ExpectText(magic->nameTextId);
    ExpectText(magic->effectPicture);
    EXPECT_NE(FindToolFunction(magic->effect), nullptr);
    for (const auto& row : magic->aniScripts) {
      for (std::int32_t script : row) {
        EXPECT_NE(GameScript_Get(script), nullptr);
      }
    }
  }
  for (const ItemRecord* item : UsedRows(g_ToolTable)) {
    ExpectText(item->nameTextId);
    // -1 means no description.
    if (item->descTextId != -1) {  // none: the shop shows the stat lines
      ExpectText(item->descTextId);
    }
    EXPECT_TRUE(item->effect == -1 || FindToolFunction(item->effect) != nullptr);
  }
  for (const ShopRecord* shop : UsedRows(g_ShopTable)) {
    for (std::int32_t item : shop->items) {
      // Negative entries are empty places in the shop's list.
      if (item >= 0) {
        ExpectItem(item);
      }
    }
  }
  for (const AniSetRecord* set : UsedRows(g_AniTable)) {
    for (const AniActionEntry& action : set->actions) {
      ExpectText(action.picture);
    }
  }
  for (const NpcRecord* npc : UsedRows(g_NPCTable)) {
    // Action 14 of the set the NPC names must have a picture.
    EXPECT_NE(FindAniSet(npc->aniSet)->actions[14].picture, 0);
  }
  for (const FightRecord* fight : UsedRows(g_FightTable)) {
    ExpectText(fight->backgroundTextId);
    ExpectText(fight->musicTextId);
    ExpectText(fight->scriptTextId);
    // Stops at the first negative group, so groups listed after an empty one are never checked.
    for (std::int32_t group = 0; group < FIGHT_GROUP_COUNT && fight->groups[group] >= 0; ++group) {
      const MonsterGroupRecord* monsters = FindMonsterGroup(fight->groups[group]);
      ASSERT_NE(monsters, nullptr);
      int filled = 0;
      for (const MonsterGroupSlot& slot : monsters->slots) {
        if (slot.person >= 0) {
          ++filled;
          // Checked before g_People is indexed, so a bad slot stops the test rather than reading
          // past the table.
          ASSERT_LT(slot.person, PEOPLE_CAPACITY);
          // A fight's slots must name side-1 people, not party members (side 0).
          EXPECT_EQ(g_People[slot.person].side, 1);
        }
      }
      EXPECT_GT(filled, 0);
    }
  }
  for (const JournalEntry* entry : UsedRows(g_EventTable)) {
    ExpectText(entry->textId);
  }
  for (const CharacterRecord* person : UsedRows(g_People)) {
    ExpectText(person->namePart1TextId);
    ExpectText(person->namePart2TextId);
    if (person->aiScriptTextId >= 0) {
      ExpectText(person->aiScriptTextId);
    }
    EXPECT_NE(FindAniSet(person->fieldAnimSet)->actions[14].picture, 0);
    EXPECT_NE(FindAniSet(person->otherAnimSet)->actions[14].picture, 0);
    EXPECT_NE(FindLevelUpGain(person->growthClass, person->level), nullptr);
    // Levels count from 1, so a level-1 person must match entry 0 of each table.
    EXPECT_EQ(person->nextLevelExp, g_LevelUpTable[person->level - 1]);
    EXPECT_EQ(person->vigor, g_VigorTable[person->level - 1].maxVigor);
    for (std::int32_t item : person->startItems) {
      if (item >= 0) {
        ExpectItem(item);
      }
    }
    for (std::int32_t magic : person->magics) {
      if (magic >= 0) {
        // The magic's index is used directly as its row in g_MagicTable.
        ExpectText(g_MagicTable[magic].nameTextId);
      }
    }
  }
  // All 99 rows of the vigor table must be filled, indices 0 to 98.
  for (std::int32_t level = 1; level <= 99; ++level) {
    EXPECT_GT(g_VigorTable[level - 1].maxVigor, 0) << level;
  }
}

// The shop's users panel shows a line for each user an item lists, so a user
// listed twice shows twice.
TEST_F(DemoTablesTest, EveryItemListsEachOfItsUsersOnce) {
  ASSERT_TRUE(LoadEveryTable());
  for (const ItemRecord* item : UsedRows(g_ToolTable)) {
    std::set<std::int32_t> users;
    for (const std::int32_t code : item->allowedUsers) {
      // A set rejects a second insert of the same code, which makes insert(...).second false.
      if (code > 0) {  // 0 and below name nobody
        EXPECT_TRUE(users.insert(code).second)
            << "item " << item->id << " lists " << code << " twice";
      }
    }
  }
}

// The merchant member's craft button asks for the shop row and the walk-up of
// his crafting tier, which his level raises as he joins a stronger party.
TEST_F(DemoTablesTest, EveryTierTheMerchantReachesHasHisWalkAndShop) {
  // Uses the game's own loader here, since RaiseCharacterLevel reads the tables it fills.
  ASSERT_TRUE(LoadGameTables());
  std::set<std::int32_t> tiers;
  for (std::int32_t level = 1; level <= 99; ++level) {
    // A fresh copy for each level, so every raise starts from the stored merchant row and the
    // table is left unchanged; person ids count from 1, hence the - 1.
    CharacterRecord merchant = g_People[datakit::DEMO_PERSON_MERCHANT - 1];
    RaiseCharacterLevel(merchant, level);
    tiers.insert(merchant.skillTier);
  }
  // With only one tier reached, the loop below would check a single shop and walk.
  EXPECT_GT(tiers.size(), 1u) << "his level raises his tier";
  for (const std::int32_t tier : tiers) {
    SCOPED_TRACE(tier);
    // Tier t uses shop row t + 5 and walk-up script 1654 + t + 1: tier 0 gives row 5 and script
    // 1655, tier 2 gives row 7 and script 1657.
    const ShopRecord& shop = g_ShopTable[static_cast<std::size_t>(tier + 5)];
    EXPECT_TRUE(std::ranges::any_of(shop.items, [](std::int32_t item) { return item >= 0; }));
    EXPECT_GT(shop.priceRate, 0);
    EXPECT_NE(GameScript_Get(1654 + tier + 1), nullptr);
  }
}

// Not on the fixture: writes to a folder under the current one and checks that the files land in
// its _Debug subfolder.
TEST(DemoTables, AreWrittenUnderTheGivenFolder) {
  ASSERT_TRUE(plat::MakeFolder("build"));
  datakit::WriteDemoTables("build/demo");
  EXPECT_TRUE(plat::FileExists("build\\demo\\_Debug\\People.dat"));
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
