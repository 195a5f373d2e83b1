// The crafting slots over the bag: placing, replacing and returning keep the
// bag's counts exact; the confirm rule; accepting a name bags the result and
// uses the placed items up; the forge's title-name bonus.
#include "menus/craft_slots.h"

#include <cstring>
#include <string>

#include "engine/random.h"
#include "game/game_test_support.h"
#include "game/party/bag.h"
#include "game/party/save_flags.h"
#include "menus/craft_globals.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// Each test starts with every craft slot empty (-1), both crafting flags cleared and the random
// generator at its reset state. This keeps draw counts and slot checks independent of earlier
// tests.
class CraftSlotsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    for (std::int32_t& index : game_->craftMaterials) {
      index = -1;
    }
    g_SpecialRecipeMade = 0;
    g_TitleNameBonusAvailable = 0;
    // The title-bonus test relies on the state read straight after a reset being 1, since any draw
    // moves it away.
    ResetGameRand();
  }
  // Every item gets the same type and, unless told otherwise, counts as a forge material. The
  // record is returned so a test can set more fields.
  ItemRecord& Put(int slot, std::int32_t id, std::int32_t count, std::int32_t forgeMaterial = 1) {
    ItemRecord& item = game_->bag[static_cast<std::size_t>(slot)];
    item.id = id;
    item.type = 0x10001;
    item.count = count;
    item.forgeMaterial = forgeMaterial;
    return item;
  }
  std::int32_t Count(int slot) const { return game_->bag[static_cast<std::size_t>(slot)].count; }
  // Zeroing the whole line first leaves no tail from a longer earlier name, and Name("") leaves it
  // empty.
  void Name(const char* name) {
    std::memset(g_EditLine, 0, sizeof g_EditLine);
    std::memcpy(g_EditLine, name, std::strlen(name));
  }
  // The bag slot holding the crafted result (id -1), or -1.
  int ResultSlot() const {
    for (int slot = 0; slot < BAG_SLOT_COUNT; ++slot) {
      if (game_->bag[static_cast<std::size_t>(slot)].id == -1 &&
          game_->bag[static_cast<std::size_t>(slot)].count > 0) {
        return slot;
      }
    }
    return -1;
  }
};

// Bag slot 0 holds two of item 5. Placing it in craft slot 1 takes one unit (2 to 1), records bag
// index 0 in craftMaterials[1] and keeps the item in CraftMaterials[1].
TEST_F(CraftSlotsTest, PlaceReplaceAndReturnKeepCountsExact) {
  Put(0, 5, 2);
  Put(1, 6, 1);
  Put(2, 7, 4, 0);  // not a forge material
  ASSERT_TRUE(CraftSlot_Place(game_, 1, 0));
  EXPECT_EQ(Count(0), 1);
  EXPECT_EQ(CraftMaterials[1].id, 5);
  EXPECT_EQ(game_->craftMaterials[1], 0);

  ASSERT_TRUE(CraftSlot_Place(game_, 1, 1));  // replaces: item 5 goes back
  EXPECT_EQ(Count(0), 2);
  EXPECT_EQ(Count(1), 0);
  // Each refusal must leave craft slot 2 empty and bag slot 2's four units untouched. Slot 1 is
  // spent, slot 2 is not a forge material, and -1 and BAG_SLOT_COUNT lie outside the bag.
  EXPECT_FALSE(CraftSlot_Place(game_, 2, 1));  // none left
  EXPECT_FALSE(CraftSlot_Place(game_, 2, 2));
  EXPECT_FALSE(CraftSlot_Place(game_, 2, -1));
  EXPECT_FALSE(CraftSlot_Place(game_, 2, BAG_SLOT_COUNT));
  EXPECT_EQ(Count(2), 4);
  EXPECT_EQ(game_->craftMaterials[2], -1);

  // With craft slots 0 and 1 filled from bag slots 0 and 1, returning all restores the counts 2
  // and 1 and empties every craft slot.
  ASSERT_TRUE(CraftSlot_Place(game_, 0, 0));
  CraftSlots_ReturnAll(game_);
  EXPECT_EQ(Count(0), 2);
  EXPECT_EQ(Count(1), 1);
  for (std::int32_t index : game_->craftMaterials) {
    EXPECT_EQ(index, -1);
  }
}

// The active slot (Game.listRow) is shared with the party menu's lists: one
// outside the four slots neither takes nor gives anything.
TEST_F(CraftSlotsTest, ASlotOutsideTheFourIsNeverUsed) {
  Put(0, 5, 2);
  // CRAFT_SLOT_COUNT is the first index past the four slots. Returning through any of these must
  // leave bag slot 0 at 2.
  for (const int slot : {-1, CRAFT_SLOT_COUNT, 9}) {
    EXPECT_FALSE(CraftSlot_Place(game_, slot, 0));
    EXPECT_FALSE(CraftSlot_IsOccupied(*game_, slot));
    CraftSlot_Return(game_, slot);
  }
  EXPECT_EQ(Count(0), 2);
}

// Craft slot 0 alone is not enough. Adding slot 3 allows confirming, and returning slot 0 forbids
// it again, so confirming cannot do without slot 0.
TEST_F(CraftSlotsTest, ConfirmNeedsABaseAndAMaterial) {
  Put(0, 5, 3);
  EXPECT_FALSE(CraftConfirmAllowed(*game_));
  CraftSlot_Place(game_, 0, 0);
  EXPECT_FALSE(CraftConfirmAllowed(*game_));
  CraftSlot_Place(game_, 3, 0);  // bag slot 0 counts like any other
  EXPECT_TRUE(CraftConfirmAllowed(*game_));
  CraftSlot_Return(game_, 0);
  EXPECT_FALSE(CraftConfirmAllowed(*game_));
}

// Bag slot 5's two units fill craft slots 0 and 1, leaving it at 0. Phase 1 is the naming phase
// that the accept call works in.
TEST_F(CraftSlotsTest, AcceptBagsTheNamedResultAndUsesTheItemsUp) {
  Put(0, 4, 1);
  Put(5, 5, 2);
  CraftSlot_Place(game_, 0, 5);
  CraftSlot_Place(game_, 1, 5);
  game_->craftPhase = 1;
  game_->craftResult = ItemRecord{};
  game_->craftResult.id = -1;
  game_->craftResult.count = 1;
  game_->craftResult.attackBonus = 12;

  // An empty name is refused: the phase stays 1 and no result reaches the bag.
  Name("");
  EXPECT_FALSE(CraftAccept(game_, CraftScreen::B));
  EXPECT_EQ(game_->craftPhase, 1);
  EXPECT_EQ(ResultSlot(), -1);

  // Accepting drops the phase to 0 and bags the result with the typed name and its attack bonus of
  // 12. It does not give back the placed units, so bag slot 5 stays at 0.
  Name("Edge");
  ASSERT_TRUE(CraftAccept(game_, CraftScreen::B));
  EXPECT_EQ(game_->craftPhase, 0);
  EXPECT_EQ(Count(5), 0);
  const int slot = ResultSlot();
  ASSERT_NE(slot, -1);
  EXPECT_EQ(std::string(game_->bag[static_cast<std::size_t>(slot)].customName), "Edge");
  EXPECT_EQ(game_->bag[static_cast<std::size_t>(slot)].attackBonus, 12);
  for (std::int32_t index : game_->craftMaterials) {
    EXPECT_EQ(index, -1);
  }
}

// With g_SpecialRecipeMade set, an empty name is accepted and the result keeps the name already on
// it instead of the blank edit line. The result is expected in bag slot 0.
TEST_F(CraftSlotsTest, SpecialRecipeAcceptsWithoutANameAndKeepsItsOwn) {
  std::strcpy(game_->craftResult.customName, "Star blade");
  game_->craftResult.id = -1;
  game_->craftResult.count = 1;
  g_SpecialRecipeMade = 1;
  Name("");
  ASSERT_TRUE(CraftAccept(game_, CraftScreen::Forge));
  EXPECT_EQ(std::string(game_->bag[0].customName), "Star blade");
}

// The draw index from the start state of the first number below 5 mod 100.
int WinningDraw() {
  ResetGameRand();
  int n = 0;
  // Counts the draws made before the first one under 5, then resets so the caller can replay the
  // same sequence from the start.
  while (GameRand() % 100 >= 5) {
    ++n;
  }
  ResetGameRand();
  return n;
}

TEST_F(CraftSlotsTest, TitleNameBonusDrawsOnceOnlyWhenItCanBeWon) {
  struct Case {
    const char* name;
    std::int32_t available;
    CraftScreen screen;
    bool draws;
  };
  // CraftAccept draws only when the exact spelling, an available bonus and the forge screen come
  // together. A lowercase name, a spent bonus or screen B leaves the state at its reset value.
  for (const Case& c : {Case{"Quorvel", 1, CraftScreen::Forge, true},
                        {"Quorvel", 0, CraftScreen::Forge, false},
                        {"quorvel", 1, CraftScreen::Forge, false},
                        {"Quorvel", 1, CraftScreen::B, false}}) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.available));
    g_TitleNameBonusAvailable = c.available;
    game_->craftResult.attackBonus = 1;
    ResetGameRand();
    Name(c.name);
    ASSERT_TRUE(CraftAccept(game_, c.screen));
    EXPECT_EQ(GameRandState() != 1u, c.draws);
  }

  const int winning = WinningDraw();
  // Spending the losing draws makes the winning value the next one CraftAccept takes. The bonus
  // then reads 30 and its one-off availability is cleared.
  for (int draw = 0; draw < winning; ++draw) {
    GameRand();
  }
  g_TitleNameBonusAvailable = 1;
  Name("Quorvel");
  ASSERT_TRUE(CraftAccept(game_, CraftScreen::Forge));
  EXPECT_EQ(game_->craftResult.attackBonus, 30);
  EXPECT_EQ(g_TitleNameBonusAvailable, 0);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
