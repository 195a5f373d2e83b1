// The naming line: 12 bytes fill it, Big5 characters stay whole in the forge,
// a first half at byte 11 is dropped by the forge and kept by B and C, and the
// caret's x follows the characters before it.
#include "menus/craft_naming.h"

#include <string>

#include "game/ui/game_edit_line.h"
#include "gtest/gtest.h"

namespace {
namespace QUORVEL_UNITY_FILE {

class CraftNamingTest : public testing::Test {
 protected:
  void SetUp() override { EditLine_Reset(); }
  void TearDown() override { EditLine_Reset(); }
  void Type(const std::string& bytes) { TypedChars_Append(bytes.data(), bytes.size()); }
  std::string Line() const { return std::string(g_EditLine); }
};

TEST_F(CraftNamingTest, TwelveSingleBytesFillTheLine) {
  Type("abcdefghijklmn");
  CraftNaming_TakeTypedChars(true);
  EXPECT_EQ(Line(), "abcdefghijkl");
  EXPECT_EQ(g_EditCaret, 12);
  EXPECT_EQ(CraftNaming_CaretX(), 63 + 12 * 12);
}

TEST_F(CraftNamingTest, SixChineseCharactersStayWholeInTheForge) {
  // Trail bytes 0xA1-0xFE have bit 7 set, like a first half.
  const std::string six = "\xA4\xA4\xA4\xE5\xA6\xA8\xB3\xA1\xAA\xF7\xC4\xFE";
  Type(six);
  CraftNaming_TakeTypedChars(true);
  EXPECT_EQ(Line(), six);
  EXPECT_EQ(g_EditCaret, 12);
  EXPECT_EQ(CraftNaming_CaretX(), 63 + 6 * 22);
}

TEST_F(CraftNamingTest, AFirstHalfAtByteElevenIsDroppedOnlyByTheForge) {
  for (const bool forge : {true, false}) {
    SCOPED_TRACE(forge);
    EditLine_Reset();
    Type("abcdefghijk\xA4\xA4");
    CraftNaming_TakeTypedChars(forge);
    EXPECT_EQ(Line(), forge ? "abcdefghijk" : "abcdefghijk\xA4");
    EXPECT_EQ(g_EditCaret, forge ? 11 : 12);
  }
}

TEST_F(CraftNamingTest, CaretXCountsPairsAndSingles) {
  Type(
      "a\xA4\x40"
      "b");
  CraftNaming_TakeTypedChars(true);
  EXPECT_EQ(CraftNaming_CaretX(), 63 + 12 + 22 + 12);
  EditLine_Left();
  EXPECT_EQ(CraftNaming_CaretX(), 63 + 12 + 22);
  EXPECT_EQ(g_TypedCount, 0);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
