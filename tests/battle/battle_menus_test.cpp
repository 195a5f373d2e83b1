// The item and magic menus: target kinds from items and magics, the paging
// quirk of the item categories, inclusive hover boxes, the special row and
// the summon list, and lists built from hostile texts.
#include "battle/battle_action_kind.h"
#include "battle/battle_actions.h"
#include "battle/battle_commands_test_support.h"
#include "battle/battle_item_menu.h"
#include "battle/battle_magic_menu.h"
#include "battle/battle_menu_lines.h"
#include "battle/battle_target_modes.h"
#include "game/spine/game.h"
#include "support/text_recorder.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// These are the type values the item pages filter on: category 0 lists kBattleItem items and
// category 1 lists kOtherItem ones, as the paging test shows.
constexpr std::int32_t kBattleItem = 0x4000000;
constexpr std::int32_t kOtherItem = 0x80000;

// SetUp leaves first_ selected with the ring and command menu open and one living monster. The
// menu clicks below start from that state.
class BattleMenuTest : public CommandsTest {
 protected:
  void SetUp() override {
    CommandsTest::SetUp();
    EnterWithWidgets();
    g_LivingMonsters = 1;
    Select(first_);
    game_->ringOpen = 1;
    game_->commandMenuOpen = 1;
  }
  // Overwrites the slot with a fresh record: id 100 + slot, with no name text and no effect (both
  // -1), so each test sets only the fields it checks.
  ItemRecord& PutItem(int slot, std::int32_t type, std::int32_t count = 1,
                      std::int32_t usable = 1) {
    ItemRecord& item = game_->bag[static_cast<std::size_t>(slot)];
    item = ItemRecord{};
    item.id = 100 + slot;
    item.type = type;
    item.count = count;
    item.usable = usable;
    item.nameTextId = -1;
    item.effect = -1;
    return item;
  }
  // battleMenuMode 0 is the item menu, and exactly one of the three category toggles is left
  // selected.
  void OpenItemMenu(int category) {
    game_->battleMenuMode = 0;
    for (int i = 0; i < 3; ++i) {
      game_->toggles[i]->selected = i == category ? 1 : 0;
    }
  }
  // The defaults, side 2 with pattern 1, give BA_MAGIC_SINGLE, as the side-and-pattern cases show.
  MagicRecord& SetMagic(std::int32_t number, std::int32_t cost, std::int32_t level = 1) {
    MagicRecord& magic = g_MagicTable[static_cast<std::size_t>(number)];
    magic.mpCost = cost;
    magic.requiredLevel = level;
    magic.side = 2;
    magic.targetPattern = 1;
    magic.nameTextId = -1;
    magic.captionTextId = -1;
    return magic;
  }
  void OpenMagicMenu() {
    game_->battleMenuMode = 1;
    game_->battleMenuSel = -1;
    g_BattleMenuPage = 0;
  }
  // A left click on row `row` of the page at the list's origin.
  void ClickRow(int row, std::int32_t rowHeight) {
    // The +10 and +5 put the pointer inside the row. Item rows are 24 pixels high and magic rows
    // 22.
    Frame(BATTLE_LIST_X + 10, BATTLE_LIST_Y + rowHeight * row + 5, MB_LEFT_CLICK);
  }
  std::size_t BoxCount() const { return plat::headless::MessageBoxes().size(); }
};

// Scope 1 is the own side and 2 the other. Target kinds 1 to 4 are single, row, column and all,
// and kind 0 defers on the own side. Row and column kinds choose plain or ALT by the effect's
// targetVariant. Pairs the table does not cover leave the kind at 99 and show no message box.
TEST_F(BattleMenuTest, ItemKindsFollowScopeTargetKindAndTheEffectsVariant) {
  const std::size_t boxes = BoxCount();
  g_ToolFunctionTable[5].targetVariant = 1;
  g_ToolFunctionTable[6].targetVariant = 2;
  struct Case {
    std::int32_t scope, targetKind, effect, kind;
  };
  const Case cases[] = {
      {1, 0, 5, BA_ITEM_ALLY_DEFERRED},
      {1, 1, 5, BA_ITEM_ALLY},
      {1, 2, 5, BA_ITEM_ALLY_ROW},
      {1, 2, 6, BA_ITEM_ALLY_ROW_ALT},
      {1, 3, 5, BA_ITEM_ALLY_COLUMN},
      {1, 3, -1, BA_ITEM_ALLY_COLUMN_ALT},
      {1, 4, 6, BA_ITEM_ALL_ALLIES},
      {2, 1, 5, BA_ITEM_SINGLE},
      {2, 2, 5, BA_ITEM_ROW},
      {2, 2, 200, BA_ITEM_ROW_ALT},
      {2, 3, 5, BA_ITEM_COLUMN},
      {2, 3, 100000, BA_ITEM_COLUMN_ALT},
      {2, 4, 5, BA_ITEM_ALL},
      {2, 0, 5, 99},  // not in the table: kept
      {1, 7, 5, 99},
  };
  for (const Case& c : cases) {
    ItemRecord& item = PutItem(7, kBattleItem);
    item.scope = c.scope;
    item.targetKind = c.targetKind;
    item.effect = c.effect;
    g_BattleActionKind = 99;
    SetItemTargetMode(game_, 7);
    EXPECT_EQ(g_BattleActionKind, c.kind) << c.scope << " " << c.targetKind << " " << c.effect;
    EXPECT_EQ(g_BattleItemSlot, 7);
  }
  EXPECT_EQ(BoxCount(), boxes);
  // Scopes 0, 3 and -1 show BATTLE_BAD_TARGET_TEXT with an empty caption and leave the pending
  // kind as it was.
  for (std::int32_t scope : {0, 3, -1}) {
    PutItem(7, kBattleItem).scope = scope;
    g_BattleActionKind = BA_MAGIC_ROW;
    SetItemTargetMode(game_, 7);
    EXPECT_EQ(g_BattleActionKind, BA_MAGIC_ROW);
    ASSERT_FALSE(plat::headless::MessageBoxes().empty());
    EXPECT_EQ(plat::headless::MessageBoxes().back().text, BATTLE_BAD_TARGET_TEXT);
    EXPECT_EQ(plat::headless::MessageBoxes().back().caption, "");
  }
}

// On the other side the variant chooses: row is plain with variant 1 and ALT with 0, column is
// plain with 1 and ALT with 5. Own-side rows and columns give no kind and no box. Side 3 gives no
// kind but exactly one message box.
TEST_F(BattleMenuTest, MagicKindsFollowSideAndPattern) {
  const std::size_t boxes = BoxCount();
  struct Case {
    std::int32_t side, pattern, variant, kind;
  };
  const Case cases[] = {
      {1, 1, 0, BA_MAGIC_ALLY},
      {1, 4, 1, BA_MAGIC_ALL_ALLIES},
      {2, 1, 0, BA_MAGIC_SINGLE},
      {2, 2, 1, BA_MAGIC_ROW},
      {2, 2, 0, BA_MAGIC_ROW_ALT},
      {2, 3, 1, BA_MAGIC_COLUMN},
      {2, 3, 5, BA_MAGIC_COLUMN_ALT},
      {2, 4, 0, BA_MAGIC_ALL},
      {1, 2, 1, 99},
      {1, 3, 1, 99},
  };
  for (const Case& c : cases) {
    MagicRecord& magic = SetMagic(12, 0);
    magic.side = c.side;
    magic.targetPattern = c.pattern;
    magic.patternVariant = c.variant;
    g_BattleActionKind = 99;
    SetMagicTargetMode(game_, 12);
    EXPECT_EQ(g_BattleActionKind, c.kind) << c.side << " " << c.pattern << " " << c.variant;
    EXPECT_EQ(g_BattleEffect, 12);
  }
  EXPECT_EQ(BoxCount(), boxes);
  SetMagic(12, 0).side = 3;
  SetMagicTargetMode(game_, 12);
  EXPECT_EQ(g_BattleActionKind, 99);
  EXPECT_EQ(BoxCount(), boxes + 1);
}

// Six items fill a page, so 13 battle items make pages 0 to 2, and four forward clicks stop at
// page 2. Category 1 lists only slots 20 and 21 on one page, and its page is pulled back to 0
// every frame.
TEST_F(BattleMenuTest, BattleItemsStopPagingForwardOnlyOthersAreHeldToTheLastPage) {
  for (int i = 0; i < 13; ++i) {
    PutItem(i, kBattleItem);  // three pages
  }
  PutItem(20, kOtherItem);
  PutItem(21, kOtherItem);
  PutItem(22, kOtherItem, 1, 0);  // not usable: not listed
  PutItem(23, kOtherItem, 0);     // none left: not listed
  OpenItemMenu(0);
  const Button& forward = *game_->buttons[5];
  // Button 5 is the forward button. Button 4 is moved clear of it so each click lands on button 5
  // only.
  Button_Move(*game_->buttons[5], 600, 500);
  Button_Move(*game_->buttons[4], 500, 500);
  const auto clickForward = [&] {
    Frame(forward.left + 5, forward.top + 5, MB_LEFT_CLICK);
    // Waiting out the press frames lets each press finish before the next click.
    Frames(BUTTON_PRESS_FRAMES, 0, 0);
  };
  for (int i = 0; i < 4; ++i) {
    clickForward();
  }
  EXPECT_EQ(g_BattleMenuLastPage, 2);
  EXPECT_EQ(g_BattleMenuPage, 2);  // stops at the last page

  OpenItemMenu(1);
  Frame();
  EXPECT_EQ(g_BattleMenuLastPage, 0);
  EXPECT_EQ(g_BattleMenuPage, 0);  // held every frame

  // Battle items with fewer pages than the page shown: an empty list until
  // the page is moved back.
  for (int i = 6; i < 13; ++i) {
    game_->bag[static_cast<std::size_t>(i)].count = 0;
  }
  // Six battle items remain, fitting one page, yet the frame keeps page 2. The list shows nothing
  // and nothing is hovered until the page goes back to 0, where the pointer's row 0 returns slot
  // 0.
  g_BattleMenuPage = 2;
  OpenItemMenu(0);
  Frame(BATTLE_LIST_X + 10, BATTLE_LIST_Y + 5);
  EXPECT_EQ(g_BattleMenuPage, 2);
  EXPECT_EQ(DrawBagItemPage(game_, kBattleItem), -1);
  g_BattleMenuPage = 0;
  EXPECT_EQ(DrawBagItemPage(game_, kBattleItem), 0);
}

// Slots 3 and 9 fill rows 0 and 1. Row 0's box covers x 295 to 440 and y 235 to 255, edges
// included. Rows step by 24, so row 1 starts at y 259, and y 256 to 258 hover nothing.
TEST_F(BattleMenuTest, HoverBoxesIncludeTheirEdges) {
  PutItem(3, kBattleItem);
  PutItem(9, kBattleItem);
  struct Case {
    std::int32_t x, y, hovered;
  };
  for (const Case& c :
       {Case{295, 235, 3}, Case{440, 255, 3}, Case{441, 240, -1}, Case{294, 240, -1},
        Case{300, 256, -1}, Case{300, 259, 9}, Case{300, 234, -1}}) {
    g_BattlePointerX = c.x;
    g_BattlePointerY = c.y;
    EXPECT_EQ(DrawBagItemPage(game_, kBattleItem), c.hovered) << c.x << " " << c.y;
  }
}

// Row 0 lists slot 4, the only item. Scope 2 with target kind 1 gives BA_ITEM_SINGLE. Choosing it
// closes both menus and moves button 0 to RING_HIDDEN_POS.
TEST_F(BattleMenuTest, ClickingAnItemStartsTargetingWithItsKind) {
  ItemRecord& item = PutItem(4, kBattleItem);
  item.scope = 2;
  item.targetKind = 1;
  OpenItemMenu(0);
  ClickRow(0, 24);
  EXPECT_EQ(first_->state, AS_TARGETING);
  EXPECT_EQ(g_BattleActionKind, BA_ITEM_SINGLE);
  EXPECT_EQ(g_BattleItemSlot, 4);
  EXPECT_EQ(game_->ringOpen, 0);
  EXPECT_EQ(game_->commandMenuOpen, 0);
  EXPECT_EQ(game_->buttons[0]->left, RING_HIDDEN_POS);
}

// The list shows the special row first, then each usable magic in slot order. Magic 30 needs level
// 99, and slot 3's 1000 lies outside the table, so 7 magics plus the special row make 8 entries.
// At six per page, the last page is 1.
TEST_F(BattleMenuTest, SevenMagicsAndTheSpecialRowFillTwoPages) {
  CharacterRecord& member = *first_->record;
  for (std::int32_t& magic : member.magics) {
    magic = -1;
  }
  for (int i = 0; i < 7; ++i) {
    member.magics[2 * i] = 10 + i;
    SetMagic(10 + i, 5);
  }
  member.magics[1] = 30;
  SetMagic(30, 1, 99);      // above the member's level: not usable
  member.magics[3] = 1000;  // outside the table: an empty slot
  member.specialSkill = 5;
  SetMagic(412, 20);
  EXPECT_EQ(CountBattleMagicEntries(member), 8);
  OpenMagicMenu();
  Frame();
  EXPECT_EQ(g_BattleMenuLastPage, 1);
  g_BattlePointerX = BATTLE_LIST_X + 10;
  struct Case {
    std::int32_t page, row, hovered;
  };
  // The hover value is the slot plus 1, with 0 for the special row. Page 0 row 5 is slot 8 (value
  // 9), page 1 rows 0 and 1 are slots 10 and 12 (11 and 13), and page 1 row 2 is empty. With the
  // first flag false, nothing is reported.
  for (const Case& c : {Case{0, 0, 0}, Case{0, 1, 1}, Case{0, 5, 9}, Case{1, 0, 11}, Case{1, 1, 13},
                        Case{1, 2, -1}}) {
    g_BattleMenuPage = c.page;
    g_BattlePointerY = BATTLE_LIST_Y + 22 * c.row + 5;
    EXPECT_EQ(DrawBattleMagicList(game_, true, true), c.hovered) << c.page << " " << c.row;
    EXPECT_EQ(DrawBattleMagicList(game_, false, true), -1);
  }
  g_BattleMenuPage = 1;
  member.mp = 5;
  // Magic 16 costs 5 and the member has exactly 5 MP, which is enough to start targeting.
  ClickRow(1, 22);  // slot 12, magic 16
  EXPECT_EQ(first_->state, AS_TARGETING);
  EXPECT_EQ(g_BattleActionKind, BA_MAGIC_SINGLE);
  EXPECT_EQ(g_BattleEffect, 16);
}

// Magics 46, 422 and 412 each cost 10, so 9 MP fails and 10 MP is enough. Special skill 5 gives
// BA_SPECIAL_SKILL and skill 4 its ALT kind. Skill 2 with enough MP opens the summon list
// (battleMenuSel 0) without setting a kind or targeting.
TEST_F(BattleMenuTest, TheSpecialRowNeedsItsMagicsMpAndSkillTwoOpensTheSummons) {
  CharacterRecord& member = *first_->record;
  for (std::int32_t& magic : member.magics) {
    magic = -1;
  }
  SetMagic(46, 10);
  SetMagic(422, 10);
  SetMagic(412, 10);
  struct Case {
    std::int32_t skill, mp, kind, sel;
    std::int32_t state;
  };
  for (const Case& c :
       {Case{5, 9, 99, -1, AS_READY}, Case{5, 10, BA_SPECIAL_SKILL, -1, AS_TARGETING},
        Case{4, 10, BA_SPECIAL_SKILL_ALT, -1, AS_TARGETING}, Case{2, 9, 99, -1, AS_READY},
        Case{2, 10, 99, 0, AS_READY}}) {
    Select(first_);
    game_->commandMenuOpen = 1;
    member.specialSkill = c.skill;
    member.mp = c.mp;
    g_BattleActionKind = 99;
    OpenMagicMenu();
    ClickRow(0, 22);
    EXPECT_EQ(g_BattleActionKind, c.kind) << c.skill << " " << c.mp;
    EXPECT_EQ(game_->battleMenuSel, c.sel) << c.skill << " " << c.mp;
    EXPECT_EQ(first_->state, c.state) << c.skill << " " << c.mp;
  }
  // The summon list: its own page, items of the summon bit, usable or not.
  PutItem(2, SUMMON_ITEM_MASK, 1, 0);
  // Only slot 2 carries the summon bit, so it is listed though unusable, and slot 5 is not. An
  // idle frame keeps the list. A click on its first row at y 310 (rows drawn from y 306) sets
  // BA_SUMMON with bag slot 2 as the effect.
  PutItem(5, kBattleItem);
  Frame(0, 0);
  EXPECT_EQ(game_->battleMenuSel, 0);
  Frame(470, 310, MB_LEFT_CLICK);
  EXPECT_EQ(g_BattleActionKind, BA_SUMMON);
  EXPECT_EQ(g_BattleEffect, 2);
  EXPECT_EQ(first_->state, AS_TARGETING);
}

// A magic or an item that the tables give no kind leaves the member in the
// menu. Targeting would launch the kind pending from the last command: a
// summon from the bag slot numbered by the magic, the last item on an ally.
TEST_F(BattleMenuTest, ACommandTheTablesGiveNoKindStaysInTheMenu) {
  // The odd magic is own-side pattern 2, which gives no kind. Bag slot 12, matching the magic's
  // number, holds two summon items, and slot 20 holds three healing items. A wrongly launched
  // summon or item would change those counts or the actor count.
  constexpr std::int32_t kOddMagic = 12;
  constexpr std::int32_t kOldItem = 20;
  constexpr std::int32_t kScript = 950;
  SetScript(kScript, "Wait 1\nEnd");
  MagicRecord& summon = SetMagic(0, 0);  // the summon played by special skill 0
  for (auto& row : summon.aniScripts) {
    for (std::int32_t& script : row) {
      script = kScript;
    }
  }
  CharacterRecord& member = *first_->record;
  member.specialSkill = 0;
  member.mp = 50;
  for (std::int32_t& magic : member.magics) {
    magic = -1;
  }
  member.magics[0] = kOddMagic;
  MagicRecord& odd = SetMagic(kOddMagic, 0);
  odd.side = 1;
  odd.targetPattern = 2;  // no kind for an own-side row
  PutItem(kOddMagic, SUMMON_ITEM_MASK, 2, 0);
  PutItem(kOldItem, kBattleItem, 3).hpRestore = 5;
  // The item menu's counterpart: an own-side item of target kind 7.
  ItemRecord& oddItem = PutItem(3, kBattleItem);
  oddItem.scope = 1;
  oddItem.targetKind = 7;
  const std::int32_t actors = game_->battleActors->count;
  const BattlePoint freeSlot = g_PartySlotCentres[4];
  // Each click, by magic and by item, is tried with BA_SUMMON and with BA_ITEM_ALLY pending. The
  // actor must stay ready with the menu open. The follow-up clicks on a free party slot and on
  // second_ must spend nothing, add no actor and keep first_ selected.
  for (const bool byItem : {false, true}) {
    for (const BattleActionKind pending : {BA_SUMMON, BA_ITEM_ALLY}) {
      Select(first_);
      game_->commandMenuOpen = 1;
      g_BattleActionKind = pending;
      g_BattleItemSlot = kOldItem;
      if (byItem) {
        // Slot 3 comes before slot 20 among the battle items, so row 0 picks the item of target
        // kind 7.
        OpenItemMenu(0);
        ClickRow(0, 24);
      } else {
        OpenMagicMenu();
        ClickRow(0, 22);
      }
      EXPECT_EQ(first_->state, AS_READY) << byItem << " " << pending;
      EXPECT_EQ(game_->commandMenuOpen, 1) << byItem << " " << pending;
      // The clicks the pending kind would take: a free slot, then an ally.
      g_BattlePointerX = freeSlot.x;
      g_BattlePointerY = freeSlot.y;
      game_->inputBits = MB_LEFT_CLICK;
      first_->mouseFlags = 0;
      ExecuteBattleAction(game_, *first_);
      second_->mouseFlags = ACTOR_MOUSE_OVER | ACTOR_MOUSE_CLICKED;
      ExecuteBattleAction(game_, *second_);
      game_->inputBits = 0;
      EXPECT_EQ(game_->bag[kOddMagic].count, 2) << byItem << " " << pending;
      EXPECT_EQ(game_->bag[kOldItem].count, 3) << byItem << " " << pending;
      EXPECT_EQ(game_->battleActors->count, actors) << byItem << " " << pending;
      EXPECT_EQ(game_->battleSelected, first_) << byItem << " " << pending;
    }
  }
}

// Each summon row shows the item's shown name: a crafted item its own, any
// other its name text, whatever its own-name bytes still hold.
TEST_F(BattleMenuTest, TheSummonListNamesItemsAsTheBagDoes) {
  // A record whose id is not -1 is named by its name text, even with "stale" in customName. Id -1
  // is named by customName instead. Each row is the 11-character colour prefix, then the name
  // padded to 10, then the count right-aligned in 4, with rows 24 pixels apart.
  texts_.Set(700, "crystal");
  ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts_));
  ASSERT_TRUE(TextRes_Load(&game_->textRes, "StrRes.bin"));
  ItemRecord& crystal = PutItem(0, SUMMON_ITEM_MASK, 2, 0);
  crystal.nameTextId = 700;
  std::strcpy(crystal.customName, "stale");
  ItemRecord& crafted = PutItem(1, SUMMON_ITEM_MASK, 1, 0);
  crafted.id = -1;
  crafted.nameTextId = 700;
  std::strcpy(crafted.customName, "wyrm");
  game_->battleMenuSel = 0;
  TextRecorder recorder;
  DrawSummonItemPage(game_);
  EXPECT_EQ(recorder.At(463, 306).text, "-c000000000crystal      2");
  EXPECT_EQ(recorder.At(463, 330).text, "-c000000000wyrm         1");
}

TEST_F(BattleMenuTest, LinesFromLongAndUnterminatedTextsStayBounded) {
  std::string big5;
  for (int i = 0; i < 500; ++i) {
    big5 += "\xA4\xA4";  // 中
  }
  // The line holds the 11-character colour prefix, the name and a 4-character count, and stays
  // within BATTLE_LINE_TEXT_BYTES plus 32. The 1001-byte name is cut on a character boundary: "a"
  // plus whole two-byte pairs gives an odd length. With no colour, "ab" and 12 become "ab" padded
  // to 10, then "  12".
  const std::string line = NameCountLine(BATTLE_SHADOW_COLOUR, "a" + big5, 7);
  EXPECT_LE(line.size(), BATTLE_LINE_TEXT_BYTES + 32);
  // "a" then whole characters: the cut never splits one.
  const std::string_view name = std::string_view(line).substr(11, line.size() - 11 - 4);
  EXPECT_EQ(name.size() % 2, 1u);
  EXPECT_EQ(line.substr(line.size() - 4), "   7");
  EXPECT_EQ(NameCountLine("", "ab", 12), "ab          12");

  texts_.Set(700, big5);
  for (int i = 0; i < 5; ++i) {
    texts_.Set(710 + i, big5);
  }
  ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts_));
  ASSERT_TRUE(TextRes_Load(&game_->textRes, "StrRes.bin"));
  ItemRecord& item = PutItem(0, kBattleItem);
  item.nameTextId = 700;
  ItemRecord& own = PutItem(1, kBattleItem | SUMMON_ITEM_MASK);
  own.id = -1;
  // customName is filled to its end with no terminator, and the texts are 1000 bytes long.
  // DrawSummonItemPage still draws and returns -1, with nothing hovered.
  std::memset(own.customName, 0xA4, sizeof own.customName);  // no terminator
  OpenItemMenu(0);
  Frame(BATTLE_LIST_X + 10, BATTLE_LIST_Y + 5);
  game_->battleMenuSel = 0;
  EXPECT_EQ(DrawSummonItemPage(game_), -1);
  first_->record->id = -5;
  // summonName is filled to its end with no terminator, and the attack and agility modifiers are
  // nonzero, so the frame's panels draw from these fields as well.
  std::memset(first_->record->summonName, 'x', sizeof first_->record->summonName);
  first_->record->attackMod = 3;
  first_->record->agilityMod = -2;
  game_->commandMenuOpen = 0;
  Frame();  // the panels draw the summoned creature's name
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
