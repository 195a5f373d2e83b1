// The merchant's craft button on the field: the merchant of the member's tier
// walks up and his shop opens; a merchant who cannot be shown (no script for
// the tier, no picture) ends the wait at once, and the leader walks again.
#include "engine/input.h"
#include "engine/script_vars.h"
#include "game/field_test_support.h"
#include "game/world/field_frame.h"
#include "game/world/field_walk.h"
#include "menus/menu_status_tab.h"

namespace {
namespace QUORVEL_UNITY_FILE {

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

// Without a draw list or a leader sprite (which no whole field frame runs
// without) the call itself is made alone, with that part taken away.
TEST_F(MerchantCallTest, AMerchantWhoCannotBeShownEndsTheWaitAndTheLeaderWalks) {
  enum class Missing { Nothing, DrawList, LeaderSprite };
  struct Case {
    const char* what;
    bool script;
    bool picture;
    Missing missing;
  };
  for (const Case c : {Case{"no script for the tier", false, true, Missing::Nothing},
                       Case{"no picture", true, false, Missing::Nothing},
                       Case{"neither", false, false, Missing::Nothing},
                       Case{"no draw list", true, true, Missing::DrawList},
                       Case{"no leader sprite", true, true, Missing::LeaderSprite}}) {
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
    if (c.missing == Missing::Nothing) {
      Frame(MB_LEFT_CLICK | MB_LEFT_HELD);
      EXPECT_EQ(game_->leader->tileX, 41) << "the leader walks in the same frame";
    } else {
      SpriteList* list = game_->drawList;
      Sprite* leader = game_->leader->sprite;
      if (c.missing == Missing::DrawList) {
        game_->drawList = nullptr;
      } else {
        game_->leader->sprite = nullptr;
      }
      game_->inputBits = 0;
      UpdateFieldCommands(game_);
      game_->drawList = list;
      game_->leader->sprite = leader;
    }
    EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_MERCHANT_TRADE], 0);
    EXPECT_EQ(g_MerchantShop, 0);
    EXPECT_EQ(game_->drawList->count, sprites) << "no merchant left on the field";
    const std::int32_t column = game_->leader->tileX;
    game_->leader->timer = 0;
    Frame(MB_LEFT_CLICK | MB_LEFT_HELD);
    EXPECT_EQ(game_->leader->tileX, column + 1);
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

// A walk-up script that neither ends nor lets the trade start holds the
// leader for the longest wait and no longer: the merchant goes, the trade
// variables are cleared and the leader walks in the next frame. One who lets
// the trade start late within the wait still opens his shop. The wait's
// first frames are taken as passed once he has come.
TEST_F(MerchantCallTest, TheLeaderWaitsForAMerchantNoLongerThanTheLongestWait) {
  constexpr int kLeft = 10;  // frames of the wait played
  struct Case {
    const char* what;
    const char* script;
    bool trades;
  };
  for (const Case& c : {Case{"a walk-up for ever", "Label 1\nWait 2\nJump", false},
                        Case{"a late trade", "Wait 6\nGameFlag 8 1\nWait 1\nEnd", true}}) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Picture(kFieldMerchantPicture, "pic\\merchant.pic", {FieldFlatFrame(16, 16, 0x07E0)});
    Enter(0);
    MerchantScript(1, c.script);
    PressCraftButton(1);
    PointAtCell(46, 30);
    const std::int32_t sprites = game_->drawList->count;
    Frame(MB_LEFT_CLICK | MB_LEFT_HELD);
    ASSERT_EQ(game_->drawList->count, sprites + 1) << "he comes";
    ASSERT_EQ(g_MerchantWaitFrames, 1);
    g_MerchantWaitFrames = FIELD_MERCHANT_WAIT_FRAMES - kLeft;
    int held = 0;
    for (; game_->leader->tileX == 40 && game_->state == GS_FIELD && held <= 2 * kLeft; ++held) {
      Frame(MB_LEFT_CLICK | MB_LEFT_HELD);
    }
    EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_MERCHANT_TRADE], 0);
    EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_TRADE_READY], 0);
    if (c.trades) {
      EXPECT_EQ(game_->state, GS_ENTER_SHOP) << "not cut short";
      EXPECT_LT(held, kLeft);
      continue;
    }
    EXPECT_EQ(held, kLeft + 1) << "held to the end of the wait, walking in the next frame";
    EXPECT_EQ(game_->leader->tileX, 41);
    EXPECT_EQ(game_->drawList->count, sprites) << "he went";
    EXPECT_EQ(game_->state, GS_FIELD) << "no shop";
    game_->leader->timer = 0;
    Frame(MB_LEFT_HELD);
    EXPECT_EQ(game_->leader->tileX, 42) << "and walks on";
  }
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

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
