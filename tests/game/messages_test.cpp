/*
 * Window-message tests: each sends one message straight into Game_MsgProc and checks the game
 * fields, edit-line globals or headless platform records that it changes.
 */
#include <cstring>

#include "game/spine/game_messages.h"
#include "game_test_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

class MessagesTest : public GameTest {
 protected:
  plat::LResult Send(std::uint32_t message, plat::WParam wParam = 0, plat::LParam lParam = 0) {
    return Game_MsgProc(game_, game_->hWnd, message, wParam, lParam);
  }
};

TEST_F(MessagesTest, PointerPositionsArriveAsUnsignedHalves) {
  // -5 fills the low 16 bits as 0xFFFB, which reads back unsigned as 65536 - 5 = 65531.
  Send(plat::WM_MOUSEMOVE, 0, plat::MakePointerLParam(-5, 599));
  EXPECT_EQ(game_->mouseX, 65531);
  EXPECT_EQ(game_->mouseY, 599);
  EXPECT_EQ(g_MouseXCopy, 65531);
  EXPECT_EQ(g_MouseYCopy, 599);
}

TEST_F(MessagesTest, ActivationFollowsTheLowWord) {
  // Both values carry 1 in the high word, so only the low word decides the state.
  Send(plat::WM_ACTIVATE, 0x00010001);
  EXPECT_EQ(game_->active, 1);
  Send(plat::WM_ACTIVATE, 0x00010000);
  EXPECT_EQ(game_->active, 0);
}

TEST_F(MessagesTest, F11TogglesTheDebugSwitchWithABox) {
  Send(plat::WM_KEYDOWN, plat::VK_F11);
  EXPECT_EQ(g_DebugInfo, 1);
  Send(plat::WM_KEYDOWN, plat::VK_F11);
  EXPECT_EQ(g_DebugInfo, 0);
  const auto& boxes = plat::headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "\xB0\xA3\xBF\xF9\xB8\xEA\xB0\x54\xB6\x7D\xB1\xD2" /* 除錯資訊開啟 */);
  EXPECT_EQ(boxes[1].text, "\xB0\xA3\xBF\xF9\xB8\xEA\xB0\x54\xC3\xF6\xB3\xAC" /* 除錯資訊關閉 */);
  EXPECT_EQ(boxes[0].caption, "Quorvel");
  EXPECT_FALSE(boxes[0].hadOwner);
}

TEST_F(MessagesTest, EditKeysMoveOverAndRemoveBig5Characters) {
  std::strcpy(g_EditLine,
              "a\xA4\x40"
              "b");
  // The line is 'a', then a two-byte character at bytes 1-2, then 'b'. Right from 3 reaches 4. Two
  // lefts go from 4 to 3, then from 3 to 1 over the whole character. Delete at 1 removes both of
  // its bytes.
  g_EditCaret = 3;
  Send(plat::WM_KEYDOWN, plat::VK_RIGHT);
  EXPECT_EQ(g_EditCaret, 4);
  Send(plat::WM_KEYDOWN, plat::VK_LEFT);
  Send(plat::WM_KEYDOWN, plat::VK_LEFT);
  EXPECT_EQ(g_EditCaret, 1);
  Send(plat::WM_KEYDOWN, plat::VK_DELETE);
  EXPECT_STREQ(g_EditLine, "ab");
  Send(plat::WM_KEYDOWN, plat::VK_BACK);
  EXPECT_STREQ(g_EditLine, "b");
  EXPECT_EQ(g_EditCaret, 0);
}

TEST_F(MessagesTest, TypedCharactersNeedTheCaretInTheLine) {
  Send(plat::WM_CHAR, 'x');
  Send(plat::WM_CHAR, 8);
  Send(plat::WM_CHAR, 27);
  // Codes 8 and 27 were not stored; a caret of 13 refuses 'y' while a caret of 12 still takes 'z'.
  g_EditCaret = 13;
  Send(plat::WM_CHAR, 'y');
  g_EditCaret = 12;
  Send(plat::WM_CHAR, 'z');
  EXPECT_EQ(std::string(g_TypedChars, static_cast<std::size_t>(g_TypedCount)), "xz");
  // Thirty more characters stop at the buffer's size rather than running past it.
  for (int i = 0; i < 30; ++i) {
    Send(plat::WM_CHAR, 'q');
  }
  EXPECT_EQ(g_TypedCount, TYPED_CHARS_SIZE);
  Send(plat::WM_INPUTLANGCHANGE);
  EXPECT_EQ(g_TypedCount, 0);
}

TEST_F(MessagesTest, SystemCursorIsHiddenOverTheFocusedWindow) {
  ASSERT_TRUE(AppBase_CreateWindow(game_, "Quorvel", 805, 625, MainWndProc));
  EXPECT_EQ(Send(plat::WM_SETCURSOR, 0, plat::HTCLIENT), 1);
  EXPECT_FALSE(plat::headless::SystemCursorVisible());
}

TEST_F(MessagesTest, DestroyPostsQuit) {
  Send(plat::WM_DESTROY);
  plat::Message message;
  EXPECT_FALSE(plat::GetMessage(message));
  EXPECT_EQ(message.message, plat::WM_QUIT);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
