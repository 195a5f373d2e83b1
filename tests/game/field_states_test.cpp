// The field's states: the HUD asks for the party menu; the shop's stand-in
// gives the field back.
#include "game/world/field_states.h"

#include "engine/button.h"
#include "engine/input.h"
#include "engine/script_vars.h"
#include "game/field_test_support.h"
#include "game/script/event_script_opcodes.h"
#include "game/spine/game_state_table.h"
#include "game/world/field_frame.h"

namespace {
namespace QUORVEL_UNITY_FILE {

class FieldStatesTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    RegisterFieldStateHandlers();
  }
  // Frames until the field runs again, at most `limit`; the states passed.
  std::vector<std::int32_t> RunBackToField(int limit) {
    std::vector<std::int32_t> states;
    for (int frame = 0; frame < limit; ++frame) {
      states.push_back(game_->state);
      RunGameState(game_);
      if (game_->state == GS_FIELD) {
        break;
      }
    }
    return states;
  }
};

TEST_F(FieldStatesTest, TheHudButtonAsksForThePartyMenuWithASnapshot) {
  Enter(0);
  game_->mouseX = 705;
  game_->mouseY = 5;
  game_->inputBits = MB_LEFT_CLICK;
  for (int frames = 0; game_->state == GS_FIELD && frames < 20; ++frames) {
    RunGameState(game_);
    game_->inputBits = 0;
  }
  ASSERT_EQ(game_->state, GS_ENTER_PARTY_MENU);
  EXPECT_EQ(game_->stateArg, 52);
  EXPECT_EQ(game_->returnState, GS_FIELD);
  EXPECT_NE(game_->snapshotSurface, nullptr);
  EXPECT_NE(game_->previewSurface, nullptr);
  DeleteFieldSnapshot(game_);
}

TEST_F(FieldStatesTest, NoPartyMenuInCutscenes) {
  Enter(0);
  g_ScriptVars[SCRIPT_VAR_CUTSCENE] = 1;
  game_->mouseX = 705;
  game_->mouseY = 5;
  game_->inputBits = MB_LEFT_CLICK;
  for (int frame = 0; frame < 10; ++frame) {
    RunGameState(game_);
    game_->inputBits = 0;
  }
  EXPECT_EQ(game_->state, GS_FIELD);
}

// The shop itself (the menus library) takes it from here and returns.
TEST_F(FieldStatesTest, AScriptShopAsksForTheRowAndTheWayBack) {
  Enter(0, [](datakit::ScriptBankBuilder&, datakit::ScriptWriter& zero) {
    zero.Op(EV_OPEN_SHOP, {3});
  });
  EXPECT_EQ(game_->state, GS_ENTER_SHOP);
  EXPECT_EQ(game_->stateArg, 3);
  EXPECT_EQ(game_->returnState, GS_FIELD);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
