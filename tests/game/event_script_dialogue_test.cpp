// Message, choice and item-gift boxes: when they open, what they put on the
// draw list, when they close, and where a choice leads.
#include "game/script/event_script_dialogue.h"

#include <vector>

#include "datakit/str_res_writer.h"
#include "engine/anim_script.h"
#include "engine/font_test_fixture.h"
#include "engine/fonts.h"
#include "engine/input.h"
#include "engine/mouse_position.h"
#include "engine/msg_text.h"
#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "event_script_test_support.h"
#include "game/party/bag.h"
#include "game/script/event_script_opcodes.h"
#include "game/spine/game_display_steps.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr std::int32_t kMessageText = 20;
constexpr std::int32_t kYesText = 21;
constexpr std::int32_t kNoText = 22;
// The answers' top-left corners.
constexpr std::int32_t kAnswerX = 300;
constexpr std::int32_t kYesY = 400;
constexpr std::int32_t kNoY = 430;

// The twelve operands of a box: picture 3 at (10, 20), the portrait (picture
// `portrait`, none when negative) at (30, 40), the message at (50, 60).
std::vector<std::int32_t> BoxOperands(std::int32_t portrait, std::int32_t typewriter,
                                      std::int32_t framesPerChar) {
  return {3, 10, 20, portrait, 30, 40, -1, kMessageText, 50, 60, typewriter, framesPerChar};
}

std::vector<std::int32_t> Instruction(std::int32_t opcode, std::vector<std::int32_t> operands) {
  std::vector<std::int32_t> words = {opcode, static_cast<std::int32_t>(operands.size())};
  words.insert(words.end(), operands.begin(), operands.end());
  return words;
}

std::vector<std::int32_t> Box(std::int32_t opcode, std::int32_t portrait = -1,
                              std::int32_t typewriter = 0, std::int32_t framesPerChar = 1,
                              std::int32_t yesTarget = -1, std::int32_t noTarget = -1) {
  std::vector<std::int32_t> operands = BoxOperands(portrait, typewriter, framesPerChar);
  if (opcode == EV_SAY_CHOICE) {
    operands.insert(operands.end(), {kYesText, kAnswerX, kYesY, yesTarget, kNoText, kAnswerX, kNoY,
                                     noTarget, -1, 0, 0, -1, -1, 0, 0, -1});
  }
  return Instruction(opcode, operands);
}

std::vector<std::int32_t> Then(std::vector<std::int32_t> words,
                               const std::vector<std::int32_t>& more) {
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

const std::vector<std::int32_t> kSetVar1 = {EV_SET_VAR, 2, 1, 1};

class DialogueTest : public EventScriptTest {
 protected:
  void SetUp() override {
    EventScriptTest::SetUp();
    datakit::StrResFile texts;
    texts.Set(kMessageText, "Hello");
    texts.Set(kYesText, "Yes");
    texts.Set(kNoText, "No");
    ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts));
    ASSERT_TRUE(Game_Init(game_, "Quorvel", false));
    Game_SelectPixelFuncs(game_);
    font_test::WriteTestFonts();
    LoadFonts(nullptr);
    game_->drawList = new SpriteList;
    SpriteList_Construct(*game_->drawList);
  }
  void TearDown() override {
    DiscardMessageBox(game_);
    SpriteList_Destruct(*game_->drawList);
    delete game_->drawList;
    game_->drawList = nullptr;
    ResetFonts();
    EventScriptTest::TearDown();
  }

  // One field frame: the buttons, the waiting script resumed, then the draw
  // list drawn (which runs the boxes' callbacks).
  int Frame(std::int32_t buttons) {
    game_->inputBits = buttons;
    const int result = game_->scriptWaiting != 0 ? Resume() : -1;
    for (Sprite* sprite = game_->drawList->head; sprite != nullptr; sprite = sprite->next) {
      Sprite_RunScript(*sprite, *game_->backSurface, 0, 0, -1);
    }
    return result;
  }
  int StartWith(std::int32_t buttons, std::vector<std::int32_t> words) {
    SetScript(1, std::move(words));
    game_->inputBits = buttons;
    return Start(1);
  }
  std::int32_t Sprites() const { return game_->drawList->count; }
  MsgText* BoxText() const { return static_cast<MsgText*>(game_->sayBoxSprite->userPointer); }
};

// Whether each box opens when the script reaches it: after another
// instruction of the same run, or first in a run entered with a left click, a
// right click or no click.
TEST_F(DialogueTest, BoxesOpenOnlyChainedOrOnTheirClick) {
  struct Case {
    const char* entry;
    bool chained;
    std::int32_t buttons;
    bool say, choice, rightClick;  // whether each opens
  };
  const Case cases[] = {
      {"chained", true, 0, true, true, true},
      {"left click", false, MB_LEFT_CLICK, false, true, true},
      {"right click", false, MB_RIGHT_CLICK, true, false, true},
      {"no click", false, 0, false, false, true},
  };
  // Each opcode with whether it opens in the case and its box's draw mode.
  struct Opened {
    std::int32_t opcode;
    bool opens;
    std::int32_t drawMode;
  };
  for (const Case& c : cases) {
    for (const Opened& o : {Opened{EV_SAY, c.say, 0}, Opened{EV_SAY_CHOICE, c.choice, 1},
                            Opened{EV_SAY_RIGHT_CLICK, c.rightClick, 1}}) {
      const bool opens = o.opens;
      SCOPED_TRACE(testing::Message() << c.entry << ", opcode " << o.opcode);
      const std::vector<std::int32_t> box = Box(o.opcode);
      EXPECT_EQ(StartWith(c.buttons, c.chained ? Then(kSetVar1, box) : box), 1);
      EXPECT_EQ(bank_.pc, c.chained ? 4 : 0);
      EXPECT_EQ(game_->scriptWaiting, opens ? 1 : 0);
      EXPECT_EQ(game_->sayBoxSprite != nullptr, opens);
      EXPECT_EQ(Sprites(), opens ? 1 : 0);
      if (game_->sayBoxSprite != nullptr) {
        EXPECT_EQ(game_->sayBoxSprite->drawMode, o.drawMode);
      }
      DiscardMessageBox(game_);
      game_->scriptWaiting = 0;
    }
  }
}

// A jump goes on within the run: a message first in the target script opens
// at once, even in a run entered without a click.
TEST_F(DialogueTest, AMessageFirstInAJumpsTargetOpensAtOnce) {
  constexpr std::int32_t kTarget = 40;
  SetScript(0, {EV_IF_VAR_EQUAL, 3, 10, 1, kTarget});  // var 10 is 0: jumps
  SetScript(kTarget, Box(EV_SAY));
  game_->inputBits = 0;
  EXPECT_EQ(Start(0), 1);
  EXPECT_EQ(g_CurrentScriptIndex, kTarget);
  EXPECT_EQ(game_->scriptWaiting, 1);
  EXPECT_NE(game_->sayBoxSprite, nullptr);
}

// Screen operations go on as a caller's entry would: a message after one
// opens only on its click.
TEST_F(DialogueTest, OnlyStoryOperationsChainTheNextInstruction) {
  for (std::int32_t opcode : {1, 15, 50, 69}) {
    EXPECT_TRUE(EventScript_ChainsAfter(opcode)) << opcode;
  }
  for (std::int32_t opcode : {900, 905, 910, 912}) {
    EXPECT_FALSE(EventScript_ChainsAfter(opcode)) << opcode;
  }
}

// The same in a run: a message right after a screen operation, in a script
// entered without a click, holds with its box closed; with a right click it
// opens.
TEST_F(DialogueTest, AMessageAfterAScreenOperationWaitsForItsClick) {
  const std::vector<std::int32_t> script = Then({EV_OPEN_SHOP, 1, 5}, Box(EV_SAY));
  EXPECT_EQ(StartWith(0, script), 1);
  EXPECT_EQ(bank_.pc, 3) << "the screen operation ran";
  EXPECT_EQ(game_->scriptWaiting, 0);
  EXPECT_EQ(game_->sayBoxSprite, nullptr);
  EXPECT_EQ(Sprites(), 0);

  EXPECT_EQ(StartWith(MB_RIGHT_CLICK, script), 1);
  EXPECT_EQ(game_->scriptWaiting, 1);
  EXPECT_NE(game_->sayBoxSprite, nullptr);
}

TEST_F(DialogueTest, AMessageWithoutPortraitPutsOnlyTheBox) {
  EXPECT_EQ(StartWith(MB_RIGHT_CLICK, Box(EV_SAY)), 1);
  ASSERT_EQ(Sprites(), 1);
  const Sprite& box = *game_->drawList->head;
  EXPECT_EQ(&box, game_->sayBoxSprite);
  EXPECT_EQ(game_->sayPortraitSprite, nullptr);
  EXPECT_EQ(box.layer, 4);
  EXPECT_EQ(box.drawMode, 0);
  EXPECT_EQ(box.x, 10);
  EXPECT_EQ(box.y, 20);
  EXPECT_EQ(box.onFrameEnd, TickMessageBox);
  EXPECT_EQ(BoxText()->text, "Hello");
  EXPECT_EQ(BoxText()->x, 50);
  EXPECT_EQ(BoxText()->y, 60);
}

TEST_F(DialogueTest, APortraitComesBeforeTheBoxAndGoesWithIt) {
  EXPECT_EQ(StartWith(0, Then(kSetVar1, Box(EV_SAY_RIGHT_CLICK, 7))), 1);
  ASSERT_EQ(Sprites(), 2);
  const Sprite& portrait = *game_->drawList->head;
  EXPECT_EQ(&portrait, game_->sayPortraitSprite);
  EXPECT_EQ(portrait.next, game_->sayBoxSprite);
  EXPECT_EQ(portrait.layer, 4);
  EXPECT_EQ(portrait.x, 30);
  EXPECT_EQ(portrait.y, 40);
  EXPECT_EQ(game_->sayBoxSprite->drawMode, 1);

  Frame(0);  // the text is drawn, and complete
  EXPECT_EQ(Frame(MB_RIGHT_CLICK), 0);
  EXPECT_EQ(Sprites(), 0);
  EXPECT_EQ(game_->sayBoxSprite, nullptr);
  EXPECT_EQ(game_->sayPortraitSprite, nullptr);
}

// A left click before the text is complete does nothing; a right click shows
// it whole; the next left click closes the box, and nothing else sees it.
TEST_F(DialogueTest, SayClosesOnALeftClickOnceTheTextIsComplete) {
  Actor partner;
  Actor_Construct(partner);
  game_->talkPartner = Actor_Ref(&partner);
  EXPECT_EQ(StartWith(MB_RIGHT_CLICK, Then(Box(EV_SAY, -1, 1, 50), kSetVar1)), 1);
  EXPECT_EQ(Frame(MB_LEFT_CLICK), 1);
  EXPECT_EQ(Frame(MB_LEFT_CLICK | MB_LEFT_HELD), 1);
  EXPECT_EQ(BoxText()->revealPos, 1) << "the held button reveals one character a frame";
  EXPECT_EQ(Frame(MB_RIGHT_CLICK), 1);
  EXPECT_EQ(BoxText()->done, 1);
  EXPECT_EQ(bank_.pc, 0);
  // The partner gone and another actor, talking, built where it was: the
  // closing box leaves the other alone.
  Actor_Destruct(partner);
  Actor_Construct(partner);
  partner.talking = 1;

  EXPECT_EQ(Frame(MB_LEFT_CLICK), 0);
  EXPECT_EQ(game_->inputBits, 0);
  EXPECT_EQ(game_->scriptWaiting, 0);
  EXPECT_EQ(game_->talkPartner.actor, nullptr);
  EXPECT_EQ(partner.talking, 1);
  EXPECT_EQ(Sprites(), 0);
  EXPECT_EQ(g_ScriptVars[1], 1);
  Actor_Destruct(partner);
}

TEST_F(DialogueTest, SayRightClickClosesOnlyOnARightClick) {
  EXPECT_EQ(StartWith(0, Then(Box(EV_SAY_RIGHT_CLICK), kSetVar1)), 1);
  Frame(0);
  EXPECT_EQ(Frame(MB_LEFT_CLICK), 1);
  EXPECT_EQ(Frame(MB_RIGHT_CLICK), 0);
  EXPECT_EQ(g_ScriptVars[1], 1);
}

class ChoiceTest : public DialogueTest {
 protected:
  void PointAt(std::int32_t y) {
    g_MouseXCopy = kAnswerX + 2;
    g_MouseYCopy = y + 2;
  }
  // Opens the box, lets its answers show, and picks the one at y.
  int Choose(std::int32_t y) {
    g_ChoiceIndex = 3;
    EXPECT_EQ(Frame(0), 1);
    EXPECT_EQ(g_ChoiceIndex, 0) << "nothing under the pointer yet";
    PointAt(y);
    EXPECT_EQ(Frame(MB_RIGHT_CLICK), 1);
    EXPECT_EQ(Frame(0), 1);
    return Frame(MB_LEFT_CLICK);
  }
};

TEST_F(ChoiceTest, AChoiceWithoutTargetGoesOnAfterTheBox) {
  EXPECT_EQ(StartWith(MB_LEFT_CLICK, Then(Box(EV_SAY_CHOICE, -1, 1, 20, 40, -1), kSetVar1)), 1);
  EXPECT_EQ(game_->sayBoxSprite->onFrameEnd, TickChoiceBox);
  EXPECT_EQ(Choose(kNoY), 0);
  EXPECT_EQ(g_ScriptVars[1], 1);
  EXPECT_EQ(Sprites(), 0);
  EXPECT_EQ(game_->scriptWaiting, 0);
}

TEST_F(ChoiceTest, AChoiceJumpsToTheStartOfItsScript) {
  SetScript(40, {EV_SET_VAR, 2, 2, 40, EV_WAIT_VAR, 2, 3, 1});
  EXPECT_EQ(StartWith(MB_LEFT_CLICK, Then(Box(EV_SAY_CHOICE, -1, 1, 20, 40, -1), kSetVar1)), 1);
  EXPECT_EQ(Choose(kYesY), 1);
  EXPECT_EQ(g_ScriptVars[1], 0);
  EXPECT_EQ(g_ScriptVars[2], 40);
  EXPECT_EQ(g_CurrentScriptIndex, 40);
  EXPECT_EQ(bank_.pc, 4);
  EXPECT_EQ(game_->scriptWaiting, 1) << "script 40 waits now, and is the one resumed";
  g_ScriptVars[3] = 1;
  EXPECT_EQ(Frame(0), 0);
}

TEST_F(ChoiceTest, AClickBesideTheAnswersDoesNotClose) {
  EXPECT_EQ(StartWith(MB_LEFT_CLICK, Box(EV_SAY_CHOICE)), 1);
  Frame(0);
  PointAt(500);
  Frame(0);
  EXPECT_EQ(Frame(MB_LEFT_CLICK), 1);
  EXPECT_NE(game_->sayBoxSprite, nullptr);
}

class GiftTest : public DialogueTest {
 protected:
  void SetUp() override {
    DialogueTest::SetUp();
    datakit::StrResFile texts;
    texts.Set(30, "Herb");
    texts.Set(31, "Sword");
    texts.Set(32, std::string(300, 'L'));  // longer than the box's text
    ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts));
    ASSERT_TRUE(TextRes_Load(&game_->textRes, "StrRes.bin"));
    for (auto [id, name] : {std::pair{5, 30}, std::pair{7, 31}, std::pair{8, 32}}) {
      g_ToolTable[id].id = id;
      g_ToolTable[id].nameTextId = name;
    }
  }
  void TearDown() override {
    ResetGameTables();
    DialogueTest::TearDown();
  }
  std::int32_t CountInBag(std::int32_t id) const {
    const int slot = FindInventoryItem(game_->bag, id);
    return slot < 0 ? 0 : game_->bag[slot].count;
  }
};

TEST_F(GiftTest, GivesTheItemsShowsTheirLinesAndClosesOnARightClick) {
  EXPECT_EQ(StartWith(0, Then({EV_GIVE_ITEMS, 6, 5, 2, -1, 0, 7, 1}, kSetVar1)), 1);
  EXPECT_EQ(CountInBag(5), 2);
  EXPECT_EQ(CountInBag(7), 1);
  ASSERT_NE(game_->sayBoxSprite, nullptr);
  EXPECT_EQ(Sprites(), 1);
  EXPECT_EQ(game_->sayBoxSprite->x, 350);
  EXPECT_EQ(game_->sayBoxSprite->y, 230);
  EXPECT_EQ(game_->sayBoxSprite->layer, 4);
  EXPECT_EQ(BoxText()->text,
            "Herb" + std::string(8, ' ') + " 2\n" + "Sword" + std::string(7, ' ') + " 1\n");
  EXPECT_EQ(BoxText()->x, 368);
  EXPECT_EQ(BoxText()->y, 270);

  Frame(0);
  EXPECT_EQ(Frame(MB_LEFT_CLICK), 1);
  EXPECT_EQ(Frame(MB_RIGHT_CLICK), 0);
  EXPECT_EQ(game_->inputBits, 0);
  EXPECT_EQ(Sprites(), 0);
  EXPECT_EQ(g_ScriptVars[1], 1);
  EXPECT_EQ(CountInBag(5), 2) << "given once";
}

// Ids outside the item table are skipped; a line that does not fit in the
// box's text is left out, though its item is given.
TEST_F(GiftTest, BadIdsAreSkippedAndLongLinesLeftOut) {
  EXPECT_EQ(StartWith(0, {EV_GIVE_ITEMS, 6, TOOL_TABLE_CAPACITY, 1, 8, 3, 1 << 30, 1}), 1);
  EXPECT_EQ(CountInBag(8), 3);
  EXPECT_EQ(BoxText()->text, "");
}

// Only one box is ever open: a box opened while another is still on the list
// (its wait given up) removes it with its text; the old portrait stays on the
// list, and only a message box names a portrait of its own.
TEST_F(DialogueTest, ANewBoxRemovesAnAbandonedOneButNotItsPortrait) {
  EXPECT_EQ(StartWith(0, Box(EV_SAY_RIGHT_CLICK, 7)), 1);
  Sprite* const portrait = game_->sayPortraitSprite;
  game_->scriptWaiting = 0;
  EXPECT_EQ(StartWith(0, {EV_GIVE_ITEMS, 6, -1, 0, -1, 0, -1, 0}), 1);
  EXPECT_EQ(Sprites(), 2);
  EXPECT_EQ(game_->drawList->head, portrait);
  EXPECT_EQ(portrait->next, game_->sayBoxSprite);
  EXPECT_EQ(game_->sayPortraitSprite, portrait) << "the gift box leaves the portrait alone";
  game_->scriptWaiting = 0;
  EXPECT_EQ(StartWith(0, Box(EV_SAY_RIGHT_CLICK)), 1);
  EXPECT_EQ(Sprites(), 2);
  EXPECT_EQ(game_->drawList->head, portrait);
  EXPECT_EQ(game_->sayPortraitSprite, nullptr);
  EXPECT_EQ(BoxText()->text, "Hello");
}

// A waiting flag with no box on the list (another wait left it set) is no
// open box: the box opens as when nothing waits.
TEST_F(DialogueTest, AWaitWithoutABoxOpensTheBox) {
  for (const std::vector<std::int32_t>& words :
       {Box(EV_SAY), Box(EV_SAY_CHOICE), Box(EV_SAY_RIGHT_CLICK),
        std::vector<std::int32_t>{EV_GIVE_ITEMS, 6, -1, 0, -1, 0, -1, 0}}) {
    SCOPED_TRACE(testing::Message() << "opcode " << words[0]);
    game_->scriptWaiting = 1;
    EXPECT_EQ(StartWith(MB_LEFT_CLICK | MB_RIGHT_CLICK, words), 1);
    EXPECT_NE(game_->sayBoxSprite, nullptr);
    EXPECT_EQ(game_->scriptWaiting, 1);
    EXPECT_EQ(Sprites(), 1);
    DiscardMessageBox(game_);
  }
  game_->scriptWaiting = 1;
  EXPECT_EQ(StartWith(0, Box(EV_SAY)), 1);
  EXPECT_EQ(game_->sayBoxSprite, nullptr) << "without its click it still holds unopened";
}

TEST_F(DialogueTest, WithoutADrawListBoxesGoOn) {
  SpriteList_Destruct(*game_->drawList);
  delete game_->drawList;
  game_->drawList = nullptr;
  EXPECT_EQ(StartWith(0, Then(Then(kSetVar1, Box(EV_SAY_RIGHT_CLICK)), kSetVar1)), 0);
  EXPECT_EQ(game_->scriptWaiting, 0);
  game_->drawList = new SpriteList;
  SpriteList_Construct(*game_->drawList);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
