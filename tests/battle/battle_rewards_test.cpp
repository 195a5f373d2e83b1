// The victory: nothing while a monster is listed, which drops and recruits
// are kept (the draws by the generator's sequence), the pay-out on the reward
// panel's right click, a full bag, hostile ids, and a battle script's box
// still open at the victory.
#include "battle/battle_death.h"
#include "battle/rewards_test_support.h"
#include "engine/anim_script.h"
#include "engine/int_stack.h"
#include "engine/random.h"
#include "game/party/money.h"

namespace {

using RewardList = std::array<std::int32_t, BATTLE_REWARD_LIST_SIZE>;

RewardList ListOf(std::initializer_list<std::int32_t> entries) {
  RewardList list;
  list.fill(-1);
  std::copy(entries.begin(), entries.end(), list.begin());
  return list;
}

class BattleRewardsTest : public RewardsTest {};

TEST_F(BattleRewardsTest, TenDropsAndTwoRecruitsKeepDropFourAndRecruitOne) {
  g_DropList = ListOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  g_RecruitList = ListOf({101, 102});
  ResetGameRand();
  int kept = 0;
  RetainRewards(g_DropList, g_DropChance, kept);
  RetainRewards(g_RecruitList, g_RecruitChance, kept);
  EXPECT_EQ(kept, 2);
  EXPECT_EQ(g_DropList, ListOf({4}));
  EXPECT_EQ(g_RecruitList, ListOf({101}));
  EXPECT_EQ(GameRand(), 23281);  // the thirteenth draw
}

TEST_F(BattleRewardsTest, FourKeptStopTheDrawsAndTheListsAreCompacted) {
  g_DropList = ListOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  g_RecruitList = ListOf({101, 102, 103});
  ResetGameRand();
  for (int i = 0; i < 21; ++i) {
    GameRand();
  }
  int kept = 0;
  RetainRewards(g_DropList, g_DropChance, kept);
  RetainRewards(g_RecruitList, g_RecruitChance, kept);
  EXPECT_EQ(g_DropList, ListOf({1, 2, 7, 8}));
  EXPECT_EQ(g_RecruitList, ListOf({}));
  EXPECT_EQ(GameRand(), 19895);  // the thirtieth: eight were drawn

  // Empty entries between noted ones draw nothing and close up.
  RewardList gappy = ListOf({-1, 5, -1, -1, 6});
  ResetGameRand();
  kept = 0;
  RetainRewards(gappy, 100, kept);
  EXPECT_EQ(gappy, ListOf({5, 6}));
  EXPECT_EQ(GameRand() % 100, 34);  // the third draw of state 1
}

TEST_F(BattleRewardsTest, AMonsterStillListedHoldsTheVictoryBack) {
  AddFreshMember(0, 1);
  AddMonster(0, 40);
  EnterWon();
  g_DropList = ListOf({3});
  const std::uint32_t state = GameRandState();
  ResolveVictory(game_);
  EXPECT_EQ(game_->battlePhase, BS_RUNNING);
  EXPECT_EQ(GameRandState(), state);
  EXPECT_EQ(g_DropList, ListOf({3}));
}

TEST_F(BattleRewardsTest, MoneyAndItemsArriveOnceOnTheRightClick) {
  AddFreshMember(0, 1);
  AddRecruitTemplate(2);
  g_ToolTable[7].id = 7;
  g_ToolTable[RECRUIT_BLANK_ITEM_ROW].id = 270;
  game_->money = 100;
  EnterWon();
  g_BattleMoneySum = 25;
  g_BattleExpSum = 20;
  ResolveVictory(game_);
  // What the draws kept.
  g_DropList = ListOf({7});
  g_RecruitList = ListOf({MakeRecruitEntry(3, 3)});
  g_ScriptVars[1] = 0;
  ASSERT_EQ(game_->battlePhase, BS_REWARDS);
  Frame();
  EXPECT_EQ(g_ScriptVars[1], 1);
  EXPECT_EQ(game_->money, 100);
  EXPECT_EQ(FindInventoryItem(game_->bag, 7), -1);
  Frame(MB_RIGHT_CLICK);
  EXPECT_EQ(game_->battlePhase, BS_LEVEL_UP);
  EXPECT_EQ(game_->money, 125);
  ASSERT_GE(FindInventoryItem(game_->bag, 7), 0);
  EXPECT_EQ(game_->bag[0].count, 1);
  EXPECT_EQ(game_->bag[1].id, -1);
  EXPECT_EQ(game_->bag[1].count, 1);
  EXPECT_EQ(RecordText(game_->bag[1].customName), "Slime");
  Frame(MB_RIGHT_CLICK);  // the level-up panel takes this one
  Frame(MB_RIGHT_CLICK);
  EXPECT_EQ(game_->money, 125);
  EXPECT_EQ(game_->bag[0].count, 1);
  EXPECT_EQ(game_->bag[2].count, 0);
}

TEST_F(BattleRewardsTest, AFullBagLosesTheItemsAndHostileIdsAreSkipped) {
  AddFreshMember(0, 1);
  EnterWon();
  for (ItemRecord& slot : game_->bag) {
    slot.id = 999;
    slot.count = 1;
  }
  g_ToolTable[7].id = 7;
  g_DropList = ListOf({7, 5000, -1});
  g_RecruitList = ListOf({MakeRecruitEntry(5, 0), MakeRecruitEntry(5, 2001)});
  game_->battlePhase = BS_REWARDS;
  Frame(MB_RIGHT_CLICK);
  EXPECT_EQ(game_->battlePhase, BS_LEVEL_UP);
  EXPECT_EQ(FindInventoryItem(game_->bag, 7), -1);
  EXPECT_EQ(game_->bag[0].count, 1);
  EXPECT_EQ(game_->bag[BAG_SLOT_COUNT - 1].id, 999);

  // With room, a hostile drop or recruit still gives nothing.
  for (ItemRecord& slot : game_->bag) {
    slot = ItemRecord{};
  }
  g_DropList = ListOf({5000});
  game_->battlePhase = BS_REWARDS;
  Frame(MB_RIGHT_CLICK);
  EXPECT_EQ(game_->bag[0].count, 0);
}

TEST_F(BattleRewardsTest, AFallenMonsterLeavingEndsTheBattleWithItsRewards) {
  AddFreshMember(0, 1);
  CharacterRecord& slime = AddMonster(0, 40);
  slime.expReward = 20;
  slime.moneyReward = 7;
  slime.dropItems[0] = 0;
  slime.dropItems[1] = -1;
  slime.monsterKind = MONSTER_KIND_RECRUITABLE;
  g_ScriptVars[SCRIPT_VAR_RECRUITING] = 1;
  game_->money = 10;
  EnterWon();
  Actor& monster = *BattleActors()[1];
  monster.record->hp = 0;
  CountBattleDeath(game_, monster);
  Frame();
  EXPECT_EQ(game_->battlePhase, BS_RUNNING);  // still listed until its animation ends
  IntStack_Push(monster.events, BEV_REMOVE);
  Frame();
  ASSERT_EQ(BattleActors().size(), 1U);
  ASSERT_EQ(game_->battlePhase, BS_REWARDS);
  const bool herbKept = g_DropList[0] == 0;
  const bool slimeKept = g_RecruitList[0] == MakeRecruitEntry(1, 41);
  EXPECT_TRUE(herbKept || g_DropList[0] == -1);
  EXPECT_TRUE(slimeKept || g_RecruitList[0] == -1);
  Frame(MB_RIGHT_CLICK);
  EXPECT_EQ(game_->money, 17);
  const auto held = [this](std::int32_t id) {
    int count = 0;
    for (const ItemRecord& slot : game_->bag) {
      count += slot.id == id ? slot.count : 0;
    }
    return count;
  };
  EXPECT_EQ(held(0), herbKept ? 1 : 0);
  EXPECT_EQ(held(-1), slimeKept ? 1 : 0);
  Frame(MB_RIGHT_CLICK);  // the member's level-up panel
  Frame();
  ASSERT_EQ(game_->battlePhase, BS_LEAVE);
  Frame();
  EXPECT_EQ(game_->state, GS_BATTLE_END);
  EXPECT_EQ(g_ScriptVars[1], 1);
  EXPECT_EQ(game_->party[0]->level, 2);
  EXPECT_EQ(game_->party[0]->experience, 20);
}

TEST_F(BattleRewardsTest, ABoxOpenAtTheVictoryStaysOverThePanelsAndGoesWithTheBattle) {
  AddFreshMember(0, 1);
  SpriteList* field = game_->drawList;
  EnterWon();
  OpenBattleScriptBox();
  Sprite* sayBox = game_->sayBoxSprite;
  g_BattleExpSum = 20;
  Frame();
  ASSERT_EQ(game_->battlePhase, BS_REWARDS);
  Frame(MB_RIGHT_CLICK);
  Frame(MB_RIGHT_CLICK);
  bool listed = false;
  for (Sprite* s = game_->drawList->head; s != nullptr; s = s->next) {
    listed = listed || s == sayBox;
  }
  EXPECT_TRUE(listed);
  EXPECT_EQ(game_->sayBoxSprite, sayBox);
  Frame();
  ASSERT_EQ(game_->battlePhase, BS_LEAVE);
  Frame();
  EXPECT_EQ(game_->sayBoxSprite, nullptr);
  EXPECT_EQ(game_->drawList, field);
  EXPECT_EQ(game_->state, GS_BATTLE_END);
  EXPECT_EQ(game_->party[0]->level, 2);
}

}  // namespace
