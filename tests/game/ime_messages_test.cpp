// The input-method messages of the game window over the headless backend's
// scripted input method: what reaches the typed characters, what the edit keys
// may do during a composition, and what the language change and the end of a
// composition empty.
#include <cstring>
#include <string>

#include "game/spine/game_messages.h"
#include "game_test_support.h"
#include "platform/headless/headless_ime.h"
#include "platform/ime.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using plat::headless::BackendIme;
using plat::headless::BuildCandidateList;

const std::string kPhonetic = "\xAA\x60\xAD\xB5"; /* 注音 */
const std::string kChinese = "\xA4\xA4\xA4\xE5";  /* 中文 */
const std::string kMiddle = "\xA4\xA4";           /* 中 */
const std::string kBopomofo = "\xA3\xA4";         /* ㄓ */

constexpr plat::LParam kCompositionBits = 0x01BF;
constexpr plat::LParam kResultBits = 0x1E00;

class ImeMessagesTest : public GameTest {
 protected:
  // Messages go through Game_MsgProc as the window would receive them, and its answer is returned
  // for the checks.
  plat::LResult Send(std::uint32_t message, plat::WParam wParam = 0, plat::LParam lParam = 0) {
    return Game_MsgProc(game_, game_->hWnd, message, wParam, lParam);
  }
  // The input method is selected as on a desktop: a language change.
  void SelectInputMethod(const std::string& name) {
    // The name is set before the language change so the handler reads it from the backend.
    BackendIme().name = name;
    Send(plat::WM_INPUTLANGCHANGE);
  }
  void Compose(const std::string& text) {
    // The string is put in the backend first; the message then makes the handler fetch it.
    BackendIme().strings[plat::IME_COMP_STRING] = text;
    Send(plat::WM_IME_COMPOSITION, 0, kCompositionBits);
  }
  void Finish(const std::string& text) {
    BackendIme().strings[plat::IME_RESULT_STRING] = text;
    Send(plat::WM_IME_COMPOSITION, 0, kResultBits);
  }
  static std::string Typed() {
    // Takes exactly g_TypedCount bytes of the queue.
    return std::string(g_TypedChars, static_cast<std::size_t>(g_TypedCount));
  }
};

TEST_F(ImeMessagesTest, AResultReachesTheTypedCharactersOnlyWhileTheInputMethodIsOn) {
  std::strcpy(game_->ime.inputText, "kept");
  EXPECT_EQ(Send(plat::WM_IME_STARTCOMPOSITION), 0);
  Finish(kChinese);
  EXPECT_EQ(Typed(), "");
  EXPECT_STREQ(game_->ime.inputText, "kept");
  // While off, the result string is not even fetched from the backend.
  EXPECT_TRUE(BackendIme().fetchedStrings.empty());

  SelectInputMethod(kPhonetic);
  EXPECT_TRUE(ImeInput_IsOn(game_->ime));
  EXPECT_EQ(std::string(game_->ime.name), kPhonetic);
  EXPECT_EQ(Send(plat::WM_IME_STARTCOMPOSITION), 0);
  Compose(kMiddle);
  EXPECT_EQ(std::string(game_->ime.inputText), kMiddle);
  EXPECT_EQ(Typed(), "");
  Finish(kChinese);
  EXPECT_EQ(Typed(), kChinese);
  // Every input context the handling took has been given back.
  EXPECT_EQ(BackendIme().contextsReleased, BackendIme().contextsTaken);

  SelectInputMethod("");
  EXPECT_FALSE(ImeInput_IsOn(game_->ime));
}

TEST_F(ImeMessagesTest, UnderTheSdlRuleTheFirstCompositionAndTheNextKeyKeepWhatTheyTyped) {
  // No language change ever arrives: the input method has its name only while
  // it composes, from the first edit until its result has been taken.
  std::strcpy(g_EditLine, "ab");
  g_EditCaret = 2;
  // Only the backend name is set and no language change is sent, leaving the start of composition
  // to turn the input method on.
  BackendIme().name = kPhonetic;
  Send(plat::WM_IME_STARTCOMPOSITION);
  EXPECT_TRUE(ImeInput_IsOn(game_->ime));
  Compose(kBopomofo);
  Send(plat::WM_KEYDOWN, plat::VK_BACK);  // the input method's, not the line's
  EXPECT_STREQ(g_EditLine, "ab");
  Finish(kChinese);
  BackendIme().name.clear();
  Send(plat::WM_IME_ENDCOMPOSITION);
  EXPECT_FALSE(ImeInput_IsOn(game_->ime));  // a click on OK counts again
  EXPECT_STREQ(game_->ime.inputText, "");
  Send(plat::WM_CHAR, 'x');
  EXPECT_EQ(Typed(), kChinese + "x");
  // The result and the x are still in the typed queue, not in g_EditLine, so backspace removes the
  // line's own b.
  Send(plat::WM_KEYDOWN, plat::VK_BACK);
  EXPECT_STREQ(g_EditLine, "a");

  // The next composition starts the same way and adds to what is there.
  BackendIme().name = kPhonetic;
  Send(plat::WM_IME_STARTCOMPOSITION);
  Finish(kMiddle);
  BackendIme().name.clear();
  Send(plat::WM_IME_ENDCOMPOSITION);
  EXPECT_EQ(Typed(), kChinese + "x" + kMiddle);
}

TEST_F(ImeMessagesTest, ALanguageChangeEmptiesTheQueueAndBothTexts) {
  SelectInputMethod(kPhonetic);
  // The q is queued so the test can see the language change drop it.
  Send(plat::WM_CHAR, 'q');
  Compose(kMiddle);
  BackendIme().candidateLists[0] = BuildCandidateList({kMiddle}, 0, 5);
  Send(plat::WM_IME_NOTIFY, plat::IMN_OPENCANDIDATE, 1);
  // The candidate line numbers each shown candidate from 1, each entry followed by a space.
  ASSERT_STREQ(game_->ime.candidateLine, ("1:" + kMiddle + " ").c_str());

  SelectInputMethod("");
  EXPECT_EQ(g_TypedCount, 0);
  // The first byte is cleared as well as the count.
  EXPECT_EQ(g_TypedChars[0], '\0');
  EXPECT_STREQ(game_->ime.inputText, "");
  EXPECT_STREQ(game_->ime.candidateLine, "");
  EXPECT_STREQ(game_->ime.name, "");
  EXPECT_FALSE(ImeInput_IsOn(game_->ime));
}

TEST_F(ImeMessagesTest, TheEndOfACompositionEmptiesCompositionAndCandidates) {
  SelectInputMethod(kPhonetic);
  Send(plat::WM_IME_STARTCOMPOSITION);
  Compose(kBopomofo);
  BackendIme().candidateLists[0] = BuildCandidateList({kMiddle, kChinese}, 0, 5);
  Send(plat::WM_IME_NOTIFY, plat::IMN_OPENCANDIDATE, 1);
  ASSERT_STRNE(game_->ime.candidateLine, "");
  EXPECT_EQ(Send(plat::WM_IME_ENDCOMPOSITION), 0);
  EXPECT_STREQ(game_->ime.inputText, "");
  EXPECT_STREQ(game_->ime.candidateLine, "");
  EXPECT_TRUE(ImeInput_IsOn(game_->ime));  // the selected input method stays on
}

TEST_F(ImeMessagesTest, CandidateNotificationsActOnlyWhileOnAndAnswerZero) {
  BackendIme().candidateLists[0] = BuildCandidateList({"a", "b"}, 0, 5);
  // While off, the notification is answered with 0 and no candidate list is fetched.
  EXPECT_EQ(Send(plat::WM_IME_NOTIFY, plat::IMN_OPENCANDIDATE, 1), 0);
  EXPECT_STREQ(game_->ime.candidateLine, "");
  EXPECT_TRUE(BackendIme().fetchedLists.empty());

  SelectInputMethod(kPhonetic);
  EXPECT_EQ(Send(plat::WM_IME_NOTIFY, plat::IMN_OPENCANDIDATE, 1), 0);
  EXPECT_STREQ(game_->ime.candidateLine, "1:a 2:b ");
  BackendIme().candidateLists[0] = BuildCandidateList({"a", "b", "c"}, 2, 2);
  EXPECT_EQ(Send(plat::WM_IME_NOTIFY, plat::IMN_CHANGECANDIDATE, 1), 0);
  // Numbering restarts at 1 for what is shown, so c, the third candidate, appears as 1:c.
  EXPECT_STREQ(game_->ime.candidateLine, "1:c ");
  EXPECT_EQ(Send(plat::WM_IME_NOTIFY, plat::IMN_SETOPENSTATUS, 1), 0);
  // An open-status notice leaves the candidate line as it was.
  EXPECT_STREQ(game_->ime.candidateLine, "1:c ");
  EXPECT_EQ(Send(plat::WM_IME_NOTIFY, plat::IMN_CLOSECANDIDATE, 1), 0);
  EXPECT_STREQ(game_->ime.candidateLine, "");

  // Each of these input-method messages is answered with 0.
  for (const std::uint32_t message :
       {plat::WM_IME_SETCONTEXT, plat::WM_IME_CONTROL, plat::WM_IME_COMPOSITIONFULL,
        plat::WM_IME_CHAR, plat::WM_IME_KEYDOWN}) {
    EXPECT_EQ(Send(message, 1, 1), 0) << std::hex << message;
  }
}

TEST_F(ImeMessagesTest, EditKeysWaitWhileTheInputMethodComposes) {
  struct Case {
    const char* name;
    bool on;
    const char* composition;
    plat::WParam key;
    const char* line;
    int caret;
  };
  // The line is "a中b" with the caret after 中 (byte 3).
  const std::string line = "a" + kMiddle + "b";
  const char* const kept = line.c_str();
  const char* const composing = kBopomofo.c_str();
  // With text composing and the input method on, every edit key is held back; with no composition,
  // backspace and delete take the whole two-byte 中 or the one-byte b; with the input method off,
  // leftover composition text no longer blocks, and left and right step over whole characters to
  // bytes 1 and 4.
  const Case cases[] = {
      {"composing: backspace waits", true, composing, plat::VK_BACK, kept, 3},
      {"composing: left waits", true, composing, plat::VK_LEFT, kept, 3},
      {"composing: right waits", true, composing, plat::VK_RIGHT, kept, 3},
      {"composing: delete waits", true, composing, plat::VK_DELETE, kept, 3},
      {"no composition: backspace acts", true, "", plat::VK_BACK, "ab", 1},
      {"no composition: delete acts", true, "", plat::VK_DELETE, "a\xA4\xA4" /* a中 */, 3},
      {"off with text left: left acts", false, composing, plat::VK_LEFT, kept, 1},
      {"off with text left: right acts", false, composing, plat::VK_RIGHT, kept, 4},
  };
  for (const Case& c : cases) {
    // The whole buffer is zeroed so nothing past the terminator carries over from an earlier case.
    std::memset(g_EditLine, 0, sizeof g_EditLine);
    std::strcpy(g_EditLine, kept);
    g_EditCaret = 3;
    // The on flag and composition are set directly, without messages, to reach each combination.
    game_->ime.on = c.on ? 1 : 0;
    std::strcpy(game_->ime.inputText, c.composition);
    Send(plat::WM_KEYDOWN, c.key);
    EXPECT_STREQ(g_EditLine, c.line) << c.name;
    EXPECT_EQ(g_EditCaret, c.caret) << c.name;
  }
}

TEST_F(ImeMessagesTest, ALongResultKeepsTheWholeCharactersThatFit) {
  SelectInputMethod(kPhonetic);
  std::string twenty = "a";
  for (int i = 0; i < 9; ++i) {
    twenty += kMiddle;
  }
  twenty += "b";
  // One byte, nine two-byte characters and one byte: 20 bytes.
  ASSERT_EQ(twenty.size(), 20u);
  Finish(twenty);
  EXPECT_EQ(Typed(), twenty.substr(0, 15));  // the eighth pair would straddle the end
  // With 15 bytes queued, a further two-byte result is dropped whole, yet a one-byte z still fits
  // as the 16th byte.
  Finish(kMiddle);
  Send(plat::WM_CHAR, 'z');
  EXPECT_EQ(Typed(), twenty.substr(0, 15) + "z");
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
