/*
 * Tests Big5-aware editing of the global line g_EditLine with its caret g_EditCaret, and the
 * typed-byte queue g_TypedChars with its count g_TypedCount. Caret steps, backspace and delete
 * move over or remove a two-byte character as a whole. The queue accepts a character only if all
 * of its bytes fit. EditLine_Reset runs before each test, and SetLine overwrites the line and
 * caret directly.
 */
#include <cstring>

#include "game/ui/game_edit_line.h"
#include "game_test_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

class EditLineTest : public testing::Test {
 protected:
  void SetUp() override { EditLine_Reset(); }
  void SetLine(const char* text, int caret) {
    // The text must fit in the line's buffer, because strcpy copies it unchecked.
    std::strcpy(g_EditLine, text);
    g_EditCaret = caret;
  }
};

// "a", one Big5 character, "b": characters start at 0, 1 and 3; the end is 4.
constexpr const char* kMixed =
    "a\xA4\x40"
    "b";

TEST_F(EditLineTest, StepCaretFollowsCharacterBoundaries) {
  SetLine(kMixed, 0);
  const struct {
    int dir;
    int caret;
    int result;
  } cases[] = {
      {1, 0, 1}, {1, 1, 3}, {1, 3, 4}, {1, 4, 4},  // forward, staying at the end
      {0, 4, 3}, {0, 3, 1}, {0, 1, 0}, {0, 0, 0},  // back, staying at 0
      {0, 2, 2}, {1, 2, 2}, {1, 9, 9},             // not on a boundary: unchanged
  };
  for (const auto& c : cases) {
    // dir 1 steps forward and 0 steps back. Caret 2 lies inside the two-byte character and 9 is
    // past the end, so neither is moved.
    EXPECT_EQ(StepCaretBig5(c.dir, c.caret), c.result) << c.dir << " " << c.caret;
  }
}

TEST_F(EditLineTest, BackspaceAndDeleteRemoveWholeBig5Characters) {
  // Backspace at 3 removes bytes 1 and 2 together, leaving "ab" with the caret at 1.
  SetLine(kMixed, 3);
  EditLine_Backspace();
  EXPECT_STREQ(g_EditLine, "ab");
  EXPECT_EQ(g_EditCaret, 1);

  SetLine(kMixed, 1);
  // Delete at 1 removes the same character, and the caret stays where it was.
  EditLine_Delete();
  EXPECT_STREQ(g_EditLine, "ab");
  EXPECT_EQ(g_EditCaret, 1);

  // Backspace at the start and delete at the end have nothing to remove and leave the line
  // unchanged.
  SetLine(kMixed, 0);
  EditLine_Backspace();
  EXPECT_STREQ(g_EditLine, kMixed);
  SetLine(kMixed, 4);
  EditLine_Delete();
  EXPECT_STREQ(g_EditLine, kMixed);
}

TEST_F(EditLineTest, LeadByteInTheLastCellEndsTheLine) {
  // The buffer is filled with no terminator, and a lone lead byte sits in the last cell. Stepping
  // forward from it stops at EDIT_LINE_SIZE, and backspace from there removes just that byte by
  // writing the terminator over it.
  std::memset(g_EditLine, 'x', EDIT_LINE_SIZE);
  g_EditLine[EDIT_LINE_SIZE - 1] = '\xA4';
  EXPECT_EQ(StepCaretBig5(1, EDIT_LINE_SIZE - 1), EDIT_LINE_SIZE);
  g_EditCaret = EDIT_LINE_SIZE;
  EditLine_Backspace();
  EXPECT_EQ(g_EditCaret, EDIT_LINE_SIZE - 1);
  EXPECT_EQ(g_EditLine[EDIT_LINE_SIZE - 1], '\0');
}

TEST_F(EditLineTest, TypedQueueKeepsOnlyWholeCharactersThatFit) {
  for (int i = 0; i < 15; ++i) {
    TypedChars_AppendByte('a');
  }
  // A Big5 character arriving with one byte of room is dropped whole.
  TypedChars_AppendByte(0xA4);
  // The lead byte and its trail byte are both dropped, so the count stays at 15.
  TypedChars_AppendByte(0x40);
  EXPECT_EQ(g_TypedCount, 15);
  TypedChars_AppendByte('b');
  // 'b' takes the last byte, and 'c' finds the queue full at TYPED_CHARS_SIZE, which is 16.
  TypedChars_AppendByte('c');
  EXPECT_EQ(g_TypedCount, TYPED_CHARS_SIZE);
  EXPECT_EQ(std::string(g_TypedChars, 16), std::string(15, 'a') + "b");

  TypedChars_Clear();
  const std::string result = std::string(12, 'z') + "\xA4\x40\xA4\x41\xA4\x42";
  // 18 bytes are offered, but after 12 + 2 + 2 = 16 the third two-byte character cannot fit, so it
  // is dropped whole.
  TypedChars_Append(result.data(), result.size());
  EXPECT_EQ(g_TypedCount, 16);
  EXPECT_EQ(std::string(g_TypedChars, 16), std::string(12, 'z') + "\xA4\x40\xA4\x41");
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
