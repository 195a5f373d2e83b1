// The party menu's status, magic, equipment and items tabs: the operations
// behind them and a frame of each on the tests' menu bank.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim_widget.h"
#include "engine/button.h"
#include "engine/script_vars.h"
#include "engine/scroll_bar.h"
#include "game/party/bag.h"
#include "game/tables/game_tables.h"
#include "game/world/field_merchant.h"
#include "menus/menu_equip_tab.h"
#include "menus/menu_items_tab.h"
#include "menus/menu_magic_tab.h"
#include "menus/menu_member_panels.h"
#include "menus/menu_status_tab.h"
#include "menus/party_menu_test_support.h"
#include "support/text_recorder.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// These are rows of g_ToolFunctionTable that SetUp fills. Rows not set here keep whatever
// ResetGameTables leaves.
constexpr std::int32_t kCure = 3;  // effect rows
constexpr std::int32_t kHeal = 4;
// These are item type values given to bag items. An item of type 0 is one the items test expects
// to be unusable.
constexpr std::int32_t kPotion = 0x80000;
constexpr std::int32_t kWeapon = 0x10000;

// Starts from a zeroed row, so any field not passed stays 0.
ToolFunctionRecord Effect(std::int32_t kind, std::int32_t subtype, std::int32_t value = 0) {
  ToolFunctionRecord row{};
  row.kind = kind;
  row.subtype = subtype;
  row.value = value;
  return row;
}

class MemberTabsTest : public PartyMenuTest {
 protected:
  // Row kCure (kind 10, subtype 8) clears poison, and row kHeal (kind 11, subtype 13) heals 30, as
  // the 50-to-80 heals below show. Party member 0 starts hurt.
  void SetUp() override {
    PartyMenuTest::SetUp();
    ResetGameTables();
    g_ToolFunctionTable[kCure] = Effect(10, 8);
    g_ToolFunctionTable[kHeal] = Effect(11, 13, 30);
    Hurt(*game_->party[0]);
  }
  // The tables and the merchant are global, so they are reset before the base teardown to keep one
  // test's edits out of the next.
  void TearDown() override {
    ResetGameTables();
    FieldMerchant_Reset();
    PartyMenuTest::TearDown();
  }
  // Half HP and half MP at level 5. The heals of 30 and the costs of 8 below are traced from these
  // numbers.
  static void Hurt(CharacterRecord& member) {
    member.maxHp = 100;
    member.hp = 50;
    member.maxMp = 40;
    member.mp = 20;
    member.level = 5;
  }
  // Magic `number`: an ally magic of the pattern with the heal effect.
  static MagicRecord& Magic(std::int32_t number, std::int32_t pattern, std::int32_t cost) {
    MagicRecord& magic = g_MagicTable[static_cast<std::size_t>(number)];
    magic.side = 1;
    magic.targetPattern = pattern;
    magic.mpCost = cost;
    magic.effect = kHeal;
    magic.menuUsable = 1;
    magic.requiredLevel = 1;
    return magic;
  }
  // An effect or description of -1 means none, and any member may use the item.
  ItemRecord& Put(int slot, std::int32_t id, std::int32_t type, std::int32_t count) {
    ItemRecord& item = game_->bag[static_cast<std::size_t>(slot)];
    item.id = id;
    item.type = type;
    item.count = count;
    item.effect = -1;
    item.descTextId = -1;
    item.allowedUsers[0] = USERS_ANYONE;
    return item;
  }
  // Distinct ids with one unit each leave no free slot and nothing that another item could stack
  // onto.
  void FillBag() {
    for (int slot = 0; slot < BAG_SLOT_COUNT; ++slot) {
      Put(slot, 900, kPotion, 1).id = 900 + slot;
    }
  }
};

TEST_F(MemberTabsTest, EffectsOutOfBattleClearStatusesOrHealClamped) {
  struct Case {
    ToolFunctionRecord row;
    std::int32_t CharacterRecord::*cleared;
  };
  // Subtypes 8 to 12 of kind 10 each clear one status. Only subtype 11 also clears attackSealed.
  const Case cases[] = {
      {Effect(10, 8), &CharacterRecord::poisoned}, {Effect(10, 9), &CharacterRecord::confused},
      {Effect(10, 10), &CharacterRecord::unruly},  {Effect(10, 11), &CharacterRecord::escapeSealed},
      {Effect(10, 12), &CharacterRecord::stunned},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row.subtype);
    g_ToolFunctionTable[7] = c.row;
    CharacterRecord member{};
    member.*c.cleared = 3;
    member.attackSealed = member.magicSealed = member.itemSealed = 2;
    member.poisonTurns = 4;
    ApplyEffectToCharacter(game_, member, 7);
    EXPECT_EQ(member.*c.cleared, 0);
    EXPECT_EQ(member.attackSealed == 0, c.row.subtype == 11);
    EXPECT_EQ(member.poisonTurns, 4) << "turn counters stay";
  }
  CharacterRecord member{};
  Hurt(member);
  // Two heals of 30 from 50 would reach 110, so the result shows the clamp to 100.
  ApplyEffectToCharacter(game_, member, kHeal);
  ApplyEffectToCharacter(game_, member, kHeal);
  EXPECT_EQ(member.hp, 100) << "held to max HP";
  g_ToolFunctionTable[7] = Effect(11, 14, 30);
  member.hp = 10;
  member.poisoned = 1;
  // Row 7 now holds kind 11 with subtype 14, -1 and the capacity lie outside the table, and row 0
  // is as reset. None of them may change HP 10 or the poison.
  for (const std::int32_t effect : {7, -1, TOOL_FUNCTION_TABLE_CAPACITY, 0}) {
    ApplyEffectToCharacter(game_, member, effect);
  }
  EXPECT_EQ(member.hp, 10);
  EXPECT_EQ(member.poisoned, 1);
}

TEST_F(MemberTabsTest, LearnedNeedsATableMagicAndTheLevelUsableAlsoMenuAndMp) {
  CharacterRecord& m = *game_->party[0];
  std::fill(std::begin(m.magics), std::end(m.magics), -1);
  Magic(1, 1, 5);
  Magic(2, 1, 5).requiredLevel = 6;
  Magic(3, 1, 25);
  Magic(4, 1, 5).menuUsable = 0;
  m.magics[0] = 1;
  m.magics[1] = 2;
  m.magics[2] = 3;
  m.magics[3] = 4;
  // Entry 4 points one past the table and entry 5 is negative, so LearnedMagic must give null for
  // both and for index 22.
  m.magics[4] = MAGIC_TABLE_CAPACITY;
  m.magics[5] = -2;
  EXPECT_NE(LearnedMagic(m, 0), nullptr);
  EXPECT_EQ(LearnedMagic(m, 1), nullptr) << "above the member's level";
  EXPECT_EQ(LearnedMagic(m, 4), nullptr) << "outside the table";
  EXPECT_EQ(LearnedMagic(m, 5), nullptr);
  EXPECT_EQ(LearnedMagic(m, 22), nullptr);
  EXPECT_TRUE(IsMenuUsableMagic(m, *LearnedMagic(m, 0)));
  EXPECT_FALSE(IsMenuUsableMagic(m, *LearnedMagic(m, 2))) << "costs more than the MP";
  EXPECT_FALSE(IsMenuUsableMagic(m, *LearnedMagic(m, 3)));
  // Casting entries that are not learned must still clear a pending target choice and charge no
  // MP.
  g_PendingMenuMagic = 9;
  CastMenuMagic(game_, m, 4);
  CastMenuMagic(game_, m, 5);
  EXPECT_EQ(g_PendingMenuMagic, -1);
  EXPECT_EQ(m.mp, 20);
}

TEST_F(MemberTabsTest, APartyMagicChargesOnceAndHealsEveryone) {
  CharacterRecord& caster = *game_->party[0];
  Hurt(AddMember(3, 3));
  // Pattern 4 costs 8 once: the caster goes from 20 to 12 MP while both the caster and member 3
  // heal from 50 to 80.
  Magic(6, 4, 8);
  caster.magics[0] = 6;
  CastMenuMagic(game_, caster, 0);
  EXPECT_EQ(caster.mp, 12);
  EXPECT_EQ(caster.hp, 80);
  EXPECT_EQ(game_->party[3]->hp, 80);
  Magic(6, 4, 8).side = 2;
  CastMenuMagic(game_, caster, 0);
  EXPECT_EQ(caster.mp, 12) << "an enemy magic does nothing";
}

TEST_F(MemberTabsTest, AOneTargetMagicWaitsForAMemberButton) {
  Hurt(AddMember(1, 1));
  OpenMenu();
  ClickTab(MENU_TAB_MAGIC);
  CharacterRecord& caster = *game_->party[0];
  Magic(6, 1, 8);
  caster.magics[0] = 6;
  // The caster is party slot 0. With pattern 1, the cast only records magic 6 as pending.
  g_PendingMenuMagicCaster = 0;
  CastMenuMagic(game_, caster, 0);
  EXPECT_EQ(g_PendingMenuMagic, 6);
  EXPECT_EQ(caster.mp, 20) << "paid when the target is chosen";

  // Member button 1 sits at x 70. The frames that follow give the click time to finish and stop as
  // soon as the pending magic clears.
  PointAt(10 + 60 * 1, 560);
  Frame(MB_LEFT_CLICK);
  for (int frame = 0; frame < 8 && g_PendingMenuMagic >= 0; ++frame) {
    Frame(0);
  }
  // Only member 1 heals and the caster pays 8, and the menu then shows member 1.
  EXPECT_EQ(g_PendingMenuMagic, -1);
  EXPECT_EQ(caster.mp, 12);
  EXPECT_EQ(game_->party[1]->hp, 80);
  EXPECT_EQ(caster.hp, 50);
  EXPECT_EQ(game_->menuMember, 1);

  CastMenuMagic(game_, caster, 0);
  ClickTab(MENU_TAB_STATUS);
  EXPECT_EQ(g_PendingMenuMagic, -1);
  EXPECT_EQ(caster.mp, 12) << "a tab switch drops it unpaid";
}

TEST_F(MemberTabsTest, TheMagicTabSelectsTheFirstLearnedOrNone) {
  OpenMenu();
  CharacterRecord& m = *game_->party[0];
  std::fill(std::begin(m.magics), std::end(m.magics), -1);
  ClickTab(MENU_TAB_MAGIC);
  EXPECT_EQ(g_SelectedMagic, -1);
  Magic(6, 1, 8);
  // The selection becomes the entry index 3, not the magic number 6, and it is picked on the next
  // frame.
  m.magics[3] = 6;
  Frame(0);
  EXPECT_EQ(g_SelectedMagic, 3);
}

TEST_F(MemberTabsTest, TheCostLineKeepsItsEndWhenShorterThanTheColourCode) {
  Magic(6, 1, 8);
  game_->party[0]->titleIndex = 2;
  texts_.Set(462, "MP");
  texts_.Set(463, "ABCDEFGHIJK cost");
  OpenMenu();
  // Title 2 uses text 462 and title 3 uses text 463. The 16-character text 463 loses its first 11
  // characters, the length of the colour code, leaving " cost", while the 2-character "MP" is kept
  // whole.
  EXPECT_EQ(MagicCostLine(game_, *game_->party[0], g_MagicTable[6]), "-c200200200MP 8");
  game_->party[0]->titleIndex = 3;
  EXPECT_EQ(MagicCostLine(game_, *game_->party[0], g_MagicTable[6]), "-c200200200 cost 8");
}

TEST_F(MemberTabsTest, StatsPanelLinesBothPasses) {
  texts_.Set(7700, "Ann");
  texts_.Set(7701, "Lee");
  OpenMenu();
  CharacterRecord m{};
  m.namePart1TextId = 7700;
  m.namePart2TextId = 7701;
  m.level = 3;
  m.experience = 40;
  m.nextLevelExp = 90;
  m.hp = 7;
  m.maxHp = 120;
  m.mp = 5;
  m.maxMp = 30;
  m.baseAttack = 10;
  m.attack = 14;
  m.baseDefence = 9;
  m.defence = 11;
  m.baseMagic = 8;
  m.magic = 8;
  m.baseSkill = 6;
  m.skill = 7;
  m.baseSpeed = 5;
  m.speed = 6;
  m.baseAgility = 4;
  m.agility = 5;
  // The plain pass draws everything in black. HP and MP values are padded to widths of four and
  // six.
  EXPECT_EQ(StatsPanelText(game_, m, false),
            "-c000000000AnnLee\n-c0000000003\n40\n90\n   7   120\n   5    30\n10 14\n9 11\n8 8\n"
            "6 7\n5 6\n4 5");
  // The highlighted pass colours the name, shows the level in red, and shows each stat line's base
  // value in red and current value in blue. The experience, HP and MP lines keep their plain form.
  EXPECT_EQ(StatsPanelText(game_, m, true),
            "-c111128255AnnLee\n-c2550000003\n40\n90\n   7   120\n   5    30\n"
            "-c25500000010-c000000255 14\n-c2550000009-c000000255 11\n"
            "-c2550000008-c000000255 8\n-c2550000006-c000000255 7\n"
            "-c2550000005-c000000255 6\n-c2550000004-c000000255 5");
}

TEST_F(MemberTabsTest, EquippingReturnsTheOldItemAndAFullBagKeepsItOn) {
  CharacterRecord& m = *game_->party[0];
  Put(0, 11, kWeapon, 2).attackBonus = 4;
  Put(1, 12, kWeapon, 1).attackBonus = 9;
  // Bag slot 0 holds two of id 11, so one unit moves onto equipment slot 1 and one stays in the
  // bag.
  ASSERT_TRUE(EquipFromBag(game_, m, 1, 0));
  EXPECT_EQ(m.equipment[1].id, 11);
  EXPECT_EQ(m.equipment[1].count, 1);
  EXPECT_EQ(game_->bag[0].count, 1);
  ASSERT_TRUE(EquipFromBag(game_, m, 1, 1));
  EXPECT_EQ(m.equipment[1].id, 12);
  EXPECT_EQ(game_->bag[0].count, 2) << "the old one joins its slot";
  EXPECT_EQ(game_->bag[1].count, 0) << "the last unit empties its slot";

  // With every bag slot full, taking off has nowhere to put the item and equipping from slot 5
  // cannot give the old one back. Both fail and nothing moves.
  FillBag();
  EXPECT_FALSE(TakeOffEquipment(game_, m, 1));
  EXPECT_FALSE(EquipFromBag(game_, m, 1, 5));
  EXPECT_EQ(m.equipment[1].id, 12);
  EXPECT_EQ(m.equipment[1].count, 1);
  EXPECT_EQ(game_->bag[5].count, 1);
}

TEST_F(MemberTabsTest, TheEquipmentTabListsSlotSixItemsForSlotSevenAndRaisesTheStats) {
  OpenMenu();
  CharacterRecord& m = *game_->party[0];
  m.baseAttack = 10;
  // Both items have equipSlot 6 and are listed while listRow 6 is active, and the chosen one ends
  // up in equipment[7].
  Put(0, 11, kWeapon, 1).equipSlot = 6;
  game_->bag[0].attackBonus = 5;
  Put(1, 12, kWeapon, 3).equipSlot = 6;
  ClickTab(MENU_TAB_EQUIPMENT);
  game_->itemHeld = 1;
  game_->listRow = 6;
  game_->mouseX = 500;
  game_->mouseY = 310;  // candidate row 0
  game_->inputBits = MB_LEFT_CLICK;
  UpdateEquipTab(game_);
  EXPECT_EQ(m.equipment[7].id, 11);
  EXPECT_EQ(m.attack, 15) << "worked out before the panel is drawn";
  EXPECT_EQ(game_->itemHeld, 1) << "choosing goes on after an equip";

  // Bag slot 0 is empty now, so id 12 is the only candidate left.
  game_->mouseY = 310 + 26;  // row 1 while only one candidate is left
  UpdateEquipTab(game_);
  EXPECT_EQ(game_->pickCounter, 0) << "pulled back to the last candidate";
  EXPECT_EQ(m.equipment[7].id, 11) << "and no equip in that frame";
  game_->mouseY = 310;
  UpdateEquipTab(game_);
  EXPECT_EQ(m.equipment[7].id, 12);
  EXPECT_EQ(game_->bag[0].count, 1) << "the old one back in the bag";

  // A right click on row 6 (y 519) takes the item off, ends choosing and brings attack back to the
  // base of 10.
  game_->inputBits = MB_RIGHT_CLICK;
  game_->mouseX = 300;
  game_->mouseY = 345 + 29 * 6;  // row 6
  UpdateEquipTab(game_);
  game_->inputBits = 0;
  EXPECT_EQ(m.equipment[7].count, 0) << "taken off";
  EXPECT_EQ(game_->itemHeld, 0);
  EXPECT_EQ(m.attack, 10);
}

// A left click starts choosing for the equipment row r only strictly inside
// 298 < x < 424 and 344 + 29r < y < 370 + 29r: on the inner points, not the
// outer ones.
TEST_F(MemberTabsTest, AnEquipmentRowIsHitStrictlyInsideItsBox) {
  struct Case {
    std::int32_t x;
    std::int32_t y;
    std::int32_t row;  // -1 none
  };
  // These are the x edges at y 357, inside row 0's height. The loop adds y edges at x 361 for rows
  // 0 and 6.
  std::vector<Case> cases = {{298, 357, -1}, {299, 357, 0}, {423, 357, 0}, {424, 357, -1}};
  for (const std::int32_t r : {0, 6}) {
    const std::int32_t down = 29 * r;
    cases.insert(
        cases.end(),
        {{361, 344 + down, -1}, {361, 345 + down, r}, {361, 369 + down, r}, {361, 370 + down, -1}});
  }
  OpenMenu();
  ClickTab(MENU_TAB_EQUIPMENT);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    game_->itemHeld = 0;
    // Each point starts with no choosing under way, so a hit shows as itemHeld 1 with listRow set
    // to that row.
    game_->listRow = -1;
    game_->mouseX = c.x;
    game_->mouseY = c.y;
    game_->inputBits = MB_LEFT_CLICK;
    UpdateEquipTab(game_);
    game_->inputBits = 0;
    EXPECT_EQ(game_->itemHeld, c.row >= 0 ? 1 : 0);
    EXPECT_EQ(game_->listRow, c.row);
  }
}

TEST_F(MemberTabsTest, EquippingTheLastCandidateScrolledToTheEndKeepsTheCursorOnTheList) {
  // This test needs the bag list's scroll bar, so the bank is written with one.
  WriteMenuBank([](datakit::ScriptWriter& s) { NewScrollBar(s, MENU_BAG_BAR, 680); });
  EnterAndOpen();
  // These are eleven candidates for equipment slot 1, each described by text 7800 plus its bag
  // slot.
  for (int slot = 0; slot < 11; ++slot) {
    ItemRecord& item = Put(slot, 30 + slot, kWeapon, 1);
    item.equipSlot = 1;
    item.descTextId = 7800 + slot;
  }
  ClickTab(MENU_TAB_EQUIPMENT);
  game_->itemHeld = 1;
  game_->listRow = 0;
  ScrollBar& bar = *game_->scrollBars[MENU_BAG_BAR];
  // At position 2, on-screen row 8 is candidate 10, the last one: bag slot 10 with id 40.
  ScrollBar_SetRange(bar, 2);
  ScrollBar_SetPosV(bar, 2);
  TextRecorder text;
  game_->mouseX = 500;
  game_->mouseY = 301 + 26 * 8 + 5;  // candidate row 8: the last of eleven
  game_->inputBits = MB_LEFT_CLICK;
  UpdateEquipTab(game_);
  game_->inputBits = 0;
  ASSERT_EQ(game_->party[0]->equipment[1].id, 40);
  EXPECT_EQ(game_->bag[10].count, 0);

  // Ten candidates remain, so the next update pulls the bar back to position 1 and keeps the pick
  // on row 8, which is now bag slot 9 with text 7809.
  text.Clear();
  UpdateEquipTab(game_);
  EXPECT_EQ(bar.position, 1);
  EXPECT_EQ(game_->pickCounter, 8);
  EXPECT_EQ(text.At(562, 120).textId, 7809) << "the last candidate left is shown";
}

TEST_F(MemberTabsTest, ItemsHealTheMemberOrTheWholePartyAndCuresAlwaysCount) {
  Hurt(AddMember(2, 2));
  // Target kind 3 heals every member and target kind 1 the current one. Type 0 cannot be used, and
  // target kind 5 is refused.
  Put(0, 20, kPotion, 2).hpRestore = 10;
  game_->bag[0].targetKind = 3;
  Put(1, 21, kPotion, 1).effect = kCure;
  game_->bag[1].targetKind = 1;
  Put(2, 22, 0, 1).hpRestore = 10;
  game_->bag[2].targetKind = 1;
  EXPECT_TRUE(UseInventoryItem(game_, 0));
  EXPECT_EQ(game_->party[0]->hp, 60);
  EXPECT_EQ(game_->party[2]->hp, 60);
  EXPECT_TRUE(UseInventoryItem(game_, 1)) << "a cure on a healthy member is used up";
  EXPECT_FALSE(UseInventoryItem(game_, 2)) << "type 0";
  game_->bag[0].targetKind = 5;
  EXPECT_FALSE(UseInventoryItem(game_, 0));
}

TEST_F(MemberTabsTest, TheItemsTabUsesOneOnAClickButNeverAnItemWithoutEffect) {
  OpenMenu();
  Put(0, 20, kPotion, 2).hpRestore = 10;
  game_->bag[0].targetKind = 1;
  ClickTab(MENU_TAB_ITEMS);
  // This point is over the bag list's first row. Effect -1 blocks use even though hpRestore is
  // set.
  game_->mouseX = 490;
  game_->mouseY = 325;
  game_->inputBits = MB_LEFT_CLICK;
  UpdateItemsTab(game_);
  EXPECT_EQ(game_->party[0]->hp, 50) << "effect -1";
  EXPECT_EQ(game_->bag[0].count, 2);
  game_->bag[0].effect = kHeal;
  UpdateItemsTab(game_);
  game_->inputBits = 0;
  // The expected 60 is 50 plus the item's hpRestore of 10, not the heal row's 30, and one unit is
  // spent.
  EXPECT_EQ(game_->party[0]->hp, 60);
  EXPECT_EQ(game_->bag[0].count, 1);
}

TEST_F(MemberTabsTest, TheFilterLaterInOrderWinsAndNoneTakesAll) {
  OpenMenu();
  // With every filter off, the mask is -1, which takes all items.
  for (std::int32_t f = 0; f < 4; ++f) {
    game_->toggles[MENU_ITEM_FILTER_TOGGLE + f]->selected = 0;
  }
  EXPECT_EQ(ItemsTabMask(game_), -1);
  // With filters 0 and 2 both on, the mask returned is filter 2's.
  game_->toggles[MENU_ITEM_FILTER_TOGGLE + 0]->selected = 1;
  game_->toggles[MENU_ITEM_FILTER_TOGGLE + 2]->selected = 1;
  EXPECT_EQ(ItemsTabMask(game_), 0x100000);
}

TEST_F(MemberTabsTest, TheMerchantSkillClosesTheMenuInTheSameFrame) {
  CharacterRecord& m = *game_->party[0];
  // Skill 3 is the merchant. It opens the shop, sets the trade script variable and releases the
  // close button in the same call.
  m.specialSkill = 3;
  m.skillTier = 0;
  OpenMenu();
  game_->buttons[MENU_CRAFT_BUTTON]->state = BTN_IDLE;
  RunCraftAction(game_, m);
  EXPECT_EQ(g_MerchantShop, 1);
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_MERCHANT_TRADE], 1);
  EXPECT_EQ(game_->buttons[MENU_CLOSE_BUTTON]->state, BTN_RELEASED);

  g_MerchantShop = 0;
  // Skill 7 has no craft action, so it opens nothing and releases nothing.
  m.specialSkill = 7;
  game_->buttons[MENU_CLOSE_BUTTON]->state = BTN_IDLE;
  RunCraftAction(game_, m);
  EXPECT_EQ(g_MerchantShop, 0) << "no craft action";
  EXPECT_EQ(game_->buttons[MENU_CLOSE_BUTTON]->state, BTN_IDLE);
  EXPECT_EQ(game_->state, GS_PARTY_MENU);
}

TEST_F(MemberTabsTest, ACraftSkillEntersItsScreenWhichRunsOnTheMenu) {
  CharacterRecord& m = *game_->party[0];
  m.specialSkill = 1;
  WriteMenuBank([](datakit::ScriptWriter& s) {  // the crafting screens' leave button
    s.Op(EV_NEW_BUTTON, {kMenuWidgetPicture, 700, 350, 3, 4, 14, -1, -1});
  });
  EnterAndOpen();
  // A held item and a filled craft slot are set beforehand to show that entering the screen clears
  // both.
  game_->itemHeld = 1;
  game_->craftMaterials[2] = 7;
  RunCraftAction(game_, m);
  EXPECT_EQ(game_->state, GS_CRAFT_B);
  ASSERT_NE(game_->anims[13], nullptr);
  EXPECT_EQ(game_->anims[13]->ticksPerFrame, 2);
  EXPECT_EQ(game_->craftMaterials[2], -1);
  EXPECT_EQ(game_->itemHeld, 0);
  EXPECT_EQ(game_->buttons[9] != nullptr, false) << "the test bank makes no slot buttons";
  // Running a frame on screen B must present exactly one frame and stay on B.
  const std::uint64_t presented = plat::headless::LastPresentedFrame().count;
  Frame(0);
  EXPECT_EQ(game_->state, GS_CRAFT_B);
  EXPECT_EQ(plat::headless::LastPresentedFrame().count, presented + 1);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
