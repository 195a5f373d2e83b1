// The headless runner's ime lines: what they set in the backend's input
// method, the messages they queue with the bits a desktop input method sends,
// and the mistakes that stop a script before it plays.
#include "platform/headless/headless_ime_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/headless_ime.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/input_script.h"
#include "platform/ime.h"
#include "platform/window.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using plat::headless::BackendIme;
using plat::headless::ParseInputScript;
using plat::headless::ScriptEvent;

plat::LResult Proc(plat::WindowHandle hwnd, std::uint32_t message, plat::WParam wParam,
                   plat::LParam lParam) {
  return plat::DefWindowProc(hwnd, message, wParam, lParam);
}

// Each test gets a fresh headless backend and shuts it down afterwards, so input method state such
// as the name or the result string cannot carry over into the next test.
class ImeLines : public testing::Test {
 protected:
  void SetUp() override { plat::Backend_InitAs(plat::BackendKind::Headless); }
  void TearDown() override { plat::Backend_Shutdown(); }
};

using Queued = std::tuple<std::uint32_t, plat::WParam, plat::LParam>;

// Every line sits on frame 0, so each one is played before any of the queued messages is read
// back.
TEST_F(ImeLines, SetTheInputMethodAndQueueItsMessages) {
  std::vector<ScriptEvent> events;
  std::string error;
  // The first cancel comes before any composition and queues nothing. The second cancel ends the
  // composition that "comp a" opened. Candidate names and the result text are given in UTF-8 here,
  // and the backend keeps them in Big5.
  ASSERT_TRUE(
      ParseInputScript("0 ime on \xE6\xB3\xA8\xE9\x9F\xB3\n"  // 注音
                       "0 ime cancel      # no composition: nothing\n"
                       "0 ime comp zhong wen\n"
                       "0 ime open 1 5 \xE4\xB8\xAD \xE6\x96\x87 x\n"  // 中 文 x
                       "0 ime change 0 2 y\n"
                       "0 ime result \xE4\xB8\xAD\xE6\x96\x87\n"  // 中文
                       "0 ime close\n"
                       "0 ime comp a\n"
                       "0 ime cancel\n"
                       "0 ime off\n",
                       events, error))
      << error;
  // An empty capture folder and the default frame limit: only the script's input matters here.
  plat::headless::Runner_Start(std::move(events), {}, plat::headless::DEFAULT_MAX_FRAMES);
  std::vector<Queued> queued;
  ASSERT_NE(plat::CreateMainWindow("t", 800, 600, Proc), nullptr);
  plat::Message message;
  // PeekMessage is checked first so that the loop ends once the queue is empty. Messages are only
  // collected and never dispatched, so the window procedure does nothing in this test.
  while (plat::PeekMessage(message) && plat::GetMessage(message)) {
    queued.emplace_back(message.message, message.wParam, message.lParam);
  }
  // Expected order: the window's activation, then the language change from "on". A comp with no
  // open composition queues a start and a composition message. Open and change each queue one
  // notify. The result queues a composition message and then the end, and close queues the
  // candidate-window close. The final "off" queues a second language change.
  EXPECT_EQ(queued, (std::vector<Queued>{
                        {plat::WM_ACTIVATE, plat::WA_ACTIVE, 0},
                        {plat::WM_INPUTLANGCHANGE, 136, 0x04040404},
                        {plat::WM_IME_STARTCOMPOSITION, 0, 0},
                        {plat::WM_IME_COMPOSITION, 0, 0x01BF},
                        {plat::WM_IME_NOTIFY, plat::IMN_OPENCANDIDATE, 1},
                        {plat::WM_IME_NOTIFY, plat::IMN_CHANGECANDIDATE, 1},
                        {plat::WM_IME_COMPOSITION, 0, 0x1E00},
                        {plat::WM_IME_ENDCOMPOSITION, 0, 0},
                        {plat::WM_IME_NOTIFY, plat::IMN_CLOSECANDIDATE, 1},
                        {plat::WM_IME_STARTCOMPOSITION, 0, 0},
                        {plat::WM_IME_COMPOSITION, 0, 0x01BF},
                        {plat::WM_IME_ENDCOMPOSITION, 0, 0},
                        {plat::WM_INPUTLANGCHANGE, 0, 0x04090409},
                    }));
  // All lines of one frame were played before any of its messages is taken:
  // what they leave is the last line's.
  const plat::headless::HeadlessIme& ime = BackendIme();
  // After "off" the name is empty and the composition string is gone. The result string stays, in
  // its Big5 bytes, and the candidate list was emptied by "close".
  EXPECT_EQ(ime.name, "");
  EXPECT_EQ(ime.strings.count(plat::IME_COMP_STRING), 0u);
  EXPECT_EQ(ime.strings.at(plat::IME_RESULT_STRING), "\xA4\xA4\xA4\xE5" /* 中文 */);
  EXPECT_TRUE(ime.candidateLists[0].empty());
  EXPECT_EQ(plat::ActiveIme(), &BackendIme());
}

// State is read straight after the window is created and no message is taken. This shows that
// frame 0's lines have already been applied by then.
TEST_F(ImeLines, LeaveEachFrameWhatItsLinesSet) {
  std::vector<ScriptEvent> events;
  std::string error;
  ASSERT_TRUE(
      ParseInputScript("0 ime on IME one\n"
                       "0 ime comp zhong wen\n"
                       "0 ime open 1 5 \xE4\xB8\xAD \xE6\x96\x87 x\n",
                       events, error))
      << error;
  plat::headless::Runner_Start(std::move(events), {}, plat::headless::DEFAULT_MAX_FRAMES);
  ASSERT_NE(plat::CreateMainWindow("t", 800, 600, Proc), nullptr);
  const plat::headless::HeadlessIme& ime = BackendIme();
  // The name is the rest of the line, spaces included. The composition text is likewise kept
  // whole.
  EXPECT_EQ(ime.name, "IME one");
  EXPECT_EQ(ime.strings.at(plat::IME_COMP_STRING), "zhong wen");
  // The three candidates become Big5, and the list is built with page start 1 and page size 5.
  EXPECT_EQ(ime.candidateLists[0],
            plat::headless::BuildCandidateList({"\xA4\xA4", "\xA4\xE5", "x"}, 1, 5));
}

TEST_F(ImeLines, AMistakeStopsTheScriptWithItsLineNumber) {
  const char* const cases[][2] = {
      {"5 ime", "line 1: ime needs on, off, comp, result, cancel, open, change or close"},
      {"5 ime compose x", "line 1: ime needs on, off, comp, result, cancel, open, change or close"},
      {"5 ime on", "line 1: ime on needs the input method's name"},
      {"5 ime result", "line 1: ime result needs the finished text"},
      {"5 ime off now", "line 1: ime off takes no arguments"},
      {"5 ime open 0", "line 1: ime open needs the page start, the page size and the candidates"},
      {"5 ime change -1 5 a",
       "line 1: ime change needs the page start, the page size and the candidates"},
      {"5 ime open 0 4294967296 a",
       "line 1: ime open needs the page start, the page size and the candidates"},
      {"5 ime comp \xF0\x9F\x98\x80", "line 1: ime comp: \"\xF0\x9F\x98\x80\" has no Big5 form"},
      {"5 ime open 0 5 a \xF0\x9F\x98\x80",
       "line 1: ime open: \"\xF0\x9F\x98\x80\" has no Big5 form"},
  };
  for (const auto& c : cases) {
    std::vector<ScriptEvent> events;
    std::string error;
    EXPECT_FALSE(ParseInputScript(c[0], events, error)) << c[0];
    EXPECT_EQ(error, c[1]);
  }
  // The boundary values pass: a page start of 4294967295, a page size of 0 and no candidates.
  // Close and cancel are also accepted with no open before them.
  std::vector<ScriptEvent> events;
  std::string error;
  EXPECT_TRUE(
      ParseInputScript("1 ime open 4294967295 0\n2 ime close\n3 ime cancel\n", events, error))
      << error;
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
