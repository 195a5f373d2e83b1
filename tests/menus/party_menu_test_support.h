#pragma once
// Party menu tests: the field's fixture scene entered, and a menu bank of the
// tests' own (text 52) that makes every widget the frame and its pages use:
// tab toggles 0-6 in a row at the top, member toggles 7-12 below them, the
// auto-battle pairs 13-24, filters 25-28, buttons 0-6 down the right edge
// and the second member selectors 19-24 along the bottom, the markers, label
// 3, journal bar 1 and sprites 0, 1, 7-9. Every widget picture has 40 frames;
// the portrait (20) and item (10) pictures exist.
#include <gtest/gtest.h>

#include <vector>

#include "datakit/script_bank_writer.h"
#include "engine/anim_widget.h"
#include "engine/button.h"
#include "engine/input.h"
#include "engine/toggle_button.h"
#include "game/field_test_support.h"
#include "game/save/slot_screens.h"
#include "game/script/event_script_opcodes.h"
#include "game/spine/game_teardown_steps.h"
#include "game/ui/widget_pools.h"
#include "menus/party_menu_frame.h"
#include "menus/party_menu_globals.h"
#include "menus/party_menu_states.h"
#include "platform/headless/presented_frame.h"

inline constexpr std::int32_t kMenuWidgetPicture = 7101;
inline constexpr std::int32_t kMenuBankText = 52;
inline constexpr std::int32_t kMenuWidgetWidth = 50;
inline constexpr std::int32_t kMenuWidgetHeight = 20;

class PartyMenuTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    ResetPartyMenuGlobals();
    ResetTeardownSteps();
    ResetGameStateHandlers();
    RegisterSaveStateHandlers();
    RegisterPartyMenuStateHandlers();
    Picture(kMenuWidgetPicture, "pic\\menu.pic",
            std::vector<datakit::PictureFrame>(
                40, FieldFlatFrame(kMenuWidgetWidth, kMenuWidgetHeight, 0x1111)));
    Picture(MENU_PORTRAIT_PICTURE, "pic\\faces.pic",
            std::vector<datakit::PictureFrame>(8, FieldFlatFrame(30, 30, 0x2222)));
    Picture(MENU_ITEM_PICTURE, "pic\\items10.pic", {FieldFlatFrame(10, 10, 0x3333)});
    texts_.Set(kMenuBankText, "script\\menu.scr");
    game_->party[0]->menuFrame = 5;
    game_->party[0]->portraitFrame = 6;
    game_->party[0]->element = 2;
    game_->party[0]->specialSkill = 1;
  }
  void TearDown() override {
    FieldTest::TearDown();
    ResetTeardownSteps();
    ResetSaveScreenHooks();
    ResetGameStateHandlers();
    ResetPartyMenuGlobals();
  }

  // A member in party slot `slot` standing at formation place `place`.
  CharacterRecord& AddMember(std::int32_t slot, std::int32_t place) {
    delete game_->party[slot];
    game_->party[slot] = new CharacterRecord{};
    game_->party[slot]->id = slot + 1;
    game_->party[slot]->formationSlot = place;
    game_->party[slot]->specialSkill = -1;
    return *game_->party[slot];
  }

  // Scroll bar n down the column x, from y 280 to 500.
  static void NewScrollBar(datakit::ScriptWriter& s, std::int32_t n, std::int32_t x) {
    s.Op(EV_NEW_SCROLLBAR, {n,
                            kMenuWidgetPicture,
                            x,
                            300,
                            0,
                            kMenuWidgetPicture,
                            x,
                            280,
                            1,
                            2,
                            kMenuWidgetPicture,
                            x,
                            500,
                            3,
                            4,
                            kMenuWidgetPicture,
                            x,
                            300,
                            x,
                            480,
                            5,
                            -1});
  }

  // The menu bank; `extra` adds instructions after the widgets.
  void WriteMenuBank(const std::function<void(datakit::ScriptWriter&)>& extra = nullptr) {
    datakit::ScriptBankBuilder builder;
    datakit::ScriptWriter& s = builder.Script(builder.ScriptAt(0));
    for (std::int32_t sprite : {0, 1, 7, 8, 9}) {
      s.Op(EV_NEW_SPRITE_WIDGET, {kMenuWidgetPicture, 0, 0, sprite});
    }
    for (std::int32_t i = 0; i < 7; ++i) {
      s.Op(EV_NEW_TOGGLE, {kMenuWidgetPicture, 10 + 60 * i, 10, 0, 1, 2, i, -1});
    }
    for (std::int32_t k = 0; k < 6; ++k) {
      s.Op(EV_NEW_TOGGLE, {kMenuWidgetPicture, 10 + 60 * k, 40, 0, 1, 2, 7 + k, -1});
      s.Op(EV_NEW_TOGGLE, {kMenuWidgetPicture, 0, 0, 0, 1, 2, 13 + k, -1});
      s.Op(EV_NEW_TOGGLE, {kMenuWidgetPicture, 0, 0, 0, 1, 2, 19 + k, -1});
      s.Op(EV_NEW_BUTTON, {kMenuWidgetPicture, 10 + 60 * k, 560, 3, 4, 19 + k, -1, -1});
    }
    for (std::int32_t i = 0; i < 4; ++i) {
      s.Op(EV_NEW_TOGGLE, {kMenuWidgetPicture, 10 + 60 * i, 70, 0, 1, 2, 25 + i, -1});
    }
    for (std::int32_t i = 0; i < 7; ++i) {
      s.Op(EV_NEW_BUTTON, {kMenuWidgetPicture, 700, 100 + 30 * i, 3, 4, i, -1, -1});
    }
    for (std::int32_t anim : {0, 1, 8, 9, 10, 11, 12}) {
      s.Op(EV_NEW_ANIM_WIDGET, {anim, kMenuWidgetPicture, 0, 0, AWM_LOOP, 1, 1});
    }
    s.Op(EV_NEW_LABEL, {kMenuWidgetPicture, 600, 20, 0, MENU_ELEMENT_LABEL, -1});
    NewScrollBar(s, MENU_JOURNAL_BAR, 760);
    if (extra) {
      extra(s);
    }
    datakit::ScriptBankImage image;
    std::vector<std::string> errors;
    ASSERT_TRUE(builder.Build(image, errors));
    ASSERT_TRUE(plat::WriteWholeFile("script\\menu.scr", datakit::EncodeScriptBank(image)));
  }

  // The scene entered with the menu's bank written, then the menu opened as
  // the field opens it.
  void OpenMenu() {
    WriteMenuBank();
    EnterAndOpen();
  }
  void EnterAndOpen() {
    Enter(0);
    game_->returnState = GS_FIELD;
    game_->stateArg = kMenuBankText;
    game_->state = GS_ENTER_PARTY_MENU;
    RunGameState(game_);
    ASSERT_EQ(game_->state, GS_PARTY_MENU);
  }

  // One frame of the current state with the given buttons.
  void Frame(std::int32_t inputBits) {
    game_->inputBits = inputBits;
    RunGameState(game_);
    game_->inputBits = 0;
  }
  void PointAt(std::int32_t left, std::int32_t top) {
    game_->mouseX = left + kMenuWidgetWidth / 2;
    game_->mouseY = top + kMenuWidgetHeight / 2;
  }
  // A left click on tab toggle `tab`.
  void ClickTab(std::int32_t tab) {
    PointAt(10 + 60 * tab, 10);
    Frame(MB_LEFT_CLICK);
  }
  // A click on button i of the right edge, then frames until the state
  // changes or the press ends; the frames presented meanwhile.
  std::uint64_t PressButton(std::int32_t i) {
    const std::uint64_t before = plat::headless::LastPresentedFrame().count;
    const std::int32_t state = game_->state;
    PointAt(700, 100 + 30 * i);
    Frame(MB_LEFT_CLICK);
    for (int frame = 0; frame < 8 && game_->state == state; ++frame) {
      Frame(0);
    }
    return plat::headless::LastPresentedFrame().count - before;
  }
};
