#pragma once
// Command tests: a small entered battle (two members, one monster) with the
// battle screen's widgets made in the pools by code, each with a picture of
// plain frames, and the HUD pictures EnterBattle loads (190, 191, 16, 311 and
// the portraits, 21). Helpers run frames of the command UI and click.
#include <algorithm>

#include "battle/battle_commands.h"
#include "battle/battle_ring.h"
#include "battle/battle_screen_support.h"
#include "battle/battle_test_support.h"
#include "engine/anim_script.h"
#include "engine/anim_widget.h"
#include "engine/button.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/picture_cache.h"
#include "engine/text_label.h"
#include "engine/toggle_button.h"
#include "game/spine/game.h"

class CommandsTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    ASSERT_TRUE(WriteBattleScreenPictures(texts_));
    PictureCache_Construct(cache_, &game_->textRes, Display_GetDirectDraw(*game_->display));
    g_PictureCache = &cache_;
  }
  void TearDown() override {
    // The battle goes first: its widgets give their pictures back.
    DeleteBattle(game_);
    PictureCache_Destruct(cache_);
    g_PictureCache = nullptr;
    BattleTest::TearDown();
  }

  // Members in formation slots 0 and 3 (party slots 0 and 1), one monster;
  // the widgets of the screen.
  void EnterWithWidgets() {
    AddMember(0, 1, 80, 100).maxMp = 50;
    AddMember(1, 2, 60, 100).formationSlot = 3;
    AddMonster(0, 40).hp = 50;
    ASSERT_TRUE(Enter());
    MakeWidgets();
    first_ = BattleActors()[0];
    second_ = BattleActors()[1];
  }

  void MakeWidgets() {
    for (int i = 0; i < 10; ++i) {
      auto* button = new Button;
      Button_Construct(*button);
      // The ring's normal frames are 1, 3, 5, 7; the page buttons use 1.
      const std::int32_t normal = i < RING_BUTTON_COUNT ? 2 * i + 1 : 1;
      Button_Setup(*button, kRingPicture, 1000, 1000, normal, normal - 1, -1, -1);
      game_->buttons[i] = button;
    }
    for (int i : {0, 1, 2, 3, 4, 5, 6, 15, 16, 17}) {
      auto* label = new TextLabel;
      TextLabel_Construct(*label);
      TextLabel_Setup(*label, kPanelPicture, 1000, 1000, 2, -1);
      game_->labels[i] = label;
    }
    const WidgetCallback radios[] = {OnBattleRadio0, OnBattleRadio1, OnBattleRadio2};
    for (int i = 0; i < 3; ++i) {
      auto* toggle = new ToggleButton;
      ToggleButton_Construct(*toggle);
      ToggleButton_Setup(*toggle, kTogglePicture, 300 + 40 * i, 200, 0, 1, 2, -1);
      toggle->onClick = radios[i];
      game_->toggles[i] = toggle;
    }
    game_->toggles[2]->selected = 1;
    for (int i = 0; i < 6; ++i) {
      auto* marker = new AnimWidget;
      AnimWidget_Construct(*marker);
      AnimWidget_Setup(*marker, kMarkerPicture, 10 * i, 0, AWM_LOOP, 0, 1);
      game_->anims[i] = marker;
    }
  }

  // A ready member picked by the player, as the dispatcher leaves it.
  void Select(Actor* actor) {
    actor->state = AS_READY;
    actor->gauge = 168.0F;
    game_->battleSelected = actor;
    game_->actionDone = 0;
  }

  // One frame of the command UI with the pointer at (x, y) and `bits`.
  void Frame(std::int32_t x = 0, std::int32_t y = 0, std::int32_t bits = 0) {
    g_BattlePointerX = x;
    g_BattlePointerY = y;
    game_->inputBits = bits;
    UpdateBattleCommandUi(game_);
    game_->inputBits = 0;
  }
  void Frames(int n, std::int32_t x = 0, std::int32_t y = 0) {
    for (int i = 0; i < n; ++i) {
      Frame(x, y);
    }
  }
  // A left click on ring button `entry` once it has slid in, then the frames
  // before the one in which it reports BTN_RELEASED (and its command acts).
  void PressRingButton(int entry) {
    const Button& button = *game_->buttons[entry];
    const std::int32_t x = button.left + 5;
    const std::int32_t y = button.top + 5;
    Frame(x, y, MB_LEFT_CLICK);
    Frames(BUTTON_PRESS_FRAMES - 1, x, y);
  }
  // Afterimages waiting in the battle's draw list.
  int Afterimages() const {
    int count = 0;
    for (Sprite* s = game_->battleDrawList->head; s != nullptr; s = s->next) {
      count += s->script == &g_AfterimageScript ? 1 : 0;
    }
    return count;
  }

  PictureCache cache_;
  Actor* first_ = nullptr;
  Actor* second_ = nullptr;
};
