// LeaveBattle: where the game goes by the outcome and the waiting script,
// what goes back into the party, the summons' items, a box the battle's
// script left open, and a game closed mid-battle.
#include "battle/battle_test_support.h"
#include "battle/battle_tick.h"
#include "game/party/bag.h"
#include "game/sound/game_music.h"
#include "game/spine/game_teardown_steps.h"
#include "platform/headless/presented_frame.h"

namespace {
namespace QUORVEL_UNITY_FILE {

class BattleLeaveTest : public BattleTest {
 protected:
  void EnterSmallBattle() {
    AddMember(0, 1, 50, 50);
    AddMonster(0, 40);
    fieldList_ = game_->drawList;
    ASSERT_TRUE(Enter());
  }
  SpriteList* fieldList_ = nullptr;
};

TEST_F(BattleLeaveTest, TheNextStateFollowsTheOutcomeAndTheWaitingScript) {
  struct Case {
    std::uint8_t waiting;
    std::int32_t outcome;
    std::int32_t state;
  };
  AddMember(0, 1, 50, 50);
  AddMonster(0, 40);
  std::uint64_t crossFaded = 0;
  std::uint64_t plain = 0;
  for (const Case& c :
       {Case{0, -1, GS_PICTURE_SHOW}, Case{0, 0, GS_BATTLE_END}, Case{0, 1, GS_BATTLE_END},
        Case{1, -1, GS_BATTLE_END}, Case{1, 0, GS_BATTLE_END}, Case{1, 1, GS_BATTLE_END}}) {
    SpriteList* field = game_->drawList;
    game_->scriptWaiting = c.waiting;
    g_CurrentScriptIndex = 12;
    ASSERT_TRUE(Enter());
    EXPECT_EQ(game_->scriptWaiting, 0);
    g_ScriptVars[1] = c.outcome;
    g_CurrentScriptIndex = 1;
    game_->battlePhase = BS_LEAVE;
    const std::uint64_t frames = plat::headless::LastPresentedFrame().count;
    UpdateBattle(game_);
    EXPECT_EQ(game_->state, c.state) << int{c.waiting} << " " << c.outcome;
    // Past the fade to black, the defeat's cross-fade plays in the same frame.
    (c.state == GS_PICTURE_SHOW ? crossFaded : plain) =
        plat::headless::LastPresentedFrame().count - frames;
    EXPECT_EQ(game_->scriptWaiting, c.waiting);
    EXPECT_EQ(g_CurrentScriptIndex, 12);
    EXPECT_EQ(game_->drawList, field);
    EXPECT_EQ(game_->battleActors, nullptr);
    EXPECT_EQ(game_->battleDrawList, nullptr);
    EXPECT_EQ(game_->battleScript, nullptr);
    EXPECT_EQ(game_->battleBackground, nullptr);
    EXPECT_EQ(game_->panelPortraitSprite, nullptr);
    EXPECT_EQ(g_ShownPictureA != nullptr, c.state == GS_PICTURE_SHOW);
    DeleteShownPictures();
  }
  EXPECT_GT(crossFaded, plain);
}

// The fight's music plays from the entry, the field's number kept to come
// back to; leaving gives the field's music back, except after a defeat
// outside a waiting script (the defeat pictures follow).
TEST_F(BattleLeaveTest, TheFightsMusicAndTheFieldsAfterIt) {
  constexpr std::int32_t kFieldMusic = 55;
  constexpr std::int32_t kFightMusic = 7200;
  AddMember(0, 1, 50, 50);
  AddMonster(0, 40);
  texts_.Set(kFightMusic, "fight.ogg");
  g_FightTable[0].musicTextId = kFightMusic;
  struct Case {
    std::uint8_t waiting;
    std::int32_t outcome;
    std::int32_t music;
  };
  for (const Case& c : {Case{0, 1, kFieldMusic}, Case{0, 0, kFieldMusic}, Case{1, -1, kFieldMusic},
                        Case{0, -1, kFightMusic}}) {
    g_MusicId = kFieldMusic;
    game_->scriptWaiting = c.waiting;
    ASSERT_TRUE(Enter());
    EXPECT_EQ(g_MusicId, kFightMusic);
    EXPECT_EQ(g_ResumeMusicId, kFieldMusic);
    g_ScriptVars[1] = c.outcome;
    game_->battlePhase = BS_LEAVE;
    UpdateBattle(game_);
    EXPECT_EQ(g_MusicId, c.music) << int{c.waiting} << " " << c.outcome;
    DeleteShownPictures();
  }
}

TEST_F(BattleLeaveTest, OnlyThePartysActorsGoBackWithAtLeastOneHp) {
  AddMember(0, 1, 50, 50);
  CharacterRecord& monster = AddMonster(0, 0);  // row 0: the same id as the member
  monster.maxHp = 999;
  g_ToolTable[BATTLE_SUMMON_ITEM_ROW].id = 270;
  ASSERT_TRUE(Enter());
  BattleActors()[0]->record->hp = 0;
  BattleActors()[0]->record->experience = 77;
  game_->summonCount = 3;
  LeaveBattle(game_);
  EXPECT_EQ(game_->party[0]->hp, 1);
  EXPECT_EQ(game_->party[0]->maxHp, 50);
  EXPECT_EQ(game_->party[0]->experience, 77);
  const int slot = FindInventoryItem(game_->bag, 270);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(game_->bag[static_cast<std::size_t>(slot)].count, 3);
}

TEST_F(BattleLeaveTest, ABoxTheBattleScriptLeftOpenGoesWithTheBattle) {
  EnterSmallBattle();
  OpenBattleScriptBox();
  LeaveBattle(game_);
  EXPECT_EQ(game_->sayBoxSprite, nullptr);
  EXPECT_EQ(game_->drawList, fieldList_);
}

TEST_F(BattleLeaveTest, AGameClosedMidBattleTakesTheBattleDownFirst) {
  EnterSmallBattle();
  game_->battlePhase = BS_RUNNING;
  RunTeardownSteps(game_);
  EXPECT_EQ(game_->drawList, fieldList_);
  EXPECT_EQ(game_->battleActors, nullptr);
  EXPECT_EQ(game_->battleLabels[0], nullptr);
  // Game_Destruct (the fixture's tear-down) runs the step again: nothing left
  // to do; the sanitizer checks that nothing leaked.
  ASSERT_TRUE(Enter());
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
