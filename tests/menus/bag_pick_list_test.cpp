// The bag list the member tabs and the crafting screens pick from: which
// rows it shows and which one the pointer is over.
#include "menus/bag_pick_list.h"

#include <string>

#include "engine/anim_widget.h"
#include "engine/scroll_bar.h"
#include "engine/sprite.h"
#include "game/game_test_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// Type bits for the mask. A slot shows when its type shares a bit with the mask, so kPotion |
// kSword in slot 9 shows under kPotion while kSword alone does not.
constexpr std::int32_t kPotion = 0x80000;
constexpr std::int32_t kSword = 0x10000;
// The list's top-left corner, passed to every Bag_DrawPickList call.
constexpr std::int32_t kX = 485;
constexpr std::int32_t kY = 322;

class BagPickListTest : public GameTest {
 protected:
  void Put(int slot, std::int32_t type, std::int32_t count) {
    ItemRecord& item = game_->bag[static_cast<std::size_t>(slot)];
    // The ids 100 + slot keep filled slots distinct. The pick result is the bag slot index, not
    // the id.
    item.id = 100 + slot;
    item.type = type;
    item.count = count;
  }
  std::int32_t PickAt(std::int32_t mx, std::int32_t my, const ScrollBar* bar = nullptr,
                      std::int32_t mask = kPotion, bool highlight = false) {
    game_->mouseX = mx;
    game_->mouseY = my;
    // Draws up to 8 rows and returns the bag slot under the pointer, or -1 when no row is hit.
    return Bag_DrawPickList(game_, bar, kX, kY, 8, mask, highlight);
  }
};

TEST_F(BagPickListTest, TheRowBoxIncludesBothFarEdges) {
  Put(3, kPotion, 2);
  struct Case {
    std::int32_t mx, my, expected;
  };
  // With one entry at the top, the hit box runs inclusively from (kX, kY) to (kX + 160, kY + 20).
  // One pixel past any edge misses.
  for (const Case& c : {Case{kX, kY, 3}, Case{kX + 160, kY + 20, 3}, Case{kX + 161, kY, -1},
                        Case{kX - 1, kY, -1}, Case{kX, kY + 21, -1}, Case{kX, kY - 1, -1}}) {
    SCOPED_TRACE(std::to_string(c.mx) + "," + std::to_string(c.my));
    EXPECT_EQ(PickAt(c.mx, c.my), c.expected);
  }
}

TEST_F(BagPickListTest, RowsCountOnlyHeldSlotsOfTheMaskFromTheScrollPosition) {
  Put(0, kPotion, 1);
  Put(1, kSword, 1);   // other category
  Put(2, kPotion, 0);  // empty
  Put(5, kPotion, 4);
  Put(9, kPotion | kSword, 1);
  // Rows are 26 pixels apart and count only shown entries. Slot 5 is row 1 and slot 9 is row 2,
  // because sword slot 1 and empty slot 2 are skipped.
  EXPECT_EQ(PickAt(kX + 5, kY + 26 + 5), 5);
  EXPECT_EQ(PickAt(kX + 5, kY + 52 + 5), 9);
  EXPECT_EQ(PickAt(kX + 5, kY + 78 + 5), -1) << "past the last entry";
  EXPECT_EQ(PickAt(kX + 5, kY + 5, nullptr, -1), 0) << "mask -1 takes everything";
  EXPECT_EQ(PickAt(kX + 5, kY + 26 + 5, nullptr, -1), 1);

  ScrollBar bar;
  bar.range = 2;
  bar.position = 1;
  // Scroll position 1 skips the first shown entry, so row 0 holds slot 5.
  EXPECT_EQ(PickAt(kX + 5, kY + 5, &bar), 5) << "the first row shows entry 1";
  game_->mouseY = kY + 26 + 5;
  // A row count of 1 confines hits to the top row even though another entry follows.
  EXPECT_EQ(Bag_DrawPickList(game_, &bar, kX, kY, 1, kPotion, false), -1)
      << "only one row is visible";
}

TEST_F(BagPickListTest, TheHighlightMovesToTheHoveredRowOnlyWhenAsked) {
  Put(0, kPotion, 1);
  Put(1, kPotion, 1);
  auto* anim = new AnimWidget;
  AnimWidget_Construct(*anim);
  game_->anims[MENU_BAG_HIGHLIGHT_ANIM] = anim;

  // Without the flag the highlight stays at x 0. With it, the sprite moves 13 pixels left of kX
  // and 3 above the hovered row at kY + 26.
  PickAt(kX + 5, kY + 26 + 5, nullptr, kPotion, false);
  EXPECT_EQ(anim->sprite->x, 0);
  PickAt(kX + 5, kY + 26 + 5, nullptr, kPotion, true);
  EXPECT_EQ(anim->sprite->x, kX - 13);
  EXPECT_EQ(anim->sprite->y, kY + 26 - 3);
  AnimWidget_Delete(anim);
  game_->anims[MENU_BAG_HIGHLIGHT_ANIM] = nullptr;
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
