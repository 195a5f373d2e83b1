// The merchant's craft button on the field: the merchant of the member's tier
// walks up and his shop opens; a merchant who cannot be shown (no script for
// the tier, no picture) ends the wait at once, and the leader walks again.
#include "engine/input.h"
#include "engine/script_vars.h"
#include "game/field_test_support.h"
#include "game/world/field_frame.h"
#include "menus/menu_status_tab.h"

namespace {

constexpr std::int32_t kMerchantSkill = 3;

class MerchantCallTest : public FieldTest {
 protected:
  void PressCraftButton(std::int32_t tier) {
    CharacterRecord& merchant = *game_->party[0];
    merchant.specialSkill = kMerchantSkill;
    merchant.skillTier = tier;
    RunCraftAction(game_, merchant);
    game_->state = GS_FIELD;  // the menu closed
  }
  void Frame(std::int32_t bits) {
    game_->inputBits = bits;
    UpdateField(game_);
  }
};

TEST_F(MerchantCallTest, AMerchantWhoCannotBeShownEndsTheWaitAndTheLeaderWalks) {
  struct Case {
    const char* what;
    bool script;
    bool picture;
  };
  for (const Case c : {Case{"no script for the tier", false, true}, Case{"no picture", true, false},
                       Case{"neither", false, false}}) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    if (c.picture) {
      Picture(kFieldMerchantPicture, "pic\\merchant.pic", {FieldFlatFrame(16, 16, 0x07E0)});
    } else {
      texts_.Set(kFieldMerchantPicture, "pic\\gone.pic");
    }
    Enter(0);
    if (c.script) {
      MerchantScript(1);
    }
    PressCraftButton(1);
    ASSERT_EQ(g_ScriptVars[SCRIPT_VAR_MERCHANT_TRADE], 1);
    const std::int32_t sprites = game_->drawList->count;
    PointAtCell(46, 30);
    Frame(MB_LEFT_CLICK | MB_LEFT_HELD);
    EXPECT_EQ(game_->leader->tileX, 41) << "the leader walks in the same frame";
    EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_MERCHANT_TRADE], 0);
    EXPECT_EQ(g_MerchantShop, 0);
    EXPECT_EQ(game_->drawList->count, sprites) << "no merchant left on the field";
    game_->leader->timer = 0;
    Frame(MB_LEFT_HELD);
    EXPECT_EQ(game_->leader->tileX, 42);
    EXPECT_EQ(game_->state, GS_FIELD) << "no shop";
  }
}

TEST_F(MerchantCallTest, AMerchantWhoLeavesWithoutTheTradeEndsTheWait) {
  Picture(kFieldMerchantPicture, "pic\\merchant.pic", {FieldFlatFrame(16, 16, 0x07E0)});
  Enter(0);
  MerchantScript(1, "Wait 3\nEnd");
  PressCraftButton(1);
  PointAtCell(46, 30);
  const std::int32_t sprites = game_->drawList->count;
  Frame(MB_LEFT_CLICK | MB_LEFT_HELD);
  ASSERT_EQ(game_->drawList->count, sprites + 1) << "he comes";
  int waited = 0;
  while (game_->leader->tileX == 40 && waited < 20) {
    Frame(MB_LEFT_HELD);
    ++waited;
  }
  EXPECT_GT(waited, 1) << "the leader waited while he was there";
  EXPECT_EQ(game_->leader->tileX, 41) << "and walks once he has gone";
  EXPECT_EQ(game_->drawList->count, sprites);
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_MERCHANT_TRADE], 0);
  EXPECT_EQ(game_->state, GS_FIELD) << "no shop";
}

TEST_F(MerchantCallTest, AMerchantWhoComesOpensHisTiersShop) {
  Picture(kFieldMerchantPicture, "pic\\merchant.pic", {FieldFlatFrame(16, 16, 0x07E0)});
  Enter(0);
  MerchantScript(1);
  PressCraftButton(1);
  const std::int32_t sprites = game_->drawList->count;
  PointAtCell(46, 30);
  Frame(MB_LEFT_CLICK | MB_LEFT_HELD);
  EXPECT_EQ(game_->leader->tileX, 40) << "the leader waits for the merchant";
  EXPECT_EQ(game_->drawList->count, sprites + 1);
  EXPECT_EQ(game_->stateArg, 6);
  Frame(MB_LEFT_HELD);
  EXPECT_EQ(game_->state, GS_ENTER_SHOP);
  EXPECT_EQ(game_->returnState, GS_FIELD);
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_MERCHANT_TRADE], 0);
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_TRADE_READY], 0);
}

// The HUD button comes before the trade: the party menu opened on his way
// (and closed again) leaves the argument naming its own bank, yet his tier's
// shop opens.
TEST_F(MerchantCallTest, ThePartyMenuOpenedOnHisWayLeavesHisShop) {
  Picture(kFieldMerchantPicture, "pic\\merchant.pic", {FieldFlatFrame(16, 16, 0x07E0)});
  Enter(0);
  MerchantScript(1, "Wait 5\nGameFlag 8 1\nWait 1\nEnd");
  PressCraftButton(1);
  Frame(0);
  ASSERT_EQ(game_->stateArg, 6);
  game_->mouseX = 705;
  game_->mouseY = 5;
  for (int frames = 0; game_->state == GS_FIELD && frames < 20; ++frames) {
    Frame(frames == 0 ? MB_LEFT_CLICK : 0);
  }
  ASSERT_EQ(game_->state, GS_ENTER_PARTY_MENU);
  game_->state = GS_FIELD;  // the menu closed
  for (int frames = 0; game_->state == GS_FIELD && frames < 20; ++frames) {
    Frame(0);
  }
  EXPECT_EQ(game_->state, GS_ENTER_SHOP);
  EXPECT_EQ(game_->stateArg, 6);
}

}  // namespace
