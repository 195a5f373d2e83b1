// Saving while the merchant the party menu called is on his way: the save
// keeps the game as if he had not been called, so the loaded game walks,
// while a hold a script set on the leader is saved and loaded as it was.
#include <cstring>
#include <vector>

#include "engine/config_options.h"
#include "engine/input.h"
#include "engine/script_vars.h"
#include "game/field_test_support.h"
#include "game/save/save_body.h"
#include "game/save/save_load.h"
#include "game/save/save_paths.h"
#include "game/save/save_slot.h"
#include "game/save/save_write.h"
#include "game/save/slot_screens.h"
#include "game/world/field_frame.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr std::int32_t kTier = 1;
// The walking merchant's script: the trade may start only after a long walk.
constexpr const char* kWalkingMerchant = "Wait 50\nGameFlag 8 1\nWait 1\nEnd";
// Placed sprite flag of the draw-mode word: the saves keep such sprites.
constexpr const char* kMarkedMerchant = "DrawMode 33554432\nWait 50\nGameFlag 8 1\nWait 1\nEnd";
constexpr const char* kReadyMerchant = "GameFlag 8 1\nWait 50\nEnd";

class MerchantSaveTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    SaveSlot_Reset();
    ResetSaveScreenHooks();
    Picture(kFieldMerchantPicture, "pic\\merchant.pic", {FieldFlatFrame(16, 16, 0x07E0)});
  }
  void TearDown() override {
    FieldTest::TearDown();
    SaveSlot_Reset();
    ResetSaveScreenHooks();
  }
  // As the party menu's merchant skill leaves it when the menu closes.
  void CallTheMerchant() {
    g_MerchantShop = kTier + 1;
    g_ScriptVars[SCRIPT_VAR_MERCHANT_TRADE] = 1;
    game_->state = GS_FIELD;
  }
  void Frame(std::int32_t bits) {
    game_->inputBits = bits;
    UpdateField(game_);
  }
  static SaveBody Body(int slot, std::vector<std::uint8_t>& bytes) {
    SaveBody body;
    EXPECT_TRUE(plat::ReadWholeFile(SaveBodyName(slot), bytes));
    EXPECT_TRUE(ParseSaveBody(bytes, body));
    return body;
  }
  static std::int32_t SavedVar(const SaveBody& body, int index) {
    std::int32_t value = 0;
    std::memcpy(&value, body.variables.data() + index * sizeof value, sizeof value);
    return value;
  }
  bool LoadSlot(int slot) {
    g_SaveSlot = slot;
    return LoadSaveSlotImage(game_, slot) && LoadSaveBody(game_, LeaveGameForLoad);
  }
  // Holds the pointer east of the leader for a frame: true when it stepped.
  bool LeaderWalks() {
    const std::int32_t column = game_->leader->tileX;
    PointAtCell(column + 6, game_->leader->tileY);
    Frame(MB_LEFT_CLICK | MB_LEFT_HELD);
    return game_->leader->tileX == column + 1;
  }
};

// Whether saved by the save screen or by the field's auto-save, whether his
// script has let the trade start or marks his sprite as one the saves keep,
// the save holds no merchant call; the game played on keeps waiting for him.
// Loaded in a new run (nothing of the call in memory), the leader walks and
// no shop opens.
TEST_F(MerchantSaveTest, ASaveWhileTheMerchantComesLoadsAWalkingLeader) {
  struct Case {
    const char* what;
    const char* script;
    int slot;
    bool autoSave;
  };
  for (const Case& c : {
           Case{"on his walk", kWalkingMerchant, 0, false},
           Case{"on his walk, auto-saved", kWalkingMerchant, SAVE_AUTO_SLOT, true},
           Case{"the trade may start", kReadyMerchant, 0, false},
           Case{"his sprite marked as kept", kMarkedMerchant, 0, false},
       }) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Enter(0);
    MerchantScript(kTier, c.script);
    CallTheMerchant();
    Frame(0);
    ASSERT_NE(g_MerchantSprite, 0) << "he comes";
    ASSERT_EQ(g_ScriptVars[SCRIPT_VAR_TRADE_READY], c.script == kReadyMerchant ? 1 : 0);
    if (c.autoSave) {
      g_Config.autoSave = 1;
      g_Config.autoSaveCounter = FIELD_AUTO_SAVE_FRAMES - 1;
      Frame(0);
      ASSERT_EQ(g_Config.autoSaveCounter, 0) << "the auto-save ran";
    } else {
      ASSERT_TRUE(SaveGameToSlot(game_, c.slot));
    }
    EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_MERCHANT_TRADE], 1) << "the game played on still waits";
    EXPECT_NE(g_MerchantSprite, 0);
    std::vector<std::uint8_t> bytes;
    const SaveBody body = Body(c.slot, bytes);
    EXPECT_EQ(SavedVar(body, SCRIPT_VAR_MERCHANT_TRADE), 0);
    EXPECT_EQ(SavedVar(body, SCRIPT_VAR_TRADE_READY), 0);
    EXPECT_TRUE(body.sprites.empty()) << "his sprite is not kept";

    FieldMerchant_Reset();
    ASSERT_TRUE(LoadSlot(c.slot));
    EXPECT_TRUE(LeaderWalks());
    for (int frame = 0; frame < 60; ++frame) {
      Frame(0);
    }
    EXPECT_EQ(game_->state, GS_FIELD) << "no shop";
  }
}

// A hold a script put on the leader through the same variable is saved as it
// is, and loading it in the middle of a merchant's walk keeps it: the call of
// the game left behind ends with the load.
TEST_F(MerchantSaveTest, AScriptsHoldOnTheLeaderIsSavedAndKeptByTheLoad) {
  Enter(0);
  g_ScriptVars[SCRIPT_VAR_MERCHANT_TRADE] = 1;
  ASSERT_TRUE(SaveGameToSlot(game_, 0));
  std::vector<std::uint8_t> bytes;
  EXPECT_EQ(SavedVar(Body(0, bytes), SCRIPT_VAR_MERCHANT_TRADE), 1);

  g_ScriptVars[SCRIPT_VAR_MERCHANT_TRADE] = 0;
  MerchantScript(kTier, kWalkingMerchant);
  CallTheMerchant();
  Frame(0);
  ASSERT_NE(g_MerchantSprite, 0) << "he comes";
  ASSERT_TRUE(LoadSlot(0));
  EXPECT_EQ(g_MerchantSprite, 0);
  EXPECT_FALSE(LeaderWalks());
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_MERCHANT_TRADE], 1);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
