// The kit's battle screen bank: entering a battle with it fills every pool
// entry the commands address, with the ring and panels off screen and the
// victory's panels where they are drawn.
#include "datakit/battle_ui_bank.h"

#include "battle/battle_commands_test_support.h"
#include "battle/battle_rewards.h"

namespace {
namespace QUORVEL_UNITY_FILE {

TEST_F(CommandsTest, TheKitsBattleScreenBankMakesEveryWidget) {
  WriteKitBattleScreenBank(texts_);
  AddMember(0, 1, 80, 100);
  AddMonster(0, 40).hp = 50;
  ASSERT_TRUE(Enter());
  for (int i = 0; i < 10; ++i) {
    ASSERT_NE(game_->buttons[i], nullptr) << i;
  }
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 17}) {
    EXPECT_NE(game_->labels[i], nullptr) << i;
  }
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(game_->toggles[i], nullptr) << i;
    EXPECT_NE(game_->toggles[i]->onClick, nullptr) << i;
  }
  EXPECT_EQ(game_->toggles[2]->selected, 1);
  for (int i = 0; i < 6; ++i) {
    ASSERT_NE(game_->anims[i], nullptr) << i;
    EXPECT_EQ(game_->anims[i]->drawFlag, 0) << i;
  }
  EXPECT_EQ(game_->buttons[RING_ATTACK_BUTTON]->left, RING_HIDDEN_POS);
  EXPECT_EQ(game_->buttons[RING_ATTACK_BUTTON]->normalFrame, 7);
  EXPECT_EQ(game_->buttons[RING_ATTACK_BUTTON]->pressedFrame, 6);
  EXPECT_EQ(game_->labels[0]->frame, 2);
  // The victory's panels stand where they are drawn, the portrait on its panel.
  EXPECT_EQ(game_->labels[BATTLE_REWARD_PANEL_LABEL]->x, datakit::BATTLE_UI_REWARD_X);
  EXPECT_EQ(game_->labels[BATTLE_REWARD_PANEL_LABEL]->y, datakit::BATTLE_UI_REWARD_Y);
  EXPECT_EQ(game_->labels[BATTLE_LEVEL_UP_PANEL_LABEL]->x, datakit::BATTLE_UI_LEVEL_UP_X);
  EXPECT_EQ(game_->labels[BATTLE_LEVEL_UP_PORTRAIT_LABEL]->x, datakit::BATTLE_UI_LEVEL_UP_X + 61);
  EXPECT_EQ(game_->labels[BATTLE_LEVEL_UP_PORTRAIT_LABEL]->y, datakit::BATTLE_UI_LEVEL_UP_Y);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
