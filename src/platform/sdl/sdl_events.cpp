#include "platform/sdl/sdl_events.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/message_queue.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_window.h"
#include "platform/text_encoding.h"
#include "platform/window_state.h"

namespace plat::sdl {

namespace {

std::vector<EventHook> g_hooks;
bool g_active = true;  // the window is shown active; focus events change it
// Whether the video driver can block until an event arrives. Without that,
// SDL's timed wait polls every millisecond, and sleeping in short slices costs
// less.
bool g_driverWaits = false;

bool DriverWaitsForEvents() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) {
    return false;
  }
  const std::string name(driver);
  return name == "x11" || name == "wayland" || name == "windows" || name == "cocoa";
}

void Post(std::uint32_t message, WParam wParam, LParam lParam) {
  if (MainWindowState() != nullptr) {
    MessageQueue_Post(Message{MainWindowState(), message, wParam, lParam});
  }
}

void SetActive(bool active) {
  if (active != g_active) {
    g_active = active;
    Post(WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE, 0);
  }
}

// The virtual key of an SDL key, or 0 for keys the game has no use for.
WParam VirtualKey(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) {
    return static_cast<WParam>('A' + (key - SDLK_a));
  }
  if (key >= SDLK_0 && key <= SDLK_9) {
    return static_cast<WParam>('0' + (key - SDLK_0));
  }
  if (key >= SDLK_F1 && key <= SDLK_F12) {
    return VK_F1 + static_cast<WParam>(key - SDLK_F1);
  }
  switch (key) {
    case SDLK_BACKSPACE:
      return VK_BACK;
    case SDLK_TAB:
      return VK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return VK_RETURN;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
      return VK_MENU;
    case SDLK_ESCAPE:
      return VK_ESCAPE;
    case SDLK_SPACE:
      return VK_SPACE;
    case SDLK_PAGEUP:
      return VK_PRIOR;
    case SDLK_PAGEDOWN:
      return VK_NEXT;
    case SDLK_END:
      return VK_END;
    case SDLK_HOME:
      return VK_HOME;
    case SDLK_LEFT:
      return VK_LEFT;
    case SDLK_UP:
      return VK_UP;
    case SDLK_RIGHT:
      return VK_RIGHT;
    case SDLK_DOWN:
      return VK_DOWN;
    case SDLK_INSERT:
      return VK_INSERT;
    case SDLK_DELETE:
      return VK_DELETE;
    default:
      return 0;
  }
}

void TranslateWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      Post(WM_CLOSE, 0, 0);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      SetActive(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      SetActive(false);
      break;
    case SDL_WINDOWEVENT_ENTER:
      Post(WM_SETCURSOR, 0, static_cast<LParam>(HTCLIENT | WM_MOUSEMOVE << 16));
      break;
    default:
      break;
  }
}

// The renderer's logical size has already mapped a motion over the window into
// frame pixels. A motion tied to no window (a warp while no window has the
// pointer, as under the dummy driver) is still in window pixels.
void PostPointerMove(const SDL_MouseMotionEvent& motion) {
  int x = motion.x;
  int y = motion.y;
  if (motion.windowID == 0 && MainRenderer() != nullptr) {
    float logicalX = 0;
    float logicalY = 0;
    SDL_RenderWindowToLogical(MainRenderer(), x, y, &logicalX, &logicalY);
    x = static_cast<int>(logicalX);
    y = static_cast<int>(logicalY);
  }
  Post(WM_MOUSEMOVE, 0, MakePointerLParam(x, y));
}

void Translate(const SDL_Event& event) {
  for (EventHook hook : g_hooks) {
    if (hook(event)) {
      return;
    }
  }
  switch (event.type) {
    case SDL_QUIT:
      Post(WM_CLOSE, 0, 0);
      break;
    case SDL_WINDOWEVENT:
      TranslateWindowEvent(event.window);
      break;
    case SDL_MOUSEMOTION:
      PostPointerMove(event.motion);
      break;
    case SDL_KEYDOWN:
      if (const WParam key = VirtualKey(event.key.keysym.sym); key != 0) {
        Post(WM_KEYDOWN, key, 1);
      }
      break;
    case SDL_TEXTINPUT:
      // Typed text reaches the game as the bytes of its Big5 spelling.
      for (const char byte : Utf8ToBig5(event.text.text)) {
        Post(WM_CHAR, static_cast<unsigned char>(byte), 1);
      }
      break;
    default:
      break;
  }
}

using Clock = std::chrono::steady_clock;

// How often events are looked at while sleeping on a driver that cannot wait.
constexpr long long kSliceMs = 5;

// The moment the millisecond clock reaches deadlineMs: the clock is the
// steady clock's milliseconds cut to 32 bits.
Clock::time_point DeadlineTime(std::uint32_t deadlineMs) {
  const auto now = Clock::now();
  const auto nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
  const auto ahead =
      static_cast<std::int32_t>(deadlineMs - static_cast<std::uint32_t>(nowMs.count()));
  return Clock::time_point(nowMs + std::chrono::milliseconds(ahead));
}

}  // namespace

void AddEventHook(EventHook hook) {
  if (std::find(g_hooks.begin(), g_hooks.end(), hook) == g_hooks.end()) {
    g_hooks.push_back(hook);
  }
}

void RemoveEventHook(EventHook hook) {
  g_hooks.erase(std::remove(g_hooks.begin(), g_hooks.end(), hook), g_hooks.end());
}

void PumpEvents() {
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
    return;
  }
  SDL_Event event;
  while (SDL_PollEvent(&event) == 1) {
    Translate(event);
  }
}

bool WaitForEvent() {
  return SDL_WasInit(SDL_INIT_EVENTS) != 0 && SDL_WaitEvent(nullptr) == 1;
}

bool WaitUntil(std::uint32_t deadlineMs) {
  using std::chrono::microseconds;
  const Clock::time_point deadline = DeadlineTime(deadlineMs);
  for (;;) {
    PumpEvents();
    if (MessageQueue_Size() > 0) {
      return true;
    }
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) {
      return false;
    }
    // Block on the event source (or sleep) while two milliseconds or more
    // remain, waking a millisecond early since the wait may overrun by about
    // that much; then nap once and spin the last moment.
    const auto leftMs = std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
    if (leftMs >= 2 && g_driverWaits) {
      SDL_WaitEventTimeout(nullptr, static_cast<int>(leftMs - 1));
    } else if (leftMs >= 2) {
      std::this_thread::sleep_for(
          std::chrono::milliseconds(std::min<long long>(leftMs - 1, kSliceMs)));
    } else if (left > microseconds(300)) {
      std::this_thread::sleep_for(left - microseconds(250));
    }
  }
}

void ResetEventState() {
  g_active = true;
  g_driverWaits = DriverWaitsForEvents();
}

}  // namespace plat::sdl
