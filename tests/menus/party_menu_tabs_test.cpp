// The party menu's formation and journal tabs and the callbacks every tab
// shares.
#include <gtest/gtest.h>

#include <vector>

#include "engine/script_vars.h"
#include "engine/scroll_bar.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "game/tables/game_tables.h"
#include "menus/party_menu_callbacks.h"
#include "menus/party_menu_formation.h"
#include "menus/party_menu_journal.h"
#include "menus/party_menu_test_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using PartyMenuTabsTest = PartyMenuTest;

// Screen position of an animation widget's sprite, so a test can check one coordinate at a time.
struct MarkerPlace {
  std::int32_t x;
  std::int32_t y;
};

// Follows game->anims[anim]->sprite without checks, so anim must be one of the animation widgets
// the menu bank makes (0, 1 and 8-12), or a member figure the menu adds.
MarkerPlace AnimAt(const Game* game, std::int32_t anim) {
  return {game->anims[anim]->sprite->x, game->anims[anim]->sprite->y};
}

// Drives the formation's two-click exchange through ClickFormationPlace: SWAP_PICKED flags a
// pending pick and SWAP_PICKED_SLOT holds the picked party slot. The second click cancels on the
// same place, moves to an empty place or swaps with another member.
TEST_F(PartyMenuTabsTest, FormationPicksMovesSwapsAndCancels) {
  // Party slot 0 stands at place 0, as the checks below show, and slot 1 goes to place 3, so
  // places 2 and 5 are empty.
  AddMember(1, 3);
  OpenMenu();
  // An empty place first does nothing.
  ClickFormationPlace(game_, 2);
  EXPECT_EQ(game_->formationSwap[SWAP_PICKED], 0);
  // Pick slot 0's member (place 0), then the same place cancels.
  ClickFormationPlace(game_, 0);
  EXPECT_EQ(game_->formationSwap[SWAP_PICKED], 1);
  EXPECT_EQ(game_->formationSwap[SWAP_PICKED_SLOT], 0);
  // While a pick is pending, these six animation widgets are drawn; the cancel below hides them
  // again, as anim 8 shows.
  for (int anim : {1, 8, 9, 10, 11, 12}) {
    EXPECT_EQ(game_->anims[anim]->drawFlag, 1) << anim;
  }
  // Markers are offset from place 0's centre (258, 402): anim 12 sits 25 to the right, anim 10
  // sits 10 above, and anim 1 keeps a fixed x of 140.
  EXPECT_EQ(AnimAt(game_, 12).x, 258 + 25);
  EXPECT_EQ(AnimAt(game_, 10).y, 402 - 10);
  EXPECT_EQ(AnimAt(game_, 1).x, 140);
  ClickFormationPlace(game_, 0);
  EXPECT_EQ(game_->formationSwap[SWAP_PICKED], 0);
  EXPECT_EQ(game_->anims[8]->drawFlag, 0);
  EXPECT_EQ(game_->party[0]->formationSlot, 0);
  // Member then empty place: moves.
  ClickFormationPlace(game_, 0);
  // Party slot k's figure is anim 2 + k, so slot 0's figure moves to place 5's x of 569 and the
  // markers are hidden.
  ClickFormationPlace(game_, 5);
  EXPECT_EQ(game_->party[0]->formationSlot, 5);
  EXPECT_EQ(AnimAt(game_, 2).x, 569);
  EXPECT_EQ(game_->anims[1]->drawFlag, 0);
  // Member then member: swap places and animations.
  ClickFormationPlace(game_, 3);
  ClickFormationPlace(game_, 5);
  EXPECT_EQ(game_->party[1]->formationSlot, 5);
  EXPECT_EQ(game_->party[0]->formationSlot, 3);
  EXPECT_EQ(AnimAt(game_, 3).x, 569);
  EXPECT_EQ(AnimAt(game_, 2).x, 371);
  EXPECT_EQ(AnimAt(game_, 2).y, 479);
}

// Hit boxes are strict around each centre: offsets up to 44 across and 24 down still hit, 45 and
// 25 miss, and a point near no place gives -1.
TEST_F(PartyMenuTabsTest, FormationBoxesAreStrict) {
  struct Case {
    std::int32_t x, y, place;
  };
  const Case cases[] = {
      {258, 402, 0},       {258 + 44, 402 + 24, 0}, {258 - 44, 402 - 24, 0},
      {258 + 45, 402, -1}, {258 - 45, 402, -1},     {258, 402 + 25, -1},
      {258, 402 - 25, -1}, {569, 305, 5},           {0, 0, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormationPlaceAt(c.x, c.y), c.place) << c.x << "," << c.y;
  }
}

// A place beyond the six (a table, save or script can hold one) is read as
// the last; the record keeps its number until the member is moved.
TEST_F(PartyMenuTabsTest, AFormationSlotBeyondTheSixStandsAtTheLastPlace) {
  game_->party[0]->formationSlot = 9;
  // A negative place is read as place 0, so slot 1's figure (anim 3) is drawn at 258.
  AddMember(1, -3);
  OpenMenu();
  EXPECT_EQ(AnimAt(game_, 2).x, 569);
  EXPECT_EQ(AnimAt(game_, 3).x, 258);
  EXPECT_EQ(game_->party[0]->formationSlot, 9);
  // Place 5 picks the member whose record still says 9, and the move to empty place 1 writes a
  // number in range.
  ClickFormationPlace(game_, 5);
  ClickFormationPlace(game_, 1);
  EXPECT_EQ(game_->party[0]->formationSlot, 1);
}

// Goes through whole frames of the menu state with the mouse, so the tab's own hit test, its hover
// marker (anim 0) and its placing of the switches run.
TEST_F(PartyMenuTabsTest, TheFormationTabTakesClicksAndPlacesTheAutoBattlePairs) {
  AddMember(1, 4);
  OpenMenu();
  ClickTab(MENU_TAB_FORMATION);
  EXPECT_EQ(game_->menuTab, MENU_TAB_FORMATION);
  game_->mouseX = 258;
  game_->mouseY = 402;
  Frame(MB_LEFT_CLICK);
  EXPECT_EQ(game_->formationSwap[SWAP_PICKED], 1);
  EXPECT_EQ(game_->anims[0]->drawFlag, 1);
  EXPECT_EQ(AnimAt(game_, 0).x, 140);
  // Party slot k's pair is toggles 13 + k and 19 + k. Slot 1 at place 4 gets toggle 14 at 83 left
  // of x 436 and toggle 20 at 25 above y 371; slot 0's pair sits on either side of x 258.
  EXPECT_EQ(game_->toggles[14]->left, 436 - 83);
  EXPECT_EQ(game_->toggles[20]->top, 371 - 25);
  EXPECT_EQ(game_->toggles[13]->left, 258 - 83);
  EXPECT_EQ(game_->toggles[19]->left, 258 + 45);
  // Nowhere near a place: no hover marker.
  game_->mouseX = 10;
  game_->mouseY = 590;
  Frame(0);
  EXPECT_EQ(game_->anims[0]->drawFlag, 0);
  // The pair's switch, clicked where the tab put it.
  game_->mouseX = 436 + 45 + 5;
  game_->mouseY = 371 - 25 + 5;
  Frame(MB_LEFT_CLICK);
  EXPECT_EQ(game_->party[1]->autoBattle, 1);
  EXPECT_EQ(game_->toggles[14]->selected, 0);
}

struct JournalCase {
  std::vector<std::int32_t> values;  // of variables 2000, 2001, ... in table order
  std::vector<std::int32_t> texts;   // the listed entries' texts, in order
};

// Only entries whose variable is above zero are listed, highest value first. Text ids here are the
// table index + 1, so values {3,5,3,7} give 4 (7), then 2 (5), then the two 3s as 3 before 1.
TEST_F(PartyMenuTabsTest, JournalListsHighestFirstWithTheExchangeSort) {
  const JournalCase cases[] = {
      {{3, 5, 3, 7}, {4, 2, 3, 1}},
      {{0, -2, 0, 0}, {}},
      {{1, 1, 2, 0}, {3, 2, 1}},
      // The exchange sort does not keep equal values in table order.
      {{1, 2, 2, 3}, {4, 3, 2, 1}},
      {{2, 1, 2, 3}, {4, 3, 1, 2}},
  };
  for (const JournalCase& c : cases) {
    // Unused table rows name variable 0, so the variables are zeroed to keep those rows out of
    // each case.
    ResetGameTables();
    for (std::int32_t i = 0; i < 2000; ++i) {
      g_ScriptVars[i] = 0;
    }
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      g_EventTable[i] =
          JournalEntry{2000 + static_cast<std::int32_t>(i), static_cast<std::int32_t>(i) + 1};
      g_ScriptVars[2000 + i] = c.values[i];
    }
    std::vector<std::int32_t> texts;
    for (const JournalLine& line : CollectJournalLines()) {
      texts.push_back(line.textId);
    }
    EXPECT_EQ(texts, c.texts);
  }
}

TEST_F(PartyMenuTabsTest, JournalEntriesOutsideTheVariablesAreSkipped) {
  g_ScriptVars[0] = 4;  // the zeroed rest of the table names variable 0
  // SCRIPT_VAR_COUNT is one past the last variable and -1 is below the first; neither row may
  // appear in the list.
  g_EventTable[0] = JournalEntry{SCRIPT_VAR_COUNT, 11};
  g_EventTable[1] = JournalEntry{-1, 12};
  g_EventTable[2] = JournalEntry{2000, 13};
  g_ScriptVars[2000] = 9;
  const std::vector<JournalLine> lines = CollectJournalLines();
  // With variable 0 at 4, the zeroed rows are listed too, yet text 13 leads because its value of 9
  // is the highest.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].textId, 13);
  for (const JournalLine& line : lines) {
    EXPECT_NE(line.textId, 11);
    EXPECT_NE(line.textId, 12);
  }
  g_ScriptVars[0] = 0;
}

TEST_F(PartyMenuTabsTest, TheJournalTabSetsTheRangeAndShowsOneEntry) {
  OpenMenu();
  MenuTab_OnJournal();
  // The table is filled after the tab is open, so the second frame shows the range is worked out
  // again on a later frame: three entries give 2.
  Frame(0);
  EXPECT_EQ(game_->scrollBars[MENU_JOURNAL_BAR]->range, 0);
  g_EventTable[0] = JournalEntry{2000, kFieldSayText};
  g_EventTable[1] = JournalEntry{2001, kFieldSayText};
  g_EventTable[2] = JournalEntry{2002, kFieldSayText};
  g_ScriptVars[2000] = 1;
  g_ScriptVars[2001] = 2;
  g_ScriptVars[2002] = 3;
  Frame(0);
  EXPECT_EQ(game_->scrollBars[MENU_JOURNAL_BAR]->range, 2);
  EXPECT_EQ(game_->state, GS_PARTY_MENU);
}

// Each of the 7 tab callbacks selects its own toggle, deselects the others, sets the pending magic
// to -1 and leaves the effect sprite null. Only the equipment tab also zeroes itemHeld, listRow
// and pickCounter.
TEST_F(PartyMenuTabsTest, TabCallbacksDropTheWaitingMagicAndTheEffect) {
  game_->party[0]->portraitFrame = 3;
  OpenMenu();
  // Frames of -1 make a later normalFrame of 3 prove that the clicked tab copied the member's
  // portraitFrame.
  ToggleButton_SetFrames(*game_->menuPortrait, -1, -1);
  for (int tab = 0; tab < 7; ++tab) {
    SCOPED_TRACE(tab);
    g_PendingMenuMagic = 12;
    g_MenuEffectSprite = new Sprite;
    Sprite_Construct(*g_MenuEffectSprite);
    game_->itemHeld = 1;
    game_->listRow = 4;
    game_->pickCounter = 2;
    // The next tab's toggle is selected first, so the click can be seen to clear it.
    game_->toggles[(tab + 1) % 7]->selected = 1;
    ClickTab(tab);
    EXPECT_EQ(game_->menuTab, tab);
    EXPECT_EQ(game_->toggles[tab]->selected, 1);
    EXPECT_EQ(game_->toggles[(tab + 1) % 7]->selected, 0);
    EXPECT_EQ(g_PendingMenuMagic, -1);
    EXPECT_EQ(g_MenuEffectSprite, nullptr);
    EXPECT_EQ(game_->itemHeld == 0, tab == MENU_TAB_EQUIPMENT);
    EXPECT_EQ(game_->listRow == 0, tab == MENU_TAB_EQUIPMENT);
    if (tab != MENU_TAB_ITEMS) {  // the equipment frame of the click pulls its cursor back
      EXPECT_EQ(game_->pickCounter == 0, tab == MENU_TAB_EQUIPMENT);
    }
    const bool showsPortrait =
        tab == MENU_TAB_MAGIC || tab == MENU_TAB_EQUIPMENT || tab == MENU_TAB_ITEMS;
    EXPECT_EQ(game_->menuPortrait->normalFrame == 3, showsPortrait);
    ToggleButton_SetFrames(*game_->menuPortrait, -1, -1);
  }
}

// With a party of two, the selectors for slots 2-5 do nothing. Choosing a member sets
// g_SelectedMagic to -1, moves the selection among toggles 7 + k and shows the member's element in
// the label.
TEST_F(PartyMenuTabsTest, MemberAutoBattleAndFilterCallbacks) {
  AddMember(1, 1).element = 5;
  OpenMenu();
  // A party of two: slots 2-5 hidden, their callbacks do nothing.
  MenuSelectMember3();
  EXPECT_EQ(game_->menuMember, 0);
  g_SelectedMagic = 4;
  // Member toggle 8 is slot 1's selector in the row at y 40.
  PointAt(10 + 60 * 1, 40);
  Frame(MB_LEFT_CLICK);
  EXPECT_EQ(game_->menuMember, 1);
  EXPECT_EQ(g_SelectedMagic, -1);
  EXPECT_EQ(game_->toggles[8]->selected, 1);
  EXPECT_EQ(game_->toggles[7]->selected, 0);
  EXPECT_EQ(game_->labels[MENU_ELEMENT_LABEL]->frame, 5);
  // The second selector row calls the same.
  game_->buttons[19]->onClick();
  EXPECT_EQ(game_->menuMember, 0);
  OnMemberAutoOn1();
  EXPECT_EQ(game_->party[1]->autoBattle, 1);
  EXPECT_EQ(game_->toggles[14]->selected, 0);
  game_->toggles[20]->selected = 1;
  OnMemberAutoOff1();
  EXPECT_EQ(game_->party[1]->autoBattle, 0);
  EXPECT_EQ(game_->toggles[20]->selected, 0);
  OnMemberAutoOn4();  // an empty slot's switch changes no record
  for (int k = 2; k < 6; ++k) {
    EXPECT_EQ(game_->party[k], nullptr);
  }
  // Filters are exclusive: filter 2 keeps its own toggle 27 and clears toggles 25 and 26.
  game_->toggles[26]->selected = 1;
  game_->toggles[27]->selected = 1;
  OnItemFilter2();
  EXPECT_EQ(game_->toggles[25]->selected, 0);
  EXPECT_EQ(game_->toggles[26]->selected, 0);
  EXPECT_EQ(game_->toggles[27]->selected, 1);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
