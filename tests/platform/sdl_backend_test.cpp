// The SDL backend under SDL's dummy video driver (the test environment sets
// SDL_VIDEODRIVER=dummy): window and renderer, event translation, and pointer
// positions in frame pixels whatever the window's size, mouse buttons that
// latch a press made between two polls, and the message box's own window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/message_box_picture.h"
#include "platform/mouse.h"
#include "platform/sdl/sdl_window.h"
#include "platform/text_encoding.h"
#include "platform/unifont_glyphs.h"
#include "platform/window.h"

namespace {
namespace QUORVEL_UNITY_FILE {

std::vector<plat::Message> g_seen;

plat::LResult Proc(plat::WindowHandle hwnd, std::uint32_t message, plat::WParam wParam,
                   plat::LParam lParam) {
  g_seen.push_back(plat::Message{hwnd, message, wParam, lParam});
  return plat::DefWindowProc(hwnd, message, wParam, lParam);
}

class SdlBackend : public testing::Test {
 protected:
  void SetUp() override {
    plat::Backend_InitAs(plat::BackendKind::Sdl);
    g_seen.clear();
    hwnd_ = plat::CreateMainWindow("\xA4\xA4\xA4\xE5", 805, 625, Proc);  // 中文
    ASSERT_NE(hwnd_, nullptr);
  }
  void TearDown() override { plat::Backend_Shutdown(); }

  // Dispatches everything waiting and returns what the window procedure saw.
  std::vector<plat::Message> Dispatched() {
    g_seen.clear();
    plat::Message message;
    while (plat::PeekMessage(message)) {
      plat::GetMessage(message);
      plat::TranslateMessage(message);
      plat::DispatchMessage(message);
    }
    return g_seen;
  }

  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }

  plat::WindowHandle hwnd_ = nullptr;
};

TEST_F(SdlBackend, MakesABorderlessDesktopWindowWithARendererAndActivatesIt) {
  SDL_Window* window = plat::sdl::MainWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(plat::sdl::MainRenderer(), nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(window), "\xE4\xB8\xAD\xE6\x96\x87");
  EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_BORDERLESS, 0u);
  SDL_Rect desktop;
  ASSERT_EQ(SDL_GetDisplayBounds(0, &desktop), 0);
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  EXPECT_EQ(width, desktop.w);
  EXPECT_EQ(height, desktop.h);
  int logicalWidth = 0;
  int logicalHeight = 0;
  SDL_RenderGetLogicalSize(plat::sdl::MainRenderer(), &logicalWidth, &logicalHeight);
  EXPECT_EQ(logicalWidth, 800);
  EXPECT_EQ(logicalHeight, 600);
  const std::vector<plat::Message> seen = Dispatched();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen[0].message, plat::WM_ACTIVATE);
  EXPECT_EQ(seen[0].wParam, plat::WA_ACTIVE);
}

TEST_F(SdlBackend, PointerPositionsArriveInFramePixelsNegativeOverTheBars) {
  // 1000 x 600 holds the frame at scale 1 with bars of 100 pixels left and right.
  SDL_SetWindowSize(plat::sdl::MainWindow(), 1000, 600);
  Dispatched();
  // Motion as the video driver reports it, in window pixels.
  for (const SDL_Point at : {SDL_Point{50, 300}, SDL_Point{600, 20}}) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(plat::sdl::MainWindow());
    event.motion.x = at.x;
    event.motion.y = at.y;
    Push(event);
  }
  std::vector<std::pair<std::uint32_t, std::uint32_t>> positions;
  for (const plat::Message& message : Dispatched()) {
    if (message.message == plat::WM_MOUSEMOVE) {
      positions.emplace_back(plat::LoWord(static_cast<std::uintptr_t>(message.lParam)),
                             plat::HiWord(static_cast<std::uintptr_t>(message.lParam)));
    }
  }
  EXPECT_EQ(positions,
            (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{65536 - 50, 300}, {500, 20}}));
}

TEST_F(SdlBackend, SetCursorPosWarpsToTheFramePixelsWindowPlace) {
  SDL_SetWindowSize(plat::sdl::MainWindow(), 1000, 600);
  Dispatched();
  plat::SetCursorPos(520, 290);
  std::vector<plat::LParam> moves;
  for (const plat::Message& message : Dispatched()) {
    if (message.message == plat::WM_MOUSEMOVE) {
      moves.push_back(message.lParam);
    }
  }
  // The system pointer stands 100 window pixels right of the frame pixel.
  int x = 0;
  int y = 0;
  SDL_GetMouseState(&x, &y);
  EXPECT_EQ(x, 620);
  EXPECT_EQ(y, 290);
  EXPECT_EQ(moves, std::vector<plat::LParam>{plat::MakePointerLParam(520, 290)});
}

TEST_F(SdlBackend, KeysTextFocusAndQuitBecomeWindowMessages) {
  Dispatched();
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = SDLK_LEFT;
  Push(event);
  event.key.keysym.sym = SDLK_BACKSPACE;
  Push(event);
  event = SDL_Event{};
  event.type = SDL_TEXTINPUT;
  SDL_strlcpy(event.text.text, "a\xE4\xB8\xAD", sizeof(event.text.text));  // a中
  Push(event);
  event = SDL_Event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Push(event);
  event = SDL_Event{};
  event.type = SDL_QUIT;
  Push(event);

  std::vector<std::pair<std::uint32_t, plat::WParam>> seen;
  for (const plat::Message& message : Dispatched()) {
    seen.emplace_back(message.message, message.wParam);
  }
  EXPECT_EQ(seen, (std::vector<std::pair<std::uint32_t, plat::WParam>>{
                      {plat::WM_KEYDOWN, plat::VK_LEFT},
                      {plat::WM_KEYDOWN, plat::VK_BACK},
                      {plat::WM_CHAR, 8},
                      {plat::WM_CHAR, 'a'},
                      {plat::WM_CHAR, 0xA4},
                      {plat::WM_CHAR, 0xA4},
                      {plat::WM_ACTIVATE, plat::WA_INACTIVE},
                      {plat::WM_CLOSE, 0},
                      {plat::WM_DESTROY, 0},
                  }));
}

TEST_F(SdlBackend, WaitReturnsForAnEventOrOnceTheDeadlineIsReached) {
  Dispatched();
  const std::uint32_t deadline = plat::TimeMs() + 5;
  EXPECT_FALSE(plat::WaitMessageUntil(deadline));
  EXPECT_GE(static_cast<std::int32_t>(plat::TimeMs() - deadline), 0);
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = SDLK_F11;
  Push(event);
  EXPECT_TRUE(plat::WaitMessageUntil(plat::TimeMs() + 60000));
}

// Button events as the video driver queues them; each poll is one frame's read.
class SdlMouse : public SdlBackend {
 protected:
  void SetUp() override {
    SdlBackend::SetUp();
    system_ = plat::InputSystem_Create();
    ASSERT_EQ(plat::InputSystem_CreateMouse(system_, &device_), plat::InputResult::Ok);
    ASSERT_EQ(plat::MouseDevice_Acquire(device_), plat::InputResult::Ok);
  }
  void TearDown() override {
    plat::MouseDevice_Release(device_);
    plat::InputSystem_Release(system_);
    SdlBackend::TearDown();
  }

  static void PushButton(Uint8 button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = SDL_GetWindowID(plat::sdl::MainWindow());
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    Push(event);
  }

  // Left and right button bytes of one poll.
  std::pair<int, int> Poll() {
    plat::MouseState state;
    EXPECT_EQ(plat::MouseDevice_GetState(device_, state), plat::InputResult::Ok);
    return {state.buttons[0], state.buttons[1]};
  }

  plat::InputSystem* system_ = nullptr;
  plat::MouseDevice* device_ = nullptr;
};

TEST_F(SdlMouse, APressReleasedBeforeThePollReadsDownOnceThenUp) {
  PushButton(SDL_BUTTON_LEFT, true);
  PushButton(SDL_BUTTON_LEFT, false);
  PushButton(SDL_BUTTON_RIGHT, true);
  PushButton(SDL_BUTTON_RIGHT, false);
  EXPECT_EQ(Poll(), std::make_pair(0x80, 0x80));
  EXPECT_EQ(Poll(), std::make_pair(0, 0));
  // The window messages made of the same events are not disturbed.
  Dispatched();
  EXPECT_EQ(Poll(), std::make_pair(0, 0));
}

TEST_F(SdlMouse, HeldButtonsReadDownUntilTheirRelease) {
  PushButton(SDL_BUTTON_LEFT, true);
  EXPECT_EQ(Poll(), std::make_pair(0x80, 0));
  PushButton(SDL_BUTTON_RIGHT, true);
  EXPECT_EQ(Poll(), std::make_pair(0x80, 0x80));
  PushButton(SDL_BUTTON_LEFT, false);
  EXPECT_EQ(Poll(), std::make_pair(0, 0x80));
  PushButton(SDL_BUTTON_RIGHT, false);
  EXPECT_EQ(Poll(), std::make_pair(0, 0));
}

// The message box: a window of the backend's own, the size of its picture,
// drawn from Unifont's glyphs. Its OK button, Enter or Escape closes it; a
// click beside the button leaves it open. The game sees none of the input
// the box took nor any meant for the game's window while it was up, and the
// window events the game's own window got meanwhile reach it afterwards.
class SdlMessageBox : public SdlMouse {
 protected:
  void SetUp() override {
    SdlMouse::SetUp();
    ASSERT_TRUE(plat::LoadUnifontHex(plat::UNIFONT_HEX_PATH, glyphs_));
    g_box = {};
    g_box.mainId = SDL_GetWindowID(plat::sdl::MainWindow());
    SDL_AddEventWatch(ActOnTheBox, nullptr);
    Dispatched();
  }
  void TearDown() override {
    SDL_DelEventWatch(ActOnTheBox, nullptr);
    SdlMouse::TearDown();
  }

  // What the box is sent once it shows: each a point of its picture to
  // click (press and release), or a key.
  struct Act {
    int x = -1, y = -1;
    SDL_Keycode key = SDLK_UNKNOWN;
    bool toTheGame = false;  // a key pressed on the game's window
  };
  struct Box {
    Uint32 mainId = 0;
    Uint32 id = 0;
    int width = 0, height = 0;
    std::vector<Act> acts;
  };
  static Box g_box;

  // Sees the box's window appear, then sends it the acts, after a focus loss
  // of the game's window.
  static int ActOnTheBox(void*, SDL_Event* event) {
    if (event->type != SDL_WINDOWEVENT || event->window.event != SDL_WINDOWEVENT_SHOWN ||
        event->window.windowID == g_box.mainId || g_box.id != 0) {
      return 1;
    }
    g_box.id = event->window.windowID;
    SDL_GetWindowSize(SDL_GetWindowFromID(g_box.id), &g_box.width, &g_box.height);
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.windowID = g_box.mainId;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&lost);
    for (const Act& act : g_box.acts) {
      if (act.key != SDLK_UNKNOWN) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.windowID = act.toTheGame ? g_box.mainId : g_box.id;
        key.key.keysym.sym = act.key;
        SDL_PushEvent(&key);
        continue;
      }
      for (const bool down : {true, false}) {
        SDL_Event click{};
        click.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        click.button.windowID = g_box.id;
        click.button.button = SDL_BUTTON_LEFT;
        click.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        click.button.x = act.x;
        click.button.y = act.y;
        SDL_PushEvent(&click);
      }
    }
    return 1;
  }

  // What the game's window procedure sees once the box is gone: the events
  // handed back may come after the end of SDL's current poll, so two pumps.
  std::vector<plat::Message> DispatchedAfterTheBox() {
    std::vector<plat::Message> seen = Dispatched();
    for (const plat::Message& message : Dispatched()) {
      seen.push_back(message);
    }
    return seen;
  }

  plat::UnifontGlyphs glyphs_;
};

SdlMessageBox::Box SdlMessageBox::g_box;

constexpr const char* kText = "\xB5\x4C\xAA\x6B\xB6\x7D\xB1\xD2";  // 無法開啟
constexpr const char* kCaption = "Quorvel";

TEST_F(SdlMessageBox, ItsOkButtonClosesItAndTheGameSeesNoneOfTheClick) {
  const plat::MessageBoxPicture picture =
      plat::DrawMessageBoxPicture(glyphs_, kCaption, plat::Big5ToUtf8(kText), false);
  const plat::PictureRect ok = picture.button;
  g_box.acts = {Act{ok.x + ok.width / 2, ok.y + ok.height / 2}};
  EXPECT_EQ(plat::MessageBox(hwnd_, kText, kCaption), plat::IDOK);
  ASSERT_NE(g_box.id, 0u) << "a window of its own";
  EXPECT_EQ(g_box.width, picture.width);
  EXPECT_EQ(g_box.height, picture.height);
  EXPECT_EQ(SDL_GetWindowFromID(g_box.id), nullptr) << "gone once closed";
  EXPECT_EQ(Poll(), std::make_pair(0, 0));
  std::vector<std::pair<std::uint32_t, plat::WParam>> seen;
  for (const plat::Message& message : DispatchedAfterTheBox()) {
    seen.emplace_back(message.message, message.wParam);
  }
  EXPECT_EQ(seen, (std::vector<std::pair<std::uint32_t, plat::WParam>>{
                      {plat::WM_ACTIVATE, plat::WA_INACTIVE}}));
}

TEST_F(SdlMessageBox, AClickBesideTheButtonLeavesItOpenAndAKeyClosesIt) {
  for (const SDL_Keycode key : {SDLK_RETURN, SDLK_ESCAPE}) {
    g_box.id = 0;
    // A click beside the button, a key on the game's window while the box is
    // up (lost), the closing key, and one more key on the game's window, once
    // the box has gone (the game's).
    g_box.acts = {Act{2, 2}, Act{-1, -1, SDLK_RIGHT, true}, Act{-1, -1, key},
                  Act{-1, -1, SDLK_LEFT, true}};
    EXPECT_EQ(plat::MessageBox(hwnd_, kText, kCaption), plat::IDOK);
    ASSERT_NE(g_box.id, 0u);
    std::vector<std::uint32_t> keys;
    for (const plat::Message& message : DispatchedAfterTheBox()) {
      if (message.message == plat::WM_KEYDOWN) {
        keys.push_back(static_cast<std::uint32_t>(message.wParam));
      }
    }
    EXPECT_EQ(keys, std::vector<std::uint32_t>{plat::VK_LEFT}) << key;
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
