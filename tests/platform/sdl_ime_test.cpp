// The SDL input method under SDL's dummy video driver: text-editing and
// text-input events pushed as a desktop input method sends them, and the
// messages and strings the game gets for them.
#include "platform/sdl/sdl_ime.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/ime.h"
#include "platform/window.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// One message as the window procedure saw it, with what the input method
// answered at that moment: whether it was on, and the string the message's
// bits name (a result is taken, as the game takes it).
struct Seen {
  std::uint32_t message;
  plat::LParam lParam;
  bool on;
  std::string text;

  bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* out) {
  *out << "{0x" << std::hex << seen.message << ", 0x" << seen.lParam << std::dec << ", "
       << (seen.on ? "on" : "off") << ", " << testing::PrintToString(seen.text) << "}";
}

std::vector<Seen> g_seen;

bool ImeOn() {
  char name[64];
  return plat::ActiveIme()->QueryName(name, sizeof name) > 0;
}

std::string Fetch(std::uint32_t which) {
  plat::Ime& ime = *plat::ActiveIme();
  plat::ImeContext* context = ime.TakeContext();
  const std::int32_t length = ime.GetCompositionString(context, which, nullptr, 0);
  std::string text(static_cast<std::size_t>(length), '\0');
  ime.GetCompositionString(context, which, text.data(), text.size());
  ime.ReleaseContext(context);
  return text;
}

plat::LResult Proc(plat::WindowHandle hwnd, std::uint32_t message, plat::WParam wParam,
                   plat::LParam lParam) {
  switch (message) {
    case plat::WM_IME_COMPOSITION: {
      const bool on = ImeOn();
      const std::uint32_t which =
          (lParam & plat::GCS_RESULTSTR) != 0 ? plat::IME_RESULT_STRING : plat::IME_COMP_STRING;
      g_seen.push_back(Seen{message, lParam, on, Fetch(which)});
      break;
    }
    case plat::WM_CHAR:
      g_seen.push_back(Seen{message, static_cast<plat::LParam>(wParam), ImeOn(), {}});
      break;
    case plat::WM_IME_STARTCOMPOSITION:
    case plat::WM_IME_ENDCOMPOSITION:
    case plat::WM_INPUTLANGCHANGE:
      g_seen.push_back(Seen{message, lParam, ImeOn(), {}});
      break;
    default:
      break;
  }
  return plat::DefWindowProc(hwnd, message, wParam, lParam);
}

const std::string kBopomofo = "\xA3\xA4";        /* ㄓ */
const std::string kMiddle = "\xA4\xA4";          /* 中 */
const std::string kChinese = "\xA4\xA4\xA4\xE5"; /* 中文 */

constexpr std::uint32_t START = plat::WM_IME_STARTCOMPOSITION;
constexpr std::uint32_t COMPOSITION = plat::WM_IME_COMPOSITION;
constexpr std::uint32_t END = plat::WM_IME_ENDCOMPOSITION;
constexpr std::uint32_t CHAR = plat::WM_CHAR;
constexpr plat::LParam COMP = plat::GCS_COMPSTR;
constexpr plat::LParam RESULT = plat::GCS_RESULTSTR;

class SdlIme : public testing::Test {
 protected:
  void SetUp() override {
    plat::Backend_InitAs(plat::BackendKind::Sdl);
    ASSERT_NE(plat::CreateMainWindow("Quorvel", 800, 600, Proc), nullptr);
    Dispatched();
  }
  void TearDown() override { plat::Backend_Shutdown(); }

  static void Edit(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTEDITING;
    SDL_strlcpy(event.edit.text, utf8, sizeof event.edit.text);
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  }
  static void Input(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  }
  // Everything waiting, dispatched as the game's message loop does.
  static std::vector<Seen> Dispatched() {
    g_seen.clear();
    plat::Message message;
    while (plat::PeekMessage(message)) {
      plat::GetMessage(message);
      plat::TranslateMessage(message);
      plat::DispatchMessage(message);
    }
    return g_seen;
  }
};

TEST_F(SdlIme, ACompositionFinishedByACommitAfterItsClearingEdit) {
  Edit("\xE3\x84\x93");  // ㄓ
  EXPECT_EQ(Dispatched(),
            (std::vector<Seen>{{START, 0, true, {}}, {COMPOSITION, COMP, true, kBopomofo}}));
  Edit("\xE4\xB8\xAD");  // 中
  EXPECT_EQ(Dispatched(), (std::vector<Seen>{{COMPOSITION, COMP, true, kMiddle}}));
  Edit("");
  Input("\xE4\xB8\xAD\xE6\x96\x87");  // 中文
  EXPECT_EQ(Dispatched(),
            (std::vector<Seen>{{COMPOSITION, RESULT, true, kChinese}, {END, 0, false, {}}}));
  Input("a");
  EXPECT_EQ(Dispatched(), (std::vector<Seen>{{CHAR, 'a', false, {}}}));
}

TEST_F(SdlIme, ACompositionFinishedByACommitBeforeItsClearingEdit) {
  Edit("\xE3\x84\x93");
  Input("\xE4\xB8\xAD\xE6\x96\x87");
  Edit("");
  EXPECT_EQ(Dispatched(), (std::vector<Seen>{{START, 0, true, {}},
                                             {COMPOSITION, COMP, true, ""},
                                             {COMPOSITION, RESULT, true, kChinese},
                                             {END, 0, false, {}}}));
  EXPECT_EQ(Fetch(plat::IME_RESULT_STRING), "");  // taken once
}

TEST_F(SdlIme, AnEmptiedCompositionEndsWithoutAResult) {
  Edit("\xE3\x84\x93");
  Dispatched();
  Edit("");
  EXPECT_EQ(Dispatched(), (std::vector<Seen>{{END, 0, false, {}}}));
  Input("b");
  Edit("");  // an empty edit outside a composition says nothing
  EXPECT_EQ(Dispatched(), (std::vector<Seen>{{CHAR, 'b', false, {}}}));
}

TEST_F(SdlIme, CharactersWithoutABig5FormAreLeftOut) {
  Edit("\xE4\xB8\xAD\xF0\x9F\x98\x80");   // 中 and an emoji
  Input("\xF0\x9F\x98\x80\xE6\x96\x87");  // an emoji and 文
  EXPECT_EQ(Dispatched(), (std::vector<Seen>{{START, 0, true, {}},
                                             {COMPOSITION, COMP, true, ""},
                                             {COMPOSITION, RESULT, true, "\xA4\xE5"},
                                             {END, 0, false, {}}}));
  // A commit with nothing Big5 can write finishes the composition with no result.
  Edit("\xE4\xB8\xAD");
  Input("\xF0\x9F\x98\x80");
  EXPECT_EQ(Dispatched(),
            (std::vector<Seen>{
                {START, 0, false, {}}, {COMPOSITION, COMP, false, ""}, {END, 0, false, {}}}));
}

TEST_F(SdlIme, IsOnUntilTheGameHasTakenEachResult) {
  // Two compositions finished between two looks at the queue: each result is
  // there for its own message, and the input method stays on until both are taken.
  Edit("\xE4\xB8\xAD");
  Input("\xE4\xB8\xAD");
  Edit("\xE6\x96\x87");
  Input("\xE6\x96\x87");
  plat::Message first;
  ASSERT_TRUE(plat::PeekMessage(first));  // the events have become messages
  EXPECT_TRUE(ImeOn());
  EXPECT_EQ(Dispatched(), (std::vector<Seen>{{START, 0, true, {}},
                                             {COMPOSITION, COMP, true, ""},
                                             {COMPOSITION, RESULT, true, kMiddle},
                                             {END, 0, true, {}},
                                             {START, 0, true, {}},
                                             {COMPOSITION, COMP, true, ""},
                                             {COMPOSITION, RESULT, true, "\xA4\xE5"},
                                             {END, 0, false, {}}}));
  EXPECT_FALSE(ImeOn());
}

TEST_F(SdlIme, HasAFixedNameAContextAndNoCandidates) {
  plat::Ime& ime = *plat::ActiveIme();
  char name[64] = {};
  EXPECT_EQ(ime.QueryName(name, sizeof name), 0);
  Edit("\xE3\x84\x93");
  Dispatched();
  const std::int32_t length = ime.QueryName(name, sizeof name);
  EXPECT_EQ(std::string(name, static_cast<std::size_t>(length)), plat::sdl::IME_NAME);
  plat::ImeContext* context = ime.TakeContext();
  ASSERT_NE(context, nullptr);
  std::uint8_t block[64];
  for (std::uint32_t list = 0; list < 32; ++list) {
    EXPECT_EQ(ime.GetCandidateList(context, list, block, sizeof block), 0u);
  }
  ime.ReleaseContext(context);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
