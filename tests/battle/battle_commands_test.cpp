// The command ring: its slide-in (through the widgets' scripted draws), the
// four commands with seals and a lost selection, the escape roll, and the
// right click's precedence.
#include "battle/battle_commands.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "battle/battle_action_kind.h"
#include "battle/battle_commands_test_support.h"
#include "battle/battle_escape_label.h"
#include "engine/random.h"
#include "engine/script_vars.h"
#include "game/spine/battle_flags.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr int kSlideFrames = 19;  // 18 steps, then Clear
constexpr int kPanelFrames = 10;  // 9 steps, then Show and Clear

// Each test starts from the entered two-member, one-monster battle with its widgets made, and sets
// the living-monster count to 1 by hand.
class BattleRingTest : public CommandsTest {
 protected:
  void SetUp() override {
    CommandsTest::SetUp();
    EnterWithWidgets();
    g_LivingMonsters = 1;
  }
  // Selects the first member and runs the whole slide, so every button has reached its end before
  // a test presses it.
  void OpenRing() {
    Select(first_);
    Frames(kSlideFrames);
  }
  // Counts the draw-list sprites whose frame-end callback is DrawEscapeFailedLabel; a failed
  // escape leaves two of them.
  int EscapeLabels() const {
    int count = 0;
    for (Sprite* s = game_->battleDrawList->head; s != nullptr; s = s->next) {
      count += s->onFrameEnd == DrawEscapeFailedLabel ? 1 : 0;
    }
    return count;
  }
};

// Frame by frame: the first frame opens the ring; frame 9 has the panels at their final y with
// their scripts still running; frame 10 shows and clears them; frame 19 leaves every button at its
// g_RingButtonEnds point with its script gone and 4 × 18 = 72 afterimages; frame 20 moves the hit
// rectangles without adding afterimages.
TEST_F(BattleRingTest, ButtonsSlideInWithEighteenAfterimagesAndPanelsShowOnFrameTen) {
  Select(first_);
  Frame();
  EXPECT_EQ(game_->ringOpen, 1);
  // One frame has run already, so nine have run after this line.
  Frames(kPanelFrames - 2);
  const TextLabel& topPanel = *game_->labels[0];
  const TextLabel& bottomPanel = *game_->labels[3];
  EXPECT_EQ(topPanel.sprite->y, 9);
  EXPECT_EQ(bottomPanel.sprite->y, 511);
  EXPECT_NE(topPanel.sprite->script, nullptr);  // still to Show
  Frame();
  EXPECT_EQ(topPanel.sprite->script, nullptr);
  EXPECT_EQ(bottomPanel.sprite->script, nullptr);
  EXPECT_EQ(topPanel.sprite->x, 381);
  EXPECT_EQ(bottomPanel.sprite->x, 9);
  // Panels of empty slots are not drawn, so they do not move.
  EXPECT_EQ(game_->labels[1]->sprite->y, -81);
  // Ten frames have run, so eight more bring the count to 18; the buttons are still scripted at
  // that point.
  Frames(kSlideFrames - kPanelFrames - 1);
  for (int i = 0; i < RING_BUTTON_COUNT; ++i) {
    EXPECT_NE(game_->buttons[i]->sprite->script, nullptr) << i;
  }
  Frame();
  EXPECT_EQ(Afterimages(), 4 * 18);
  for (int i = 0; i < RING_BUTTON_COUNT; ++i) {
    const Button& button = *game_->buttons[i];
    EXPECT_EQ(button.sprite->script, nullptr) << i;
    EXPECT_EQ(button.sprite->x, g_RingButtonEnds[static_cast<std::size_t>(i)].x) << i;
    EXPECT_EQ(button.sprite->y, g_RingButtonEnds[static_cast<std::size_t>(i)].y) << i;
  }
  Frame();  // the hit rectangles follow the sprites
  EXPECT_EQ(game_->buttons[RING_ATTACK_BUTTON]->left, 331);
  EXPECT_EQ(game_->buttons[RING_ATTACK_BUTTON]->top, 209);
  EXPECT_EQ(Afterimages(), 4 * 18);
}

TEST_F(BattleRingTest, AttackItemAndMagicOnTheirRelease) {
  OpenRing();
  // The command acts only on the frame after PressRingButton, the one in which the button reports
  // its release; until then the menu stays closed.
  PressRingButton(RING_ITEM_BUTTON);
  EXPECT_EQ(game_->commandMenuOpen, 0);
  Frame();
  EXPECT_EQ(game_->commandMenuOpen, 1);
  EXPECT_EQ(game_->battleMenuMode, 0);
  EXPECT_EQ(game_->buttons[RING_ITEM_BUTTON]->state, BTN_IDLE);

  // The menu is closed by hand so the ring takes the next press; the stale selection 5 shows that
  // the magic menu resets it to -1.
  game_->commandMenuOpen = 0;
  game_->battleMenuSel = 5;
  PressRingButton(RING_MAGIC_BUTTON);
  Frame();
  EXPECT_EQ(game_->commandMenuOpen, 1);
  EXPECT_EQ(game_->battleMenuMode, 1);
  EXPECT_EQ(game_->battleMenuSel, -1);

  game_->commandMenuOpen = 0;
  // A leftover bonus shows that choosing attack clears it, along with closing the ring and moving
  // its widgets to RING_HIDDEN_POS.
  g_BattleDamageBonus = 30;
  PressRingButton(RING_ATTACK_BUTTON);
  Frame();
  EXPECT_EQ(first_->state, AS_TARGETING);
  EXPECT_EQ(g_BattleActionKind, BA_ATTACK);
  EXPECT_EQ(g_BattleDamageBonus, 0);
  EXPECT_EQ(game_->ringOpen, 0);
  EXPECT_EQ(game_->buttons[RING_ATTACK_BUTTON]->left, RING_HIDDEN_POS);
  EXPECT_EQ(game_->labels[0]->x, RING_HIDDEN_POS);
}

// For each command, a seal on the member still lets the button finish its press, but the ring
// stays open, no menu opens and the member stays ready.
TEST_F(BattleRingTest, ASealedCommandIsPressedButDoesNothing) {
  struct Case {
    int button;
    std::int32_t CharacterRecord::*seal;
  };
  for (const Case& c : {Case{RING_ATTACK_BUTTON, &CharacterRecord::attackSealed},
                        Case{RING_ITEM_BUTTON, &CharacterRecord::itemSealed},
                        Case{RING_MAGIC_BUTTON, &CharacterRecord::magicSealed},
                        Case{RING_ESCAPE_BUTTON, &CharacterRecord::escapeSealed}}) {
    // The ring is still open from the previous row; OpenRing selects the member again and runs the
    // slide frames again.
    OpenRing();
    first_->record->*c.seal = 1;
    PressRingButton(c.button);
    Frame();
    EXPECT_EQ(game_->buttons[c.button]->state, BTN_RELEASED) << c.button;
    EXPECT_EQ(game_->ringOpen, 1) << c.button;
    EXPECT_EQ(game_->commandMenuOpen, 0) << c.button;
    EXPECT_EQ(first_->state, AS_READY) << c.button;
    EXPECT_EQ(game_->battlePhase, BS_RUNNING) << c.button;
    // The seal is cleared so the next row tests only its own flag.
    first_->record->*c.seal = 0;
  }
}

// When escape is not allowed it fails at once: the member goes back to charging with an empty
// gauge, the selection is cleared and the action is marked done.
TEST_F(BattleRingTest, EscapeNotAllowedAlwaysFailsWithoutADraw) {
  OpenRing();
  g_EscapeAllowed = 0;
  ResetGameRand();
  PressRingButton(RING_ESCAPE_BUTTON);
  Frame();
  EXPECT_EQ(EscapeLabels(), 2);
  EXPECT_EQ(first_->state, AS_CHARGING);
  EXPECT_EQ(first_->gauge, 0.0F);
  EXPECT_EQ(game_->battleSelected, nullptr);
  EXPECT_EQ(game_->actionDone, 1);
  EXPECT_EQ(game_->ringOpen, 0);
  EXPECT_EQ(game_->battlePhase, BS_RUNNING);
  EXPECT_EQ(GameRand(), 41);  // the generator's first draw: none was taken
}

// With the reset generator the roll sees 41, which is below 50, so the battle leaves with outcome
// 0 over the sentinel 7; in the second half one draw is spent first, the roll sees 67 and the
// escape fails.
TEST_F(BattleRingTest, EscapeSucceedsOnADrawBelowFiftyAndFailsOnTheNext) {
  OpenRing();
  ResetGameRand();  // draws 41, then 67
  g_ScriptVars[SCRIPT_VAR_BATTLE_OUTCOME] = 7;
  PressRingButton(RING_ESCAPE_BUTTON);
  Frame();
  EXPECT_EQ(game_->battlePhase, BS_LEAVE);
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_BATTLE_OUTCOME], 0);
  EXPECT_EQ(game_->buttons[RING_ESCAPE_BUTTON]->state, BTN_IDLE);
  EXPECT_EQ(EscapeLabels(), 0);

  // The phase is put back by hand so the ring can open again.
  game_->battlePhase = BS_RUNNING;
  OpenRing();
  ResetGameRand();
  GameRand();
  PressRingButton(RING_ESCAPE_BUTTON);
  Frame();
  EXPECT_EQ(game_->battlePhase, BS_RUNNING);
  EXPECT_EQ(EscapeLabels(), 2);
  EXPECT_EQ(first_->state, AS_CHARGING);
}

// Each cancel undoes only the innermost open step, in this order: targeting, then the menu, then
// the ring; once nothing is open, a cancel does nothing.
TEST_F(BattleRingTest, CancelBacksOutOfTargetingThenAMenuThenTheRing) {
  OpenRing();
  // Cancelling from targeting clears the requester, puts the member back to ready and leaves
  // drawFlag set only on markers 0 and 3, the indices of the members' formation slots.
  g_CommandRequester = second_;
  first_->state = AS_TARGETING;
  game_->ringOpen = 0;
  for (int i = 0; i < 6; ++i) {
    game_->anims[i]->drawFlag = 1;
  }
  CancelBattleCommand(game_);
  EXPECT_EQ(g_CommandRequester, nullptr);
  EXPECT_EQ(first_->state, AS_READY);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(game_->anims[i]->drawFlag, i == 0 || i == 3 ? 1 : 0) << i;
  }
  EXPECT_EQ(game_->ringOpen, 0);
  Frame();  // the same frame's command UI reopens the ring
  EXPECT_EQ(game_->ringOpen, 1);

  Frames(kSlideFrames);
  // With the menu open, a cancel closes only the menu; the ring stays open and its buttons slide
  // in again (magic at -225 with a script running), while the panels' scripts stay cleared.
  game_->commandMenuOpen = 1;
  CancelBattleCommand(game_);
  EXPECT_EQ(game_->commandMenuOpen, 0);
  EXPECT_EQ(game_->ringOpen, 1);
  EXPECT_EQ(game_->buttons[RING_MAGIC_BUTTON]->left, -225);
  EXPECT_NE(game_->buttons[RING_MAGIC_BUTTON]->sprite->script, nullptr);
  EXPECT_EQ(game_->labels[0]->sprite->script, nullptr);  // panels stay

  // With only the ring left, a cancel closes it, hides its buttons and ends the member's action
  // with no selection.
  CancelBattleCommand(game_);
  EXPECT_EQ(game_->ringOpen, 0);
  EXPECT_EQ(game_->actionDone, 1);
  EXPECT_EQ(game_->battleSelected, nullptr);
  EXPECT_EQ(game_->buttons[RING_MAGIC_BUTTON]->left, RING_HIDDEN_POS);

  game_->actionDone = 0;
  CancelBattleCommand(game_);  // nothing open, nobody selected
  EXPECT_EQ(game_->actionDone, 0);
}

// For each button, the ring is cancelled while a press runs and the remaining press frames point
// off-screen; the button still reports its release, but no command acts.
TEST_F(BattleRingTest, AReleaseAfterTheSelectionWentDoesNothing) {
  for (int button : {RING_ATTACK_BUTTON, RING_ITEM_BUTTON, RING_MAGIC_BUTTON, RING_ESCAPE_BUTTON}) {
    OpenRing();
    const Button& pressed = *game_->buttons[button];
    const std::int32_t x = pressed.left + 5;
    const std::int32_t y = pressed.top + 5;
    Frame(x, y, MB_LEFT_CLICK);
    CancelBattleCommand(game_);  // the ring closes while the press runs
    ASSERT_EQ(game_->battleSelected, nullptr);
    // Cleared so that the check below shows the release did not set it again.
    game_->actionDone = 0;
    for (int i = 0; i < BUTTON_PRESS_FRAMES; ++i) {
      Frame(RING_HIDDEN_POS + 5, RING_HIDDEN_POS + 5);
    }
    EXPECT_EQ(pressed.state, BTN_RELEASED) << button;
    EXPECT_EQ(game_->commandMenuOpen, 0) << button;
    EXPECT_EQ(game_->actionDone, 0) << button;
    EXPECT_EQ(first_->state, AS_READY) << button;
    EXPECT_EQ(EscapeLabels(), 0) << button;
  }
}

// A ring whose script made none of its buttons ends the battle as an escape
// would, allowed or not (no draw is taken); one button left is a ring that
// opens as before.
TEST_F(BattleRingTest, ARingWithoutButtonsEndsTheBattleAsAnEscape) {
  // A case lists the ring buttons it keeps, the escape flag, and whether the battle should leave.
  struct Case {
    std::vector<int> kept;
    std::int32_t escapeAllowed;
    bool leaves;
  };
  const Case cases[] = {
      {{}, 1, true},
      {{}, 0, true},
      {{RING_ESCAPE_BUTTON}, 0, false},
      {{RING_ATTACK_BUTTON}, 1, false},
  };
  for (const Case& c : cases) {
    // The buttons the row drops are set aside and given back after it.
    Button* aside[RING_BUTTON_COUNT] = {};
    for (int i = 0; i < RING_BUTTON_COUNT; ++i) {
      if (std::find(c.kept.begin(), c.kept.end(), i) == c.kept.end()) {
        // Swapping puts a null pointer in each dropped slot, as a ring made without that button
        // would have.
        std::swap(aside[i], game_->buttons[i]);
      }
    }
    g_EscapeAllowed = c.escapeAllowed;
    // 7 is a sentinel: leaving writes 0, and a ring that opens leaves it at 7.
    g_ScriptVars[SCRIPT_VAR_BATTLE_OUTCOME] = 7;
    game_->battlePhase = BS_RUNNING;
    game_->ringOpen = 0;
    ResetGameRand();
    Select(first_);
    Frame();
    // The row index, taken from the case's address, labels any failure.
    const std::size_t row = static_cast<std::size_t>(&c - cases);
    EXPECT_EQ(game_->battlePhase, c.leaves ? BS_LEAVE : BS_RUNNING) << row;
    EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_BATTLE_OUTCOME], c.leaves ? 0 : 7) << row;
    EXPECT_EQ(game_->ringOpen, c.leaves ? 0 : 1) << row;
    EXPECT_EQ(game_->actionDone, c.leaves ? 1 : 0) << row;
    EXPECT_EQ(GameRand(), 41) << row;  // no escape roll was made
    // Only the slots that were swapped out are given back, so the next case and TearDown see all
    // four buttons.
    for (int i = 0; i < RING_BUTTON_COUNT; ++i) {
      if (aside[i] != nullptr) {
        game_->buttons[i] = aside[i];
      }
    }
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
