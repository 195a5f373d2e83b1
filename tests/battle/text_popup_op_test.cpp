// EV_SHOW_TEXT_POPUP on the field: the battle's text popup as main
// registers it, or no effect without one; the script goes on either way.
#include "battle/hits_test_support.h"
#include "game/script/event_script_opcodes.h"
#include "game/script/event_script_popup.h"
#include "game/script/script_bank.h"

namespace {
namespace QUORVEL_UNITY_FILE {

class TextPopupOpTest : public HitsTest {
 protected:
  void SetUp() override {
    HitsTest::SetUp();
    ScriptBank_Construct(&bank_);
    // The popup, then a variable set to show the script went on.
    bank_.code[1] = {EV_SHOW_TEXT_POPUP, 3, 42, 120, 80, EV_SET_VAR, 2, 50, 1};
    bank_.length[1] = static_cast<std::int32_t>(bank_.code[1].size());
  }
  void TearDown() override {
    RegisterEventTextPopup(nullptr);
    ScriptBank_Destruct(&bank_);
    HitsTest::TearDown();
  }
  void Run() {
    g_ScriptVars[50] = 0;
    bank_.pc = 0;
    EXPECT_EQ(RunEventScript(game_, &bank_, 1, false), 0);
    EXPECT_EQ(g_ScriptVars[50], 1);
  }
  ScriptBank bank_;
};

TEST_F(TextPopupOpTest, SpawnsThePairOnTheFieldsListAndGoesOn) {
  RegisterEventTextPopup(ShowResTextPopup);
  Run();
  const std::vector<Sprite*> popups = Popups();
  ASSERT_EQ(popups.size(), 2U);
  EXPECT_EQ(popups[0]->x, 120);
  EXPECT_EQ(popups[1]->x, 121);
  EXPECT_EQ(popups[1]->userValue, 42);
  EXPECT_EQ(popups[1]->onFrameEnd, DrawResTextPopup);
}

TEST_F(TextPopupOpTest, WithoutAPopupOrADrawListNothingShows) {
  Run();
  EXPECT_TRUE(Popups().empty());
  RegisterEventTextPopup(ShowResTextPopup);
  SpriteList* field = game_->drawList;
  game_->drawList = nullptr;  // a title screen
  Run();
  game_->drawList = field;
  EXPECT_TRUE(Popups().empty());
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
