// The party menu's opening, dispatch and closing on the fixture scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/picture.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "game/script/script_bank.h"
#include "game/sound/game_music.h"
#include "game/title_fixture.h"
#include "menus/party_menu_callbacks.h"
#include "menus/party_menu_test_support.h"
#include "platform/headless/headless_control.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// "人頭讀取失敗", "人物動畫讀取失敗"
constexpr const char* kPortraitFailed = "\xA4\x48\xC0\x59\xC5\xAA\xA8\xFA\xA5\xA2\xB1\xD1";
constexpr const char* kAnimFailed =
    "\xA4\x48\xAA\xAB\xB0\xCA\xB5\x65\xC5\xAA\xA8\xFA\xA5\xA2\xB1\xD1";

using PartyMenuFrameTest = PartyMenuTest;

// True only when no slot in any of the six widget pools holds anything and the menu's script, item
// sprite, portrait, snapshot and preview surfaces and effect sprite are all null; tests use it
// after a close to show that nothing the menu built is left behind.
bool MenuFreed(const Game* game) {
  // One pass over each index covers all six pools at once, and the first slot still filled makes
  // the result false.
  for (int i = 0; i < WIDGET_POOL_SIZE; ++i) {
    if (game->sprites[i] != nullptr || game->toggles[i] != nullptr || game->buttons[i] != nullptr ||
        game->anims[i] != nullptr || game->labels[i] != nullptr || game->scrollBars[i] != nullptr) {
      return false;
    }
  }
  return game->menuScript == nullptr && game->itemSprite == nullptr &&
         game->menuPortrait == nullptr && game->snapshotSurface == nullptr &&
         game->previewSurface == nullptr && g_MenuEffectSprite == nullptr;
}

TEST_F(PartyMenuFrameTest, OpeningWiresAndSetsUpTheWidgets) {
  // AddMember returns the record it added; switching auto-battle on for member 1 is what the
  // toggle pairs checked below are meant to show.
  AddMember(1, 4).autoBattle = 1;
  OpenMenu();
  EXPECT_EQ(game_->toggles[0]->onClick, &MenuTab_OnStatus);
  EXPECT_EQ(game_->toggles[6]->onClick, &MenuTab_OnSystem);
  EXPECT_EQ(game_->toggles[9]->onClick, &MenuSelectMember2);
  EXPECT_EQ(game_->buttons[24]->onClick, &MenuSelectMember5);
  EXPECT_EQ(game_->toggles[14]->onClick, &OnMemberAutoOff1);
  EXPECT_EQ(game_->toggles[20]->onClick, &OnMemberAutoOn1);
  EXPECT_EQ(game_->toggles[28]->onClick, &OnItemFilter3);
  EXPECT_EQ(game_->toggles[25]->selected, 1);
  // System captions.
  EXPECT_EQ(game_->buttons[4]->captionX, 752);
  // System buttons sit in rows starting at 100 and stepping 30, the same rows the clicks in the
  // system-button test aim at, and the caption sits 12 below its row: for button 4 that is 100 +
  // 120 + 12 = 232.
  EXPECT_EQ(game_->buttons[4]->captionY, 100 + 30 * 4 + 12);
  EXPECT_EQ(game_->buttons[4]->shadowOffset, 1);
  EXPECT_EQ(game_->buttons[0]->captionX, 700);
  // Markers.
  const Sprite& picked = *game_->anims[1]->sprite;
  // Marker 1 is tinted additively at red 128 and blue 32 with a half fade; marker 12 uses the same
  // scheme with red 32.
  EXPECT_EQ(picked.drawMode & SPRITE_DRAW_MODE_MASK, SDM_TINT_ADD);
  EXPECT_EQ(picked.tintR, 128);
  EXPECT_EQ(picked.tintB, 32);
  EXPECT_EQ(picked.fade, 128);
  EXPECT_EQ(game_->anims[12]->sprite->tintR, 32);
  // Anim 0 is the only marker drawn when the menu opens; markers 1 and 8 to 12 start hidden.
  EXPECT_EQ(game_->anims[0]->drawFlag, 1);
  for (int i : {1, 8, 9, 10, 11, 12}) {
    EXPECT_EQ(game_->anims[i]->drawFlag, 0) << i;
  }
  // Members: selectors, auto-battle pairs, animations.
  EXPECT_EQ(game_->toggles[7]->visible, 1);
  EXPECT_EQ(game_->toggles[7]->normalFrame, 5);
  EXPECT_EQ(game_->toggles[7]->selectedFrame, 6);
  EXPECT_EQ(game_->toggles[7]->selected, 1);
  EXPECT_EQ(game_->toggles[8]->visible, 1);
  // Only slots 0 and 1 hold members, so for k = 2..5 the selector toggles 9 to 12 stay hidden and
  // the animation slots 4 to 7 stay empty.
  for (int k = 2; k < 6; ++k) {
    EXPECT_EQ(game_->toggles[7 + k]->visible, 0) << k;
    EXPECT_EQ(game_->anims[2 + k], nullptr) << k;
  }
  // Member 0 keeps auto-battle off (off toggle 13 selected, on toggle 19 not), while member 1
  // shows the reverse in 14 and 20, so the off toggles run 13 + k and the on toggles 19 + k.
  EXPECT_EQ(game_->toggles[13]->selected, 1);
  EXPECT_EQ(game_->toggles[19]->selected, 0);
  EXPECT_EQ(game_->toggles[14]->selected, 0);
  EXPECT_EQ(game_->toggles[20]->selected, 1);
  ASSERT_NE(game_->anims[3], nullptr);
  // Member 1's animation loops at 436, 371; member 0's sits at x 258.
  EXPECT_EQ(game_->anims[3]->sprite->x, 436);
  EXPECT_EQ(game_->anims[3]->sprite->y, 371);
  EXPECT_EQ(game_->anims[3]->mode, AWM_LOOP);
  EXPECT_EQ(game_->anims[2]->sprite->x, 258);
  // The first member shown.
  EXPECT_EQ(game_->menuTab, 0);
  EXPECT_EQ(game_->menuMember, 0);
  EXPECT_EQ(game_->toggles[0]->selected, 1);
  // The element label and the craft button frames are taken from party[0], the first member shown.
  EXPECT_EQ(game_->labels[MENU_ELEMENT_LABEL]->frame, 2);
  EXPECT_EQ(game_->buttons[MENU_CRAFT_BUTTON]->normalFrame, 23);
  EXPECT_EQ(game_->buttons[MENU_CRAFT_BUTTON]->pressedFrame, 24);
  ASSERT_NE(game_->menuPortrait, nullptr);
  EXPECT_EQ(game_->menuPortrait->sprite->x, 36);
  EXPECT_EQ(game_->menuPortrait->sprite->y, 86);
  EXPECT_NE(game_->itemSprite, nullptr);
  EXPECT_EQ(g_SelectedMagic, -1);
  EXPECT_EQ(g_PendingMenuMagic, -1);
  // Any message box raised while the menu opens counts as a failure, so a picture missing from the
  // fixture is caught here.
  for (const auto& box : plat::headless::MessageBoxes()) {
    ADD_FAILURE() << box.text << " / " << box.caption;
  }
}

TEST_F(PartyMenuFrameTest, MissingPicturesAreReportedAndTheMenuStillOpens) {
  texts_.Set(MENU_PORTRAIT_PICTURE, "pic\\none.pic");
  AddMember(1, 1).fieldAnimSet = 3;  // a row whose action has no picture
  OpenMenu();
  std::vector<std::string> menuBoxes;
  for (const auto& box : plat::headless::MessageBoxes()) {
    if (box.text == kPortraitFailed || box.text == kAnimFailed) {
      menuBoxes.push_back(box.text);
    }
  }
  // Only these two reports are compared, portrait first. The failed animation is member 1's in
  // slot 3, so member 0's in slot 2 still gets its picture.
  EXPECT_EQ(menuBoxes, (std::vector<std::string>{kPortraitFailed, kAnimFailed}));
  EXPECT_NE(game_->anims[2]->sprite->picture, nullptr);
}

// The script may fill the members' animation slots, or leave out widgets the
// menu wires: what it made in 2-7 goes first, what it did not make is skipped.
TEST_F(PartyMenuFrameTest, TheScriptsWidgetsInTheMemberSlotsGoAndMissingOnesAreSkipped) {
  // The script builds animation widgets in slots 2 and 5. The menu replaces slot 2 with member 0's
  // animation at x 258, and slot 5, which no member of this party uses, keeps the script's widget.
  WriteMenuBank([](datakit::ScriptWriter& s) {
    s.Op(EV_NEW_ANIM_WIDGET, {2, kMenuWidgetPicture, 5, 5, AWM_LOOP, 1, 1});
    s.Op(EV_NEW_ANIM_WIDGET, {5, kMenuWidgetPicture, 5, 5, AWM_LOOP, 1, 1});
  });
  EnterAndOpen();
  EXPECT_EQ(game_->anims[2]->sprite->x, 258);
  EXPECT_NE(game_->anims[5], nullptr);  // a slot no member uses keeps the script's widget
  ClosePartyMenu(game_);
  // A bank that makes nothing but the close button.
  datakit::ScriptBankBuilder builder;
  builder.Script(builder.ScriptAt(0))
      .Op(EV_NEW_BUTTON, {kMenuWidgetPicture, 700, 100, 3, 4, MENU_CLOSE_BUTTON, -1, -1});
  ASSERT_TRUE(WriteTitleFixtureBank("script\\menu.scr", builder));
  game_->state = GS_ENTER_PARTY_MENU;
  RunGameState(game_);
  for (int tab = 0; tab < 7; ++tab) {
    game_->menuTab = tab;
    Frame(MB_LEFT_CLICK);
  }
  EXPECT_EQ(game_->state, GS_PARTY_MENU);
}

TEST_F(PartyMenuFrameTest, AnEmptyFirstSlotOpensOnTheFirstMember) {
  WriteMenuBank();
  Enter(0);  // the leader needs slot 0 to enter; a script empties it afterwards
  CharacterRecord* leader = game_->party[0];
  // The leader is kept aside and put back at the end of the test; until then slot 0 is empty.
  game_->party[0] = nullptr;
  AddMember(2, 0).element = 4;
  game_->party[2]->specialSkill = 2;
  game_->stateArg = kMenuBankText;
  game_->state = GS_ENTER_PARTY_MENU;
  RunGameState(game_);
  // The menu opens on the first filled slot, 2: selector 9 (7 + 2) is selected, slot 0's selector
  // is hidden, and the element and craft frames come from member 2.
  EXPECT_EQ(game_->menuMember, 2);
  EXPECT_EQ(game_->toggles[9]->selected, 1);
  EXPECT_EQ(game_->toggles[7]->selected, 0);
  EXPECT_EQ(game_->toggles[7]->visible, 0);
  EXPECT_EQ(game_->labels[MENU_ELEMENT_LABEL]->frame, 4);
  EXPECT_EQ(game_->buttons[MENU_CRAFT_BUTTON]->normalFrame, 3);
  EXPECT_EQ(game_->buttons[MENU_CRAFT_BUTTON]->enabled, 1);
  EXPECT_EQ(game_->anims[2], nullptr);
  ClosePartyMenu(game_);
  // Nobody at all: slot 0, no craft button.
  delete game_->party[2];
  game_->party[2] = nullptr;
  game_->state = GS_ENTER_PARTY_MENU;
  RunGameState(game_);
  EXPECT_EQ(game_->menuMember, 0);
  EXPECT_EQ(game_->buttons[MENU_CRAFT_BUTTON]->enabled, 0);
  for (int tab = 0; tab < 7; ++tab) {
    game_->menuTab = tab;
    Frame(MB_LEFT_CLICK);
  }
  game_->party[0] = leader;
}

TEST_F(PartyMenuFrameTest, ASkillOutsideTheFourHasNoCraftButton) {
  // Skill 4 disables the craft button and skill 3 enables it with frame 15. Selecting member 1
  // again after the skill changes to -1 disables it once more, so the button follows the member's
  // skill each time that member is selected.
  game_->party[0]->specialSkill = 4;
  OpenMenu();
  EXPECT_EQ(game_->buttons[MENU_CRAFT_BUTTON]->enabled, 0);
  AddMember(1, 1).specialSkill = 3;
  MenuSelectMember1();
  EXPECT_EQ(game_->buttons[MENU_CRAFT_BUTTON]->enabled, 1);
  EXPECT_EQ(game_->buttons[MENU_CRAFT_BUTTON]->normalFrame, 15);
  game_->party[1]->specialSkill = -1;
  MenuSelectMember1();
  EXPECT_EQ(game_->buttons[MENU_CRAFT_BUTTON]->enabled, 0);
}

TEST_F(PartyMenuFrameTest, CloseReturnsPlaysTheMusicAgainAndFreesTheMenu) {
  // Music 77 playing when the menu opens is kept as the music to resume, so a number changed under
  // the menu gives way to 77 again when it closes.
  g_MusicId = 77;
  OpenMenu();
  EXPECT_EQ(g_ResumeMusicId, 77);
  g_MusicId = 5;  // the field's number changed under the menu
  // An effect sprite is planted here so that MenuFreed proves the close frees it too.
  g_MenuEffectSprite = new Sprite;
  Sprite_Construct(*g_MenuEffectSprite);
  const std::uint64_t presented = PressButton(MENU_CLOSE_BUTTON);
  EXPECT_EQ(game_->state, GS_FIELD);
  EXPECT_EQ(g_MusicId, 77);
  EXPECT_TRUE(MenuFreed(game_));
  // The press frames were shown, the closing frame only through the fade.
  EXPECT_GE(presented, 5U);
}

struct SystemButtonCase {
  std::int32_t button;
  std::int32_t state;
  bool menuStays;
};

TEST_F(PartyMenuFrameTest, SystemButtonsAndTheFrameThatSwitches) {
  const SystemButtonCase cases[] = {
      {MENU_SAVE_BUTTON, GS_ENTER_SAVE, true},       {MENU_LOAD_BUTTON, GS_ENTER_LOAD, true},
      {MENU_OPTIONS_BUTTON, GS_ENTER_OPTIONS, true}, {MENU_QUIT_BUTTON, GS_QUIT, false},
      {MENU_TITLE_BUTTON, GS_TITLE, false},
  };
  WriteMenuBank();
  Enter(0);
  for (const SystemButtonCase& c : cases) {
    SCOPED_TRACE(c.button);
    // The Quit and Title cases unload the scene, so the field is entered again before the next
    // case.
    if (game_->drawList == nullptr) {
      Enter(0);
    }
    game_->returnState = GS_FIELD;
    game_->stateArg = kMenuBankText;
    game_->state = GS_ENTER_PARTY_MENU;
    RunGameState(game_);
    MenuTab_OnSystem();
    // The presented-frame count before the click. For pages that keep the menu, every frame but
    // the one that switched state must be presented.
    const std::uint64_t before = plat::headless::LastPresentedFrame().count;
    PointAt(700, 100 + 30 * c.button);
    Frame(MB_LEFT_CLICK);
    // The click frame counts as one, and the loop stops at 10 frames so a page that never switches
    // state cannot hang the test.
    std::uint64_t pressFrames = 1;
    while (game_->state == GS_PARTY_MENU && pressFrames < 10) {
      Frame(0);
      ++pressFrames;
    }
    EXPECT_EQ(game_->state, c.state);
    EXPECT_EQ(game_->menuScript != nullptr, c.menuStays);
    if (c.menuStays) {
      // Every frame but the one that switched was shown.
      EXPECT_EQ(plat::headless::LastPresentedFrame().count - before, pressFrames - 1);
      // Save, load and options keep the menu under them, so it is closed here before the next case
      // opens it again.
      ClosePartyMenu(game_, false);
    } else {
      EXPECT_TRUE(MenuFreed(game_));
    }
  }
  EXPECT_EQ(game_->drawList, nullptr);  // the title unloaded the scene
}

TEST_F(PartyMenuFrameTest, TheLoadScreensHookFreesTheMenu) {
  OpenMenu();
  // This hook on its own must free everything the menu built.
  CloseSaveScreensPartyMenu(game_);
  EXPECT_TRUE(MenuFreed(game_));
}

TEST_F(PartyMenuFrameTest, OpenCloseCyclesLeaveNothing) {
  AddMember(1, 3);
  OpenMenu();
  // Five close and reopen cycles, each visiting all seven tabs, with MenuFreed checked after every
  // close.
  for (int cycle = 0; cycle < 5; ++cycle) {
    ClosePartyMenu(game_);
    EXPECT_TRUE(MenuFreed(game_));
    game_->state = GS_ENTER_PARTY_MENU;
    RunGameState(game_);
    for (int tab = 0; tab < 7; ++tab) {
      ClickTab(tab);
      Frame(0);
    }
  }
}

// The window closed on the menu or one of its pages: Game_Destruct (in
// TearDown) takes the menu down before the scene; the sanitizers see any
// leak or use after free.
class PartyMenuTeardownTest : public PartyMenuTest,
                              public testing::WithParamInterface<std::int32_t> {};

TEST_P(PartyMenuTeardownTest, ClosingTheWindowOnAPageLeavesNothing) {
  // Each page state runs a single frame with the menu still built, and the window then closes
  // through TearDown.
  OpenMenu();
  game_->state = GetParam();
  RunGameState(game_);
  Frame(0);
  EXPECT_NE(game_->menuScript, nullptr);
}

// The menu itself and the three pages it can open while staying built.
INSTANTIATE_TEST_SUITE_P(Pages, PartyMenuTeardownTest,
                         testing::Values(GS_PARTY_MENU, GS_ENTER_OPTIONS, GS_ENTER_SAVE,
                                         GS_ENTER_LOAD));

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
