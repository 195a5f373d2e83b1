// The three crafting screens on the tests' menu bank: the countdown from
// confirm to naming with its slide and fades, pick mode and the item lists,
// emptying and leaving, the confirm rules, and the naming phase's buttons,
// input method and caret.
#include "menus/craft_screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim_widget.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "game/party/bag.h"
#include "game/tables/record_text.h"
#include "menus/craft_screen_test_support.h"
#include "platform/headless/headless_ime.h"
#include "support/text_recorder.h"

namespace {
namespace QUORVEL_UNITY_FILE {

std::string ScreenName(const testing::TestParamInfo<CraftScreen>& info) {
  static const char* const kNames[] = {"Forge", "B", "C"};
  return kNames[static_cast<int>(info.param)];
}

class CraftScreenFlowTest : public CraftScreenTest,
                            public testing::WithParamInterface<CraftScreen> {};

// Confirm holds the pointer, the slots slide together over ten frames, the
// result appears once the three-frame animation has played (20 frames after
// confirm), the frame after it is kept, and naming fades in for 17 frames
// and bursts for 32, every frame presented once.
TEST_P(CraftScreenFlowTest, FromConfirmThroughTheSlideAndFadesToNaming) {
  OpenScreen(GetParam());
  PlaceBaseAndMaterial();
  Press(kConfirmAt);
  ASSERT_EQ(game_->craftAnim[0], CRAFT_COUNTDOWN_START);
  const MenuPoint held = g_CraftPointerSave[static_cast<int>(screen_)];
  EXPECT_EQ(held.x, game_->mouseX);
  EXPECT_EQ(held.y, game_->mouseY);
  EXPECT_EQ(game_->itemHeld, 0);

  const MenuPoint start = Layout().buttons[0];
  const MenuPoint step = Layout().slideSteps[0];
  // The animation is updated from the frame whose countdown is below 1980, six
  // times (three frames of two ticks); the frame after sees it ended.
  const int resultFrame =
      (CRAFT_COUNTDOWN_START - CRAFT_ANIM_FROM + 1) + kCraftAnimFrames * kCraftAnimTicks + 1;
  for (int frame = 1; frame <= resultFrame; ++frame) {
    SCOPED_TRACE(frame);
    const std::uint64_t before = Presented();
    // Wherever the pointer goes and whatever it clicks, it is held.
    PointAt(kLeaveAt[0], kLeaveAt[1]);
    Frame(MB_LEFT_CLICK);
    EXPECT_EQ(Presented(), before + 1);
    EXPECT_EQ(game_->mouseX, held.x);
    EXPECT_EQ(plat::headless::PointerX(), held.x);
    EXPECT_EQ(plat::headless::PointerY(), held.y);
    const int slid = std::min(frame - 1, 10);
    EXPECT_EQ(game_->buttons[9]->left, start.x + step.x * slid);
    EXPECT_EQ(game_->buttons[9]->top, start.y + step.y * slid);
    EXPECT_EQ(game_->craftResult.count, frame == resultFrame ? 1 : 0);
  }
  EXPECT_EQ(game_->craftAnim[0], 1);
  EXPECT_EQ(game_->labels[CRAFT_RESULT_LABEL]->frame, game_->craftResult.pictureFrame);
  EXPECT_EQ(game_->state, GS_FORGE + static_cast<int>(screen_)) << "leave took no click";

  Frame(0);  // the kept picture
  EXPECT_EQ(game_->craftPhase, 1);
  const std::vector<std::uint16_t> kept = plat::headless::LastPresentedFrame().pixels;

  for (int frame = 0; frame < kFadeInFrames; ++frame) {
    EXPECT_EQ(game_->craftAnim[2], CRAFT_FADE_IN_START - 2 * frame);
    Frame(0);
  }
  EXPECT_EQ(game_->craftAnim[2], -1);
  EXPECT_NE(plat::headless::LastPresentedFrame().pixels, kept) << "dimmed";
  const Sprite& burst = *game_->labels[14]->sprite;
  for (int frame = 0; frame < kBurstFrames; ++frame) {
    Frame(0);
    EXPECT_EQ(burst.drawMode & SPRITE_DRAW_MODE_MASK, SDM_FADE);
    EXPECT_EQ(burst.fade, CRAFT_BURST_START - 4 * frame);
    EXPECT_EQ(game_->craftAnim[1], 0);
  }
  EXPECT_EQ(game_->craftAnim[3], 0);
  const std::uint64_t before = Presented();
  Frame(0);
  EXPECT_EQ(burst.drawMode & SPRITE_DRAW_MODE_MASK, SDM_ALPHA);
  EXPECT_EQ(game_->craftAnim[1], 4) << "the items start to fade into the result";
  EXPECT_EQ(game_->itemSprite->drawMode & SPRITE_DRAW_MODE_MASK, SDM_ALPHA)
      << "the item sprite is back for the other screens";
  EXPECT_EQ(Presented(), before + 1);
}

// Back keeps the placed items (their counts stay taken); confirming again
// computes the result anew from them.
TEST_P(CraftScreenFlowTest, BackKeepsTheSlotsAndANewConfirmRecomputes) {
  OpenScreen(GetParam());
  PlaceBaseAndMaterial();
  ToNameEntry();
  const std::int32_t first = game_->craftResult.attackBonus;
  Press(kBackAt);
  EXPECT_EQ(game_->craftPhase, 0);
  EXPECT_EQ(game_->craftMaterials[0], 0);
  EXPECT_EQ(game_->craftMaterials[1], 1);
  EXPECT_EQ(Count(0), 4);
  EXPECT_EQ(Count(1), 4);

  CraftMaterials[1].attackBonus = 8;  // what is placed decides the new result
  game_->craftResult.attackBonus = -5;
  ConfirmAndCraft();
  EXPECT_EQ(game_->craftPhase, 1);
  EXPECT_NE(game_->craftResult.attackBonus, -5);
  EXPECT_EQ(game_->craftResult.attackBonus == first, screen_ == CraftScreen::C)
      << "C's crafter caps the attack at 0";
}

// The name typed reaches the line (the queue is emptied every frame); accept
// bags the result under it and uses the items up.
TEST_P(CraftScreenFlowTest, AcceptBagsTheNamedResult) {
  OpenScreen(GetParam());
  PlaceBaseAndMaterial();
  ToNameEntry();
  Press(kAcceptAt);
  EXPECT_EQ(game_->craftPhase, 1) << "an empty name is not accepted";
  Type("Axe");
  Frame(0);
  EXPECT_STREQ(g_EditLine, "Axe");
  EXPECT_EQ(g_TypedCount, 0);
  Press(kAcceptAt);
  EXPECT_EQ(game_->craftPhase, 0);
  EXPECT_FALSE(CraftSlot_IsOccupied(*game_, 0));
  EXPECT_FALSE(CraftSlot_IsOccupied(*game_, 1));
  EXPECT_EQ(Count(0), 4);
  const ItemRecord& made = game_->bag[2];
  EXPECT_EQ(made.id, -1);
  EXPECT_EQ(made.count, 1);
  EXPECT_EQ(RecordText(made.customName), "Axe");
}

// While the input method is on, clicks do nothing and its composition is
// drawn in cells of label 8 (one per two bytes) beside label 9, each keeping
// its own y.
TEST_P(CraftScreenFlowTest, ClicksAreIgnoredWhileTheInputMethodIsOn) {
  OpenScreen(GetParam());
  PlaceBaseAndMaterial();
  ToNameEntry();
  Type("Axe");
  game_->ime.on = 1;
  std::strcpy(game_->ime.inputText,
              "\xA4\xA4\xA4\xE5"
              "a");  // 中文a: three cells
  Press(kAcceptAt);
  EXPECT_EQ(game_->craftPhase, 1);
  EXPECT_EQ(game_->labels[8]->x, 30 + 20 * 2);
  EXPECT_EQ(game_->labels[8]->y, kCompositionLabelY);
  EXPECT_EQ(game_->labels[9]->x, 200);
  EXPECT_EQ(game_->labels[9]->y, kCandidateLabelY);
  game_->ime.on = 0;
  Press(kAcceptAt);
  EXPECT_EQ(game_->craftPhase, 0);
}

// The input method read at the fade-in's end: while it is on, its name is
// drawn over the candidate panel, white at (201, 391) with a black copy at
// (200, 390), above the candidate line; with it off, neither.
TEST_P(CraftScreenFlowTest, TheInputMethodsNameIsDrawnAboveTheCandidates) {
  OpenScreen(GetParam());
  PlaceBaseAndMaterial();
  plat::headless::BackendIme().name = "Pinyin";
  ToNameEntry();
  ASSERT_TRUE(ImeInput_IsOn(game_->ime));
  std::strcpy(game_->ime.candidateLine, "1:a 2:b ");
  TextRecorder text;
  Frame(0);
  EXPECT_EQ(text.At(201, 391).text, "-c255255255Pinyin");
  EXPECT_EQ(text.At(200, 390).text, "-c000000000Pinyin");
  EXPECT_EQ(text.At(201, 419).text, "-c2552552551:a 2:b ");
  EXPECT_EQ(text.At(200, 418).text, "-c0000000001:a 2:b ");
  game_->ime.on = 0;
  text.Clear();
  Frame(0);
  EXPECT_FALSE(text.Has(201, 391));
  EXPECT_FALSE(text.Has(200, 390));
}

// The name entry's texts: the prompt (text 996) black at (69, 312) and blue
// at (70, 313); the caret (text 997) at 63 + 12 a single-byte character and
// 22 a Big5 pair before it, y 343, shown 10 frames of 20; the line at (69,
// 342); screen C's value names and eight values beside them, the others' stat
// lines instead.
TEST_P(CraftScreenFlowTest, TheNameEntryWritesThePromptTheCaretTheLineAndTheValues) {
  OpenScreen(GetParam());
  PlaceBaseAndMaterial();
  ToNameEntry();
  Type("Ab\xA4\xA4");
  TextRecorder text;
  Frame(0);
  const auto expect = [&](std::int32_t x, std::int32_t y, const std::string& line,
                          std::int32_t charGap, std::int32_t lineGap) {
    SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ")");
    const TextCall call = text.At(x, y);
    EXPECT_EQ(call.text, line);
    EXPECT_EQ(call.charGap, charGap);
    EXPECT_EQ(call.lineGap, lineGap);
  };
  expect(69, 312, "-c000000000Name", 2, 4);
  expect(70, 313, "-c000000255Name", 2, 4);
  expect(69, 342, "Ab\xA4\xA4", 2, 4);
  EXPECT_EQ(text.At(63 + 12 * 2 + 22, 343).textId, 997);
  const ItemRecord& r = game_->craftResult;
  const std::string values = std::to_string(r.hpRestore) + "\n" + std::to_string(r.mpRestore) +
                             "\n" + std::to_string(r.attackBonus) + "\n" +
                             std::to_string(r.defenceBonus) + "\n" + std::to_string(r.magicBonus) +
                             "\n0\n" + std::to_string(r.speedBonus) + "\n" +
                             std::to_string(r.agilityBonus);
  if (screen_ == CraftScreen::C) {
    expect(240, 130, "-c000000000HP\nMP", 2, 4);
    expect(241, 131, "-c255255255HP\nMP", 2, 4);
    expect(308, 130, "-c000000000" + values, 2, 4);
    expect(309, 131, "-c255255255" + values, 2, 4);
  } else {
    EXPECT_FALSE(text.Has(308, 130)) << "no value column";
  }
  for (int frame = 1; frame < 10; ++frame) {
    Frame(0);
  }
  text.Clear();
  Frame(0);
  EXPECT_FALSE(text.Has(63 + 12 * 2 + 22, 343)) << "the caret's dark half of the blink";
  expect(69, 342, "Ab\xA4\xA4", 2, 4);
}

// Each screen blinks its own caret: 10 frames shown of 20.
TEST_P(CraftScreenFlowTest, EachScreenBlinksItsOwnCaret) {
  OpenScreen(GetParam());
  PlaceBaseAndMaterial();
  ToNameEntry();
  const int own = static_cast<int>(screen_);
  Frame(0);
  EXPECT_EQ(g_NameCaretBlink[own], 1);
  for (int frame = 0; frame < 19; ++frame) {
    Frame(0);
  }
  EXPECT_EQ(g_NameCaretBlink[own], 0);
  for (int other = 0; other < CRAFT_SCREEN_COUNT; ++other) {
    if (other != own) {
      EXPECT_EQ(g_NameCaretBlink[other], 0);
    }
  }
}

// A left click on a slot enters pick mode for it; the list's left click puts
// the row's item in; a right click only leaves pick mode; the forge turns
// pick mode off at confirm, B and C keep it.
TEST_P(CraftScreenFlowTest, PickModeServesTheClickedSlotAndSurvivesAConfirmOutsideTheForge) {
  OpenScreen(GetParam());
  PlaceBaseAndMaterial();
  CraftSlot_Return(game_, 1);
  for (int slot = 10; slot < 22; ++slot) {
    Put(slot, slot, MaterialType());  // enough for the list to scroll
  }
  Frame(0);
  game_->scrollBars[2]->position = 2;
  ClickSlot(1);
  EXPECT_EQ(game_->itemHeld, 1);
  EXPECT_EQ(game_->listRow, 1);
  EXPECT_EQ(game_->scrollBars[2]->position, 0);
  EXPECT_EQ(plat::headless::PointerX(), 520);
  EXPECT_EQ(plat::headless::PointerY(), 290);
  const MenuPoint slot1 = Layout().buttons[1];
  EXPECT_EQ(game_->labels[6]->x, slot1.x - 2);
  EXPECT_EQ(game_->labels[6]->y, slot1.y - 2);

  // Hovering another slot in pick mode keeps the active one.
  PointAtSlot(0);
  Frame(0);
  EXPECT_EQ(game_->listRow, 1);
  const int row = screen_ == CraftScreen::B ? 1 : 0;  // B's material list starts with the base
  ClickRow(row);
  EXPECT_EQ(game_->craftMaterials[1], 1);
  EXPECT_EQ(Count(1), 4);
  EXPECT_EQ(game_->anims[16]->sprite->y, CRAFT_LIST_HIT_TOP + 26 * row);

  ClickSlot(1, MB_RIGHT_CLICK);
  EXPECT_EQ(game_->itemHeld, 0);
  EXPECT_EQ(game_->craftMaterials[1], 1) << "a right click in pick mode empties nothing";

  ClickSlot(1);
  Press(kConfirmAt);
  ASSERT_EQ(game_->craftAnim[0], CRAFT_COUNTDOWN_START);
  EXPECT_EQ(game_->itemHeld, screen_ == CraftScreen::Forge ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, CraftScreenFlowTest,
                         testing::Values(CraftScreen::Forge, CraftScreen::B, CraftScreen::C),
                         ScreenName);

// Which bag items each slot's list shows, in order, and which of them can go
// in: B's lists show items that are no forge material, which stay out.
struct ListCase {
  CraftScreen screen;
  int slot;
  std::vector<int> listed;  // bag slots by row
};

class CraftListTest : public CraftScreenTest, public testing::WithParamInterface<ListCase> {};

TEST_P(CraftListTest, EachSlotListsItsOwnItems) {
  const ListCase& c = GetParam();
  OpenScreen(c.screen);
  Put(0, 10, 0x10001);   // a forge base (kind 1)
  Put(1, 11, 0x100000);  // forge materials
  Put(2, 12, 0x40000);
  Put(3, 13, 0x200000);  // B's bases
  Put(4, 14, 0x80000);
  Put(5, 15, 0x4000000);      // B's material
  Put(6, 16, 0x800000);       // C's base
  Put(7, 17, 0x400000);       // C's material
  Put(8, 18, 0x80000, 5, 0);  // listed by B, no forge material
  ClickSlot(c.slot);
  for (int row = 0; row < static_cast<int>(c.listed.size()); ++row) {
    const int bagSlot = c.listed[static_cast<std::size_t>(row)];
    ClickRow(row);
    EXPECT_EQ(game_->craftMaterials[c.slot], bagSlot == 8 ? -1 : bagSlot) << "row " << row;
    CraftSlot_Return(game_, c.slot);
  }
  ClickRow(static_cast<int>(c.listed.size()));
  EXPECT_EQ(game_->craftMaterials[c.slot], -1) << "nothing past the end";
}

INSTANTIATE_TEST_SUITE_P(Slots, CraftListTest,
                         testing::Values(ListCase{CraftScreen::Forge, 0, {0}},
                                         ListCase{CraftScreen::Forge, 1, {1, 2}},
                                         ListCase{CraftScreen::B, 0, {3, 4, 8}},
                                         ListCase{CraftScreen::B, 1, {3, 4, 5, 8}},
                                         ListCase{CraftScreen::C, 0, {6}},
                                         ListCase{CraftScreen::C, 2, {7}}));

// Pick mode's hit rows are 30 pixels at a 26 pixel pitch, exclusive: where two
// overlap the later wins.
TEST_F(CraftScreenTest, TheLaterOfTwoOverlappingRowsWins) {
  OpenScreen(CraftScreen::B);
  for (int slot = 0; slot < 4; ++slot) {
    Put(slot, 20 + slot, 0x200000);
  }
  ClickSlot(0);
  struct Case {
    std::int32_t x, y, row;
  };
  for (const Case& c : {Case{456, 254, 0}, Case{456, 279, 0}, Case{456, 280, 1}, Case{659, 282, 1},
                        Case{500, 283, 1}, Case{500, 306, 2}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    game_->pickCounter = -1;
    game_->mouseX = c.x;
    game_->mouseY = c.y;
    Frame(0);
    EXPECT_EQ(game_->pickCounter, c.row);
  }
  for (const Case& c : {Case{455, 270, 0}, Case{660, 270, 0}, Case{500, 253, 0}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    game_->pickCounter = 3;
    game_->mouseX = c.x;
    game_->mouseY = c.y;
    Frame(0);
    EXPECT_EQ(game_->pickCounter, 3) << "outside every row";
  }
}

// The last entry taken shrinks the list under the pointer: the next click on
// that row chooses nothing and the pick moves to the new last entry.
TEST_F(CraftScreenTest, ARowPastAShrunkenListPicksTheLastEntry) {
  OpenScreen(CraftScreen::Forge);
  Put(0, 10, 0x10001);
  Put(1, 11, 0x100000);
  Put(2, 12, 0x40000, 1);
  ClickSlot(1);
  ClickRow(1);
  ASSERT_EQ(game_->craftMaterials[1], 2);
  ASSERT_EQ(Count(2), 0);
  ClickRow(1);
  EXPECT_EQ(game_->craftMaterials[1], 2) << "nothing chosen";
  EXPECT_EQ(game_->pickCounter, 0);
  EXPECT_EQ(game_->anims[16]->sprite->y, CRAFT_LIST_HIT_TOP);
  ClickRow(0);
  EXPECT_EQ(game_->craftMaterials[1], 1);
  EXPECT_EQ(Count(2), 1) << "the replaced item went back";
}

// Outside pick mode a hovered slot becomes the active one and a right click
// empties it into the bag.
TEST_F(CraftScreenTest, ARightClickEmptiesTheSlotUnderThePointer) {
  OpenScreen(CraftScreen::C);
  PlaceBaseAndMaterial();
  PointAtSlot(1);
  Frame(0);
  ASSERT_EQ(game_->listRow, 1);
  PointAtSlot(0);
  Frame(0);
  EXPECT_EQ(game_->listRow, 0);
  EXPECT_EQ(game_->labels[6]->x, Layout().buttons[0].x - 2);
  // C shows the slot's picture from the bag slot.
  game_->bag[0].pictureFrame = 7;
  Frame(MB_RIGHT_CLICK);
  EXPECT_FALSE(CraftSlot_IsOccupied(*game_, 0));
  EXPECT_TRUE(CraftSlot_IsOccupied(*game_, 1));
  EXPECT_EQ(Count(0), 5);
  EXPECT_EQ(game_->labels[10]->frame, 7);
}

// Confirm needs a base and a material (B: two items in all, the same).
struct ConfirmCase {
  CraftScreen screen;
  std::vector<int> slots;  // crafting slots filled
  bool starts;
};

class CraftConfirmTest : public CraftScreenTest, public testing::WithParamInterface<ConfirmCase> {};

TEST_P(CraftConfirmTest, ConfirmNeedsABaseAndAMaterial) {
  const ConfirmCase& c = GetParam();
  OpenScreen(c.screen);
  Put(0, 10, 0x10001, 10);
  for (const int slot : c.slots) {
    ASSERT_TRUE(CraftSlot_Place(game_, slot, 0));
  }
  Press(kConfirmAt);
  EXPECT_EQ(game_->craftAnim[0] != 0, c.starts);
}

INSTANTIATE_TEST_SUITE_P(Rules, CraftConfirmTest,
                         testing::Values(ConfirmCase{CraftScreen::Forge, {0}, false},
                                         ConfirmCase{CraftScreen::Forge, {1, 2, 3}, false},
                                         ConfirmCase{CraftScreen::Forge, {0, 3}, true},
                                         ConfirmCase{CraftScreen::B, {0, 2}, true},
                                         ConfirmCase{CraftScreen::B, {1, 2}, false},
                                         ConfirmCase{CraftScreen::C, {0, 1}, true}));

// Leaving presents its frame, then gives every placed item back, returns to
// the party menu and deletes the crafting animation.
TEST_F(CraftScreenTest, LeaveReturnsEveryItemToTheBag) {
  OpenScreen(CraftScreen::Forge);
  PlaceBaseAndMaterial();
  PointAt(kLeaveAt[0], kLeaveAt[1]);
  Frame(MB_LEFT_CLICK);
  for (int frame = 1; frame < BUTTON_PRESS_FRAMES; ++frame) {
    Frame(0);
  }
  const std::uint64_t before = Presented();
  Frame(0);
  EXPECT_EQ(Presented(), before + 1);
  EXPECT_EQ(game_->state, GS_PARTY_MENU);
  EXPECT_EQ(Count(0), 5);
  EXPECT_EQ(Count(1), 5);
  EXPECT_EQ(game_->anims[CRAFT_ANIM_WIDGET], nullptr);
}

// The forge's special recipe keeps its own name and offers no way back.
TEST_F(CraftScreenTest, TheSpecialRecipeHasNoBackAndKeepsItsName) {
  OpenScreen(CraftScreen::Forge);
  const std::int32_t ids[] = {72, 73, 74, 267};
  for (int slot = 0; slot < 4; ++slot) {
    Put(slot, ids[slot], slot == 0 ? 0x10001 : 0x100000);
    ASSERT_TRUE(CraftSlot_Place(game_, slot, slot));
  }
  ToNameEntry();
  ASSERT_EQ(g_SpecialRecipeMade, 1);
  Press(kBackAt);
  EXPECT_EQ(game_->craftPhase, 1);
  Press(kAcceptAt);
  EXPECT_EQ(game_->craftPhase, 0);
  EXPECT_EQ(RecordText(game_->bag[4].customName), "Star Blade");
}

// A phase other than select or name does nothing, not even present.
TEST_F(CraftScreenTest, AnUnknownPhaseDoesNothing) {
  OpenScreen(CraftScreen::B);
  game_->craftPhase = 2;
  const std::uint64_t before = Presented();
  Frame(MB_LEFT_CLICK);
  EXPECT_EQ(Presented(), before);
  EXPECT_EQ(game_->state, GS_CRAFT_B);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
