// Adding to the bag, finding items in it and the filtered lists.
#include "game/party/bag.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>

namespace {
namespace QUORVEL_UNITY_FILE {

// Each type is a single bit, so masks can be combined with | and tested against item.type.
constexpr std::int32_t kWeapon = 0x10000;
constexpr std::int32_t kArmour = 0x20000;
constexpr std::int32_t kPotion = 0x80000;

// Count 0 is the free-slot value, and it is what Item gives by default.
ItemRecord Item(std::int32_t id, std::int32_t type = kPotion, std::int32_t count = 0) {
  ItemRecord item{};
  item.id = id;
  item.type = type;
  item.count = count;
  return item;
}

class BagTest : public testing::Test {
 protected:
  // Gives a direct reference into the bag so tests can set slots and read them back.
  ItemRecord& Slot(int i) { return (*bag_)[static_cast<std::size_t>(i)]; }

  std::unique_ptr<Bag> bag_ = std::make_unique<Bag>();
};

// Slot 3 is found before slot 8 even though its count is 0, so the lookup matches on id only.
TEST_F(BagTest, FindsTheFirstSlotOfAnIdWhateverItsCount) {
  Slot(3) = Item(42, kPotion, 0);
  Slot(8) = Item(42, kPotion, 5);
  EXPECT_EQ(FindInventoryItem(*bag_, 42), 3);
  EXPECT_EQ(FindInventoryItem(*bag_, 43), -1);
  Slot(0) = Item(-1, kPotion, 1);
  EXPECT_EQ(FindInventoryItem(*bag_, -1), -1) << "crafted items are never found";
}

// Slot 5 holds id 7 with count 0, and the add goes there rather than to the earlier free slot 2;
// only the count changes, so price stays 77.
TEST_F(BagTest, AddRevivesTheSlotOfTheSameIdBeforeAnEarlierFreeSlot) {
  for (int i = 0; i < 5; ++i) {
    Slot(i) = Item(100 + i, kPotion, 1);
  }
  Slot(2).count = 0;  // free
  Slot(5) = Item(7, kPotion, 0);
  Slot(5).price = 77;  // the old bytes stay

  ItemRecord incoming = Item(7);
  incoming.price = 999;
  ASSERT_TRUE(AddInventoryItem(*bag_, incoming, 3));
  EXPECT_EQ(Slot(5).count, 3);
  EXPECT_EQ(Slot(5).price, 77);
  EXPECT_EQ(Slot(2).count, 0);
  EXPECT_EQ(Slot(2).id, 102);

  // A second add to the same slot sums the counts: 3 + 2 = 5.
  ASSERT_TRUE(AddInventoryItem(*bag_, incoming, 2));
  EXPECT_EQ(Slot(5).count, 5);
}

// Count -1 is neither free nor held, so slot 0 is passed over and slot 1, whose count is 0, takes
// the new item.
TEST_F(BagTest, ANewItemTakesTheFirstSlotWhoseCountIsExactlyZero) {
  Slot(0) = Item(9, kPotion, -1);  // not free, and not held either
  Slot(1) = Item(10, kPotion, 0);
  Slot(1).selectedCount = 6;

  ItemRecord incoming = Item(55, kArmour);
  std::memset(incoming.customName, 'n', sizeof incoming.customName);
  incoming.count = 123;
  incoming.selectedCount = 4;
  ASSERT_TRUE(AddInventoryItem(*bag_, incoming, 2));
  // Every byte before count is copied from the incoming record, including all 32 custom-name
  // bytes.
  EXPECT_EQ(std::memcmp(&Slot(1), &incoming, offsetof(ItemRecord, count)), 0);
  // The count becomes the amount added, 2, not the incoming record's 123.
  EXPECT_EQ(Slot(1).count, 2);
  EXPECT_EQ(Slot(1).selectedCount, 6) << "the shop's quantity is not the bag's to write";
  EXPECT_EQ(Slot(0).count, -1);
}

// Id -1 never matches an existing slot, so the two adds fill slots 0 and 1 and the weapon mask
// counts both.
TEST_F(BagTest, EachCraftedItemTakesASlotOfItsOwn) {
  const ItemRecord crafted = Item(-1, kWeapon);
  ASSERT_TRUE(AddInventoryItem(*bag_, crafted, 1));
  ASSERT_TRUE(AddInventoryItem(*bag_, crafted, 1));
  EXPECT_EQ(Slot(0).count, 1);
  EXPECT_EQ(Slot(1).count, 1);
  EXPECT_EQ(Bag_CountByMask(*bag_, kWeapon), 2);
}

// Every slot holds a count of 1, so no slot is free.
TEST_F(BagTest, AFullBagRefusesANewItemAndChangesNothing) {
  for (int i = 0; i < BAG_SLOT_COUNT; ++i) {
    Slot(i) = Item(i, kPotion, 1);
  }
  const auto before = std::make_unique<Bag>(*bag_);
  EXPECT_FALSE(AddInventoryItem(*bag_, Item(BAG_SLOT_COUNT), 1));
  EXPECT_FALSE(AddInventoryItem(*bag_, Item(-1), 1));
  // A refused add leaves every byte of the bag as it was.
  EXPECT_EQ(std::memcmp(bag_.get(), before.get(), sizeof(Bag)), 0);
  // The last id already has a slot, so this add only raises that slot's count from 1 to 2.
  EXPECT_TRUE(AddInventoryItem(*bag_, Item(BAG_SLOT_COUNT - 1), 1)) << "an id it holds still adds";
  EXPECT_EQ(Slot(BAG_SLOT_COUNT - 1).count, 2);
}

// The add holds at the int32 limits: max - 1 + 5 gives max, and min + 1 - 5 gives min.
TEST_F(BagTest, ACountStopsAtTheEndsOfItsRange) {
  Slot(0) = Item(1, kPotion, std::numeric_limits<std::int32_t>::max() - 1);
  Slot(1) = Item(2, kPotion, std::numeric_limits<std::int32_t>::min() + 1);
  ASSERT_TRUE(AddInventoryItem(*bag_, Item(1), 5));
  ASSERT_TRUE(AddInventoryItem(*bag_, Item(2), -5));
  EXPECT_EQ(Slot(0).count, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(Slot(1).count, std::numeric_limits<std::int32_t>::min());
}

// Slot 1 has count 0 and is left out; the potion mask then passes slots 2, 4 and 6, and nth
// entries count only those slots.
TEST_F(BagTest, MaskListsNumberTheirEntriesAmongThePassingSlots) {
  Slot(0) = Item(1, kWeapon, 1);
  Slot(1) = Item(2, kPotion, 0);  // free: never listed
  Slot(2) = Item(3, kPotion, 2);
  Slot(4) = Item(4, kPotion | kWeapon, 1);
  Slot(4).usable = 1;
  Slot(6) = Item(5, kPotion, 3);
  Slot(6).usable = 1;

  // Slot 4 has both the potion and weapon bits, so it passes either mask: weapon|armour matches
  // slots 0 and 4.
  EXPECT_EQ(Bag_CountByMask(*bag_, kPotion), 3);
  EXPECT_EQ(Bag_CountByMask(*bag_, kWeapon | kArmour), 2);
  // Of the three potion slots, only 4 and 6 have usable set.
  EXPECT_EQ(Bag_CountByMaskFlagged(*bag_, kPotion), 2);
  EXPECT_EQ(Bag_FindNthByMask(*bag_, kPotion, 0), 2);
  EXPECT_EQ(Bag_FindNthByMask(*bag_, kPotion, 1), 4);
  EXPECT_EQ(Bag_FindNthByMask(*bag_, kPotion, 2), 6);
  EXPECT_EQ(Bag_FindNthByMask(*bag_, kPotion, 3), -1);
  // A negative entry number finds nothing, just like one past the end.
  EXPECT_EQ(Bag_FindNthByMask(*bag_, kPotion, -1), -1);
  EXPECT_EQ(Bag_CountByMask(*bag_, kArmour), 0);
}

// A position-7 query lists the slots at position 6 (0 and 2), and slot 1, which is set to position
// 7 itself, is never listed.
TEST_F(BagTest, PositionSevenListsTheItemsOfPositionSix) {
  const std::int32_t slots[] = {6, 7, 6, 5};
  for (int i = 0; i < 4; ++i) {
    Slot(i) = Item(i, kArmour, 1);
    Slot(i).equipSlot = slots[i];
  }
  EXPECT_EQ(Bag_CountByMaskSlot(*bag_, kArmour, 6), 2);
  EXPECT_EQ(Bag_CountByMaskSlot(*bag_, kArmour, 7), 2);
  EXPECT_EQ(Bag_FindNthByMaskSlot(*bag_, kArmour, 7, 1), 2);
  EXPECT_EQ(Bag_FindNthByMaskSlot(*bag_, kArmour, 5, 0), 3);
  EXPECT_EQ(Bag_FindNthByMaskSlot(*bag_, kArmour, 5, 1), -1);
  EXPECT_EQ(Bag_CountByMaskSlot(*bag_, kWeapon, 6), 0);
}

struct UsersCase {
  std::int32_t code;
  std::int32_t id;
  std::int32_t userGroup;
  bool matches;
};

class UsersCodeTest : public testing::TestWithParam<UsersCase> {};

// The character's id and group are set from the case; the rest of the record stays zero.
TEST_P(UsersCodeTest, MatchesAsTheTableSays) {
  const UsersCase& c = GetParam();
  CharacterRecord character{};
  character.id = c.id;
  character.userGroup = c.userGroup;
  EXPECT_EQ(UsersCodeMatches(c.code, character), c.matches)
      << "code " << c.code << " id " << c.id << " group " << c.userGroup;
}

// Codes 1 to 9 index the id list in the comment below: code 4 reads its fifth entry, 7, so id 7
// matches and group plays no part.
INSTANTIATE_TEST_SUITE_P(
    Codes, UsersCodeTest,
    testing::Values(
        // code 0 names nobody, not even a record whose id is -1
        UsersCase{0, -1, 0, false}, UsersCase{0, 0, 0, false},
        // 1-9 by id through {-1, 1, 1, 2, 7, 11, 13, 14, 15, 16}
        UsersCase{1, 1, 0, true}, UsersCase{2, 1, 0, true}, UsersCase{3, 2, 0, true},
        UsersCase{3, 1, 0, false}, UsersCase{4, 7, 1, true}, UsersCase{5, 11, 0, true},
        UsersCase{6, 13, 0, true}, UsersCase{7, 14, 0, true}, UsersCase{8, 15, 0, true},
        UsersCase{9, 16, 0, true}, UsersCase{9, 9, 0, false},
        // 10 anyone, 11 group 1, 12 group 0
        UsersCase{10, 500, 3, true}, UsersCase{11, 5, 1, true}, UsersCase{11, 5, 0, false},
        UsersCase{12, 5, 0, true}, UsersCase{12, 5, 1, false},
        // anything else nobody
        UsersCase{13, 1, 0, false}, UsersCase{-1, -1, 0, false},
        UsersCase{std::numeric_limits<std::int32_t>::min(), 1, 1, false}));

// An item is usable when its type passes the mask, its equipSlot equals the position, and any one
// of its four user codes matches the character; unused codes are 0, which matches nobody.
TEST_F(BagTest, UsableListsHoldWhatTheCharacterMayEquipThere) {
  CharacterRecord groupOne{};
  groupOne.id = 30;
  groupOne.userGroup = 1;
  CharacterRecord groupZero = groupOne;
  groupZero.userGroup = 0;

  Slot(0) = Item(1, kArmour, 1);
  Slot(0).equipSlot = 2;
  Slot(0).allowedUsers[0] = 11;  // {11, 0, 0, 0}
  Slot(1) = Item(2, kArmour, 1);
  Slot(1).equipSlot = 2;
  Slot(1).allowedUsers[3] = 10;  // any of the four codes
  Slot(2) = Item(3, kArmour, 1);
  Slot(2).equipSlot = 3;
  Slot(2).allowedUsers[0] = 10;  // another position

  // Slot 0's code 11 admits group 1 only, so groupOne counts slots 0 and 1 and groupZero counts
  // only slot 1.
  EXPECT_EQ(Bag_CountUsable(*bag_, groupOne, kArmour, 2), 2);
  EXPECT_EQ(Bag_CountUsable(*bag_, groupZero, kArmour, 2), 1);
  EXPECT_EQ(Bag_FindNthUsable(*bag_, groupZero, kArmour, 2, 0), 1);
  // For groupOne, entry 0 is slot 0 and entry 1 is slot 1; there is no entry 2.
  EXPECT_EQ(Bag_FindNthUsable(*bag_, groupOne, kArmour, 2, 1), 1);
  EXPECT_EQ(Bag_FindNthUsable(*bag_, groupOne, kArmour, 2, 2), -1);
  EXPECT_EQ(Bag_CountUsable(*bag_, groupOne, kWeapon, 2), 0);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
