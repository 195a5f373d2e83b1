#pragma once
// Crafting screen tests: the party menu fixture's bank with the crafting
// widgets added (sprites 10-11, anims 14-16, labels 5-6 and 8-15, slot
// buttons 9-12, confirm 13, leave 14, accept 17, back 18, scroll bar 2),
// crafting animations of three frames at two ticks each, and helpers that
// enter a screen from the status tab and drive its frames.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/random.h"
#include "engine/scroll_bar.h"
#include "game/party/save_flags.h"
#include "game/ui/game_edit_line.h"
#include "menus/craft_globals.h"
#include "menus/craft_screen_layout.h"
#include "menus/craft_screen_list.h"
#include "menus/craft_timeline.h"
#include "menus/menu_status_tab.h"
#include "menus/party_menu_test_support.h"

inline constexpr std::int32_t kCraftAnimFrames = 3;
inline constexpr std::int32_t kCraftAnimTicks = 2;  // the status tab's
inline constexpr std::int32_t kConfirmAt[2] = {700, 320};
inline constexpr std::int32_t kLeaveAt[2] = {700, 350};
inline constexpr std::int32_t kAcceptAt[2] = {700, 380};
inline constexpr std::int32_t kBackAt[2] = {700, 410};
inline constexpr std::int32_t kCompositionLabelY = 530;
inline constexpr std::int32_t kCandidateLabelY = 380;
inline constexpr std::int32_t kFadeInFrames = 17;
inline constexpr std::int32_t kBurstFrames = 32;

class CraftScreenTest : public PartyMenuTest {
 protected:
  void SetUp() override {
    PartyMenuTest::SetUp();
    for (const std::int32_t picture : {306, 307, 308}) {
      Picture(picture, ("pic\\craft" + std::to_string(picture) + ".pic").c_str(),
              std::vector<datakit::PictureFrame>(kCraftAnimFrames, FieldFlatFrame(20, 20, 0x0F0F)));
    }
    texts_.Set(996, "Name");
    texts_.Set(997, "_");
    texts_.Set(403, "HP\nMP");
    texts_.Set(901, "Star Blade");
    ResetCraftGlobals();
    g_TitleNameBonusAvailable = 0;
    EditLine_Reset();
    ResetGameRand();
  }
  void TearDown() override {
    EditLine_Reset();
    PartyMenuTest::TearDown();
  }

  // The menu built with the crafting widgets (but the buttons `without`), and
  // the screen entered through the status tab's craft action for a crafter of
  // the screen's skill.
  void OpenScreen(CraftScreen screen, std::vector<std::int32_t> without = {}) {
    screen_ = screen;
    WriteMenuBank([&without](datakit::ScriptWriter& s) { CraftWidgets(s, without); });
    EnterAndOpen();
    CharacterRecord& crafter = *game_->party[0];
    crafter.specialSkill = static_cast<std::int32_t>(screen);
    RunCraftAction(game_, crafter);
    ASSERT_EQ(game_->state, GS_FORGE + static_cast<std::int32_t>(screen));
  }
  const CraftScreenLayout& Layout() const { return CraftScreenLayoutOf(screen_); }

  ItemRecord& Put(int slot, std::int32_t id, std::int32_t type, std::int32_t count = 5,
                  std::int32_t forgeMaterial = 1) {
    ItemRecord& item = game_->bag[static_cast<std::size_t>(slot)];
    item = ItemRecord{};
    item.id = id;
    item.type = type;
    item.count = count;
    item.forgeMaterial = forgeMaterial;
    item.descTextId = -1;
    item.effect = -1;
    item.pictureFrame = slot;
    return item;
  }
  std::int32_t Count(int slot) const { return game_->bag[static_cast<std::size_t>(slot)].count; }

  // A base and a material of the screen's kinds in bag slots 0 and 1, placed
  // in crafting slots 0 and 1.
  std::int32_t MaterialType() const {
    static constexpr std::int32_t kMaterials[] = {0x100000, 0x80000, 0x400000};
    return kMaterials[static_cast<int>(screen_)];
  }
  void PlaceBaseAndMaterial() {
    static constexpr std::int32_t kBases[] = {0x10001, 0x200000, 0x800000};
    Put(0, 50, kBases[static_cast<int>(screen_)]).attackBonus = 6;
    ItemRecord& material = Put(1, 51, MaterialType());
    material.attackBonus = 6;
    material.attackCap = 50;
    material.craftGrade = 20;
    ASSERT_TRUE(CraftSlot_Place(game_, 0, 0));
    ASSERT_TRUE(CraftSlot_Place(game_, 1, 1));
  }

  // The pointer over slot s's button where it stands now.
  void PointAtSlot(int slot) {
    const Button& button = *game_->buttons[9 + slot];
    PointAt(button.left, button.top);
  }
  // A frame with a left (or right) click on slot s.
  void ClickSlot(int slot, std::int32_t bits = MB_LEFT_CLICK) {
    PointAtSlot(slot);
    Frame(bits);
  }
  // A frame with the pointer on row r of pick mode's list and a left click.
  void ClickRow(int row) {
    game_->mouseX = 500;
    game_->mouseY = CRAFT_LIST_HIT_TOP + 26 * row + 13;
    Frame(MB_LEFT_CLICK);
  }
  // A click on the button at `at`, then frames until it is released (the
  // release frame included). The pointer stays on the button.
  void Press(const std::int32_t (&at)[2]) {
    PointAt(at[0], at[1]);
    Frame(MB_LEFT_CLICK);
    for (int frame = 0; frame < BUTTON_PRESS_FRAMES; ++frame) {
      Frame(0);
    }
  }
  // Confirm pressed, then frames until the naming phase begins; the frames
  // the countdown took.
  int ConfirmAndCraft() {
    Press(kConfirmAt);
    EXPECT_EQ(game_->craftAnim[0], CRAFT_COUNTDOWN_START);
    int frames = 0;
    while (game_->craftPhase == 0 && frames < 100) {
      Frame(0);
      ++frames;
    }
    return frames;
  }
  // Through the fade-in and the burst to the first name-entry frame.
  void ToNameEntry() {
    ConfirmAndCraft();
    for (int frame = 0; frame < kFadeInFrames + kBurstFrames; ++frame) {
      Frame(0);
    }
  }
  void Type(const std::string& bytes) { TypedChars_Append(bytes.data(), bytes.size()); }
  std::uint64_t Presented() const { return plat::headless::LastPresentedFrame().count; }

  CraftScreen screen_ = CraftScreen::Forge;

 private:
  static void CraftWidgets(datakit::ScriptWriter& s, const std::vector<std::int32_t>& without) {
    for (const std::int32_t sprite : {10, 11}) {
      s.Op(EV_NEW_SPRITE_WIDGET, {kMenuWidgetPicture, 0, 0, sprite});
    }
    for (const std::int32_t anim : {14, 15, 16}) {
      s.Op(EV_NEW_ANIM_WIDGET, {anim, kMenuWidgetPicture, 470, 250, AWM_LOOP, 1, 1});
    }
    for (const std::int32_t label : {5, 6, 10, 11, 12, 13, 14, 15}) {
      s.Op(EV_NEW_LABEL, {kMenuWidgetPicture, 0, 0, 0, label, -1});
    }
    s.Op(EV_NEW_LABEL, {kMenuWidgetPicture, 0, kCompositionLabelY, 0, 8, -1});
    s.Op(EV_NEW_LABEL, {kMenuWidgetPicture, 0, kCandidateLabelY, 0, 9, -1});
    for (std::int32_t slot = 0; slot < CRAFT_SLOT_COUNT; ++slot) {
      s.Op(EV_NEW_BUTTON, {kMenuWidgetPicture, 0, 0, 3, 4, 9 + slot, -1, -1});
    }
    const std::pair<std::int32_t, const std::int32_t*> buttons[] = {
        {13, kConfirmAt}, {14, kLeaveAt}, {17, kAcceptAt}, {18, kBackAt}};
    for (const auto& [index, at] : buttons) {
      if (std::find(without.begin(), without.end(), index) != without.end()) {
        continue;
      }
      s.Op(EV_NEW_BUTTON, {kMenuWidgetPicture, at[0], at[1], 3, 4, index, -1, -1});
    }
    s.Op(EV_NEW_SCROLLBAR, {2,
                            kMenuWidgetPicture,
                            670,
                            270,
                            0,
                            kMenuWidgetPicture,
                            670,
                            250,
                            1,
                            2,
                            kMenuWidgetPicture,
                            670,
                            520,
                            3,
                            4,
                            kMenuWidgetPicture,
                            670,
                            270,
                            670,
                            500,
                            5,
                            -1});
  }
};
