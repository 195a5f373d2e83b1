// The forge's bag filter: only forge materials with a count, bases before
// materials, and finding and drawing walk the same order as counting.
#include "menus/forge_materials.h"

#include <vector>

#include "engine/scroll_bar.h"
#include "game/game_test_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

class ForgeMaterialsTest : public GameTest {
 protected:
  void Put(int slot, std::int32_t type, std::int32_t count = 1, std::int32_t forgeMaterial = 1) {
    ItemRecord& item = game_->bag[static_cast<std::size_t>(slot)];
    item.id = slot;
    item.type = type;
    item.count = count;
    item.forgeMaterial = forgeMaterial;
  }
  std::vector<int> List(std::int32_t mask) const {
    std::vector<int> slots;
    const int count = CountForgeMaterials(game_->bag, mask);
    for (int n = 0; n < count; ++n) {
      slots.push_back(FindNthForgeMaterial(game_->bag, mask, n));
    }
    EXPECT_EQ(FindNthForgeMaterial(game_->bag, mask, count), -1);
    return slots;
  }
};

TEST_F(ForgeMaterialsTest, BasesComeBeforeMaterials) {
  Put(0, 0x100000);       // a material
  Put(1, 0x10002);        // a base of kind 2
  Put(2, 0x10005);        // a weapon of another kind: no base
  Put(3, 0x40000);        // a material of the second kind
  Put(4, 0x10011);        // a base of kind 17
  Put(5, 0x100000, 0);    // none left
  Put(6, 0x10001, 3, 0);  // not a forge material
  Put(7, 0x20000);        // neither
  // The base slot's filter and the material slots' one.
  EXPECT_EQ(List(FORGE_MASK_BASES), (std::vector<int>{1, 4}));
  EXPECT_EQ(List(FORGE_MASK_MATERIALS), (std::vector<int>{0, 3}));
  EXPECT_EQ(List(0x40000), (std::vector<int>{3}));
  // Without a base or material bit the mask lists nothing.
  EXPECT_EQ(List(0x20000), (std::vector<int>{}));
  EXPECT_EQ(FindNthForgeMaterial(game_->bag, FORGE_MASK_BASES, -1), -1);
}

TEST_F(ForgeMaterialsTest, TheListDrawsTheFilterFromTheScrollPosition) {
  Put(0, 0x100000);
  Put(1, 0x20000);  // outside the filter
  Put(2, 0x10003);  // a base
  Put(3, 0x40000);
  Put(4, 0x100000);
  constexpr std::int32_t kX = 485;
  constexpr std::int32_t kY = 256;
  const auto underRow = [&](int row, std::int32_t mask, const ScrollBar* bar) {
    game_->mouseX = kX + 5;
    game_->mouseY = kY + 26 * row + 5;
    return DrawForgeMaterialList(game_, bar, kX, kY, 2, mask, false);
  };
  EXPECT_EQ(underRow(0, FORGE_MASK_MATERIALS, nullptr), 0);
  EXPECT_EQ(underRow(1, FORGE_MASK_MATERIALS, nullptr), 3);
  EXPECT_EQ(underRow(2, FORGE_MASK_MATERIALS, nullptr), -1) << "two rows are visible";
  EXPECT_EQ(underRow(0, FORGE_MASK_BASES, nullptr), 2);
  EXPECT_EQ(underRow(1, FORGE_MASK_BASES, nullptr), -1);
  ScrollBar bar;
  bar.range = 1;
  bar.position = 1;
  EXPECT_EQ(underRow(0, FORGE_MASK_MATERIALS, &bar), 3);
  EXPECT_EQ(underRow(1, FORGE_MASK_MATERIALS, &bar), 4);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
