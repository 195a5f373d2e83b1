// The typewriter box: reveal timing, fast and whole reveals, colour codes,
// answers under the pointer, and texts the box must not trust.
#include "engine/msg_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/mouse_position.h"
#include "font_test_fixture.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using namespace font_test;

constexpr int kX = 100;
constexpr int kY = 50;
constexpr std::uint16_t kWhiteOnBlack = 0xF7DE;
constexpr std::uint16_t kMagentaOnBlack = 0xF01E;

class MsgTextTest : public FontTest {
 protected:
  void SetUp() override {
    FontTest::SetUp();
    LoadTestFonts();
    g_MouseXCopy = g_MouseYCopy = 0;
  }
  void TearDown() override {
    MsgText_Destruct(&box_);
    FontTest::TearDown();
  }
  // One frame on a fresh canvas; the number of single-byte cells drawn on
  // the text's first line.
  int DrawnCells(bool fast = false, bool showAll = false) {
    canvas_ = Canvas();
    done_ = MsgText_Draw(&box_, canvas_.target, fast, showAll);
    const Canvas::Box drawn = canvas_.Drawn();
    return drawn.right == 0 ? 0 : (drawn.right - kX) / SINGLE_BYTE_ADVANCE;
  }

  MsgText box_;
  Canvas canvas_;
  bool done_ = false;
};

// Three frames per character: the first letter shows after three frames,
// completion comes in frame 12 (the frame that reveals the fourth), and all
// four are drawn from frame 13.
TEST_F(MsgTextTest, RevealsOneCharacterEveryFramesPerChar) {
  MsgText_Construct(&box_, kX, kY, 3, "ABCD", 1);
  for (int frame = 1; frame <= 13; ++frame) {
    EXPECT_EQ(DrawnCells(), std::min((frame - 1) / 3, 4)) << "frame " << frame;
    EXPECT_EQ(done_, frame >= 12) << "frame " << frame;
  }
  EXPECT_EQ(box_.done, 1);
  EXPECT_EQ(box_.revealPos, 4);
}

TEST_F(MsgTextTest, HoldingTheLeftButtonRevealsACharacterAFrameAndBig5Whole) {
  MsgText_Construct(&box_, kX, kY, 30, "A\xA4\x40" /* 一 */ "B", 1);
  EXPECT_EQ(DrawnCells(true), 0);
  EXPECT_EQ(box_.revealPos, 1);
  EXPECT_EQ(DrawnCells(true), 1);
  EXPECT_EQ(box_.revealPos, 3);
  EXPECT_FALSE(done_);
  DrawnCells(true);  // "A一" drawn; the last letter revealed
  EXPECT_TRUE(done_);
  EXPECT_EQ(DrawnCells(true), 1 + 12 / SINGLE_BYTE_ADVANCE + 1);
}

TEST_F(MsgTextTest, WithoutTypewriterOrOnARightClickTheWholeTextShowsAtOnce) {
  MsgText_Construct(&box_, kX, kY, 3, "ABC", 0);
  EXPECT_EQ(DrawnCells(), 3);
  EXPECT_TRUE(done_);

  MsgText_Construct(&box_, kX, kY, 3, "ABC", 1);
  EXPECT_EQ(DrawnCells(false, true), 3);
  EXPECT_TRUE(done_);
}

// A colour code is revealed whole: the first character already comes in its
// colour, and no piece of the code is ever drawn as text.
TEST_F(MsgTextTest, ColourCodesAreRevealedWhole) {
  MsgText_Construct(&box_, kX, kY, 1, "-c255255255\xA4\x40\xA4\xA4" /* 一中 */, 1);
  EXPECT_EQ(DrawnCells(), 0);
  EXPECT_EQ(box_.revealPos, 13);
  DrawnCells();
  EXPECT_EQ(canvas_.At(kX + 1, kY + 1), kWhiteOnBlack);
  EXPECT_EQ(canvas_.Drawn(), (Canvas::Box{kX, kY, kX + CELL_SIZE, kY + CELL_SIZE}));
}

// Texts are data: a trailing lead byte or a cut colour code never moves the
// reveal past the end, and frames per character of 0 or less count as 1.
TEST_F(MsgTextTest, UntrustedTextsStayInBounds) {
  for (const char* text : {"A\xA4", "AB-c12", "-c", ""}) {
    for (int framesPerChar : {0, -4}) {
      MsgText_Construct(&box_, kX, kY, framesPerChar, text, 1);
      const auto length = static_cast<std::int32_t>(std::string(text).size());
      for (int frame = 0; frame < 8; ++frame) {
        DrawnCells();
        ASSERT_LE(box_.revealPos, length) << text;
      }
      EXPECT_TRUE(done_) << text;
      EXPECT_EQ(box_.revealPos, length);
    }
  }
  MsgText_Construct(&box_, kX, kY, 1, nullptr, 1);
  EXPECT_EQ(DrawnCells(), 0);
  EXPECT_TRUE(done_);
}

// Texts longer than a line buffer of old are drawn whole.
TEST_F(MsgTextTest, LongTextsAreDrawnWhole) {
  std::string text;
  for (int line = 0; line < 8; ++line) {
    text += std::string(60, 'A') + "\n";
  }
  MsgText_Construct(&box_, kX, kY, 1, text.c_str(), 0);
  DrawnCells();
  EXPECT_EQ(canvas_.Drawn(),
            (Canvas::Box{kX, kY, kX + 60 * SINGLE_BYTE_ADVANCE, kY + 7 * CELL_SIZE + CELL_SIZE}));
}

class MsgChoicesTest : public MsgTextTest {
 protected:
  // "Yes" at (100, 100), "No" at (100, 130).
  void Construct(const char* text, std::int32_t typewriter, const char* third = nullptr) {
    const MsgTextChoice choices[MSG_TEXT_CHOICE_COUNT] = {
        {kX, 100, "Yes"}, {kX, 130, "No"}, {kX, 160, nullptr}, {kX, 190, third}};
    MsgText_ConstructWithChoices(&box_, kX, kY, 3, text, choices, typewriter);
  }
  int Frame(bool showAll = false) {
    canvas_ = Canvas();
    return MsgText_DrawWithChoices(&box_, canvas_.target, false, showAll);
  }
  void PointAt(int x, int y) {
    g_MouseXCopy = x;
    g_MouseYCopy = y;
  }
  // Frames until the text is complete, so that the next frame draws the
  // answers: a question types its text out whatever its typewriter flag.
  void DrawUntilComplete() {
    for (int frame = 0; frame < 1000 && box_.revealPos < static_cast<int>(box_.text.size());
         ++frame) {
      Frame();
    }
    ASSERT_EQ(box_.revealPos, static_cast<int>(box_.text.size()));
  }
};

// A question is built without a typewriter flag and the event script stores
// it afterwards; no drawing step reads it. So a question built with flag 0
// types its text out as one with flag 1 does, and only a plain box jumps to
// complete.
TEST_F(MsgChoicesTest, AQuestionTypesItsTextOutWhateverItsTypewriterFlag) {
  PointAt(kX + 2, 105);
  for (const std::int32_t typewriter : {0, 1}) {
    SCOPED_TRACE(typewriter);
    Construct("AB", typewriter);
    EXPECT_EQ(box_.typewriter, typewriter);
    EXPECT_EQ(box_.revealPos, 0);
    for (int frame = 1; frame <= 6; ++frame) {  // "AB" is complete in frame 6
      EXPECT_EQ(Frame(), 0) << frame;
      EXPECT_EQ(canvas_.Drawn().right, frame <= 3 ? 0 : kX + SINGLE_BYTE_ADVANCE) << frame;
    }
    EXPECT_EQ(Frame(), 1);
    EXPECT_EQ(canvas_.Drawn().bottom, 100 + CELL_SIZE + 30) << "the answers from frame 7";
  }
}

TEST_F(MsgChoicesTest, TheAnswerUnderThePointerIsReportedAndHighlighted) {
  Construct("Help?", 0, "Never");  // the answer after an absent one is absent too
  EXPECT_EQ(box_.choiceCount, 2);
  DrawUntilComplete();
  PointAt(kX + 2, 135);
  EXPECT_EQ(Frame(), 2);
  EXPECT_EQ(canvas_.At(kX + 1, 101), BLUE_ON_BLACK);
  EXPECT_EQ(canvas_.At(kX + 1, 131), kMagentaOnBlack);
  EXPECT_EQ(canvas_.Drawn().bottom, 130 + CELL_SIZE) << "nothing at the third position";
  PointAt(kX + 2, 105);
  EXPECT_EQ(Frame(), 1);
  PointAt(500, 500);
  EXPECT_EQ(Frame(), 0);
}

TEST_F(MsgChoicesTest, OfTwoAnswersUnderThePointerTheLaterWins) {
  const MsgTextChoice choices[MSG_TEXT_CHOICE_COUNT] = {
      {kX, 100, "Yes"}, {kX, 106, "No"}, {kX, 160, nullptr}, {kX, 190, nullptr}};
  MsgText_ConstructWithChoices(&box_, kX, kY, 1, "Q", choices, 0);
  DrawUntilComplete();
  PointAt(kX + 2, 108);  // inside both rectangles
  EXPECT_EQ(Frame(), 2);
  EXPECT_EQ(canvas_.At(kX + 1, 101), kMagentaOnBlack) << "both are drawn hovered";
  EXPECT_EQ(canvas_.At(kX + 1, 113), kMagentaOnBlack);
}

TEST_F(MsgChoicesTest, AnswersAppearTheFrameAfterTheTextIsComplete) {
  Construct("AB", 1);
  PointAt(kX + 2, 105);
  for (int frame = 1; frame <= 6; ++frame) {  // "AB" is complete in frame 6
    EXPECT_EQ(Frame(), 0) << frame;
    EXPECT_LE(canvas_.Drawn().bottom, kY + CELL_SIZE) << "no answers in frame " << frame;
  }
  EXPECT_EQ(Frame(), 1);

  Construct("ABCDEF", 1);
  EXPECT_EQ(Frame(true), 0) << "a right click shows the text, the answers come next frame";
  EXPECT_EQ(canvas_.Drawn().right, kX + 6 * SINGLE_BYTE_ADVANCE);
  EXPECT_EQ(Frame(), 1);
}

TEST_F(MsgChoicesTest, WithoutAFirstAnswerThereAreNone) {
  const MsgTextChoice choices[MSG_TEXT_CHOICE_COUNT] = {
      {kX, 100, nullptr}, {kX, 130, "No"}, {kX, 160, "Yes"}, {kX, 190, "Maybe"}};
  MsgText_ConstructWithChoices(&box_, kX, kY, 1, "Q", choices, 0);
  EXPECT_EQ(box_.choiceCount, 0);
  DrawUntilComplete();
  PointAt(kX + 2, 135);
  EXPECT_EQ(Frame(), 0);
  EXPECT_EQ(canvas_.Drawn().bottom, kY + CELL_SIZE);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
