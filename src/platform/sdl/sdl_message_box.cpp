// The message box is a small window of the backend's own, its picture drawn
// from Unifont's glyphs: the window system's box draws its text with the X
// server's core fonts, which on a stock server hold no Chinese (and through
// a locale's legacy charsets draw wrong characters even with them). Without
// the glyph file the window system's box serves, and without any box the text
// goes to standard error.
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/message_box_picture.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_window.h"
#include "platform/text_encoding.h"
#include "platform/unifont_glyphs.h"

namespace plat::sdl {

namespace {

struct BoxWindow {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;

  BoxWindow() = default;
  BoxWindow(const BoxWindow&) = delete;
  BoxWindow& operator=(const BoxWindow&) = delete;
  ~BoxWindow() {
    if (texture != nullptr) {
      SDL_DestroyTexture(texture);
    }
    if (renderer != nullptr) {
      SDL_DestroyRenderer(renderer);
    }
    if (window != nullptr) {
      SDL_DestroyWindow(window);
    }
  }
};

bool OpenBoxWindow(BoxWindow& box, const std::string& caption, const MessageBoxPicture& picture,
                   bool hasOwner) {
  box.window = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                picture.width, picture.height, SDL_WINDOW_ALWAYS_ON_TOP);
  if (box.window == nullptr) {
    return false;
  }
  if (hasOwner && MainWindow() != nullptr) {
    SDL_SetWindowModalFor(box.window, MainWindow());
  }
  box.renderer = SDL_CreateRenderer(box.window, -1, SDL_RENDERER_SOFTWARE);
  if (box.renderer == nullptr) {
    return false;
  }
  box.texture = SDL_CreateTexture(box.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                  picture.width, picture.height);
  SDL_RaiseWindow(box.window);
  return box.texture != nullptr;
}

void Present(BoxWindow& box, const MessageBoxPicture& picture) {
  SDL_UpdateTexture(box.texture, nullptr, picture.pixels.data(),
                    picture.width * static_cast<int>(sizeof picture.pixels[0]));
  SDL_RenderClear(box.renderer);
  SDL_RenderCopy(box.renderer, box.texture, nullptr, nullptr);
  SDL_RenderPresent(box.renderer);
}

// Whether the event is meant for the window `id`.
bool IsEventOf(const SDL_Event& event, Uint32 id) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      return event.window.windowID == id;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return event.button.windowID == id;
    case SDL_MOUSEMOTION:
      return event.motion.windowID == id;
    case SDL_MOUSEWHEEL:
      return event.wheel.windowID == id;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return event.key.windowID == id;
    case SDL_TEXTINPUT:
      return event.text.windowID == id;
    case SDL_TEXTEDITING:
      return event.edit.windowID == id;
    default:
      return false;
  }
}

bool IsDismissKey(SDL_Keycode key) {
  return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE || key == SDLK_ESCAPE;
}

// Events of the game's window that arrive while the box is up: the window
// ones (focus, exposure, a close) and a quit asked from outside go back into
// the queue once the box is gone, in their order; its input is dropped, as a
// window that a box disables gets none.
bool HandsBack(const SDL_Event& event) {
  return event.type == SDL_WINDOWEVENT || event.type == SDL_QUIT;
}

// Shows the box until the OK button is clicked, a dismissing key is pressed
// or the window is closed, keeping what the game's window is to get back.
// False, with nothing shown, when the window cannot be made.
bool RunBoxWindow(const UnifontGlyphs& glyphs, const std::string& caption, const std::string& text,
                  bool hasOwner, Uint32& id, std::vector<SDL_Event>& handBack) {
  MessageBoxPicture picture = DrawMessageBoxPicture(glyphs, caption, text, false);
  BoxWindow box;
  if (!OpenBoxWindow(box, caption, picture, hasOwner)) {
    return false;
  }
  id = SDL_GetWindowID(box.window);
  bool pressed = false;
  Present(box, picture);
  for (bool open = true; open;) {
    SDL_Event event;
    if (SDL_WaitEvent(&event) != 1) {
      break;
    }
    if (!IsEventOf(event, id)) {
      if (HandsBack(event)) {
        handBack.push_back(event);
        // A quit asked from outside takes the box away too.
        open = event.type != SDL_QUIT;
      }
      continue;
    }
    switch (event.type) {
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
          open = false;
        } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
          Present(box, picture);
        }
        break;
      case SDL_KEYDOWN:
        open = !IsDismissKey(event.key.keysym.sym);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const bool inside = picture.button.Contains(event.button.x, event.button.y);
        const bool left = event.button.button == SDL_BUTTON_LEFT;
        if (left && event.type == SDL_MOUSEBUTTONUP && pressed && inside) {
          open = false;
        }
        const bool nowPressed = left && event.type == SDL_MOUSEBUTTONDOWN && inside;
        if (nowPressed != pressed) {
          pressed = nowPressed;
          picture = DrawMessageBoxPicture(glyphs, caption, text, pressed);
          Present(box, picture);
        }
        break;
      }
      default:
        break;
    }
  }
  return true;
}

// Whether the game's window lost the focus to the box and has not had it
// back by the events handed back.
bool FocusTakenFromGame(const std::vector<SDL_Event>& handBack) {
  bool taken = false;
  for (const SDL_Event& event : handBack) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
      taken = true;
    } else if (event.type == SDL_WINDOWEVENT &&
               event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
      taken = false;
    }
  }
  return taken;
}

// The box, gone once it returns. Then what the box's window left queued as
// it went (its hiding, its focus and the pointer leaving it) is dropped, the
// game's window gets its events back in their order, and the focus the box
// took (with no window manager, no one else gives it back and the game would
// stay inactive); the clicks made on the box, which were the box's, are
// forgotten.
bool RunDrawnBox(const UnifontGlyphs& glyphs, const std::string& caption, const std::string& text,
                 bool hasOwner) {
  Uint32 id = 0;
  std::vector<SDL_Event> handBack;
  if (!RunBoxWindow(glyphs, caption, text, hasOwner, id, handBack)) {
    return false;
  }
  SDL_PumpEvents();
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
    if (!IsEventOf(event, id)) {
      handBack.push_back(event);
    }
  }
  for (SDL_Event& kept : handBack) {
    SDL_PushEvent(&kept);
  }
  SDL_Window* const game = MainWindow();
  if (game != nullptr && FocusTakenFromGame(handBack)) {
    SDL_RaiseWindow(game);
    SDL_SetWindowInputFocus(game);
  }
  ForgetMousePresses();
  return true;
}

}  // namespace

void ShowMessageBox(const char* textBig5, const char* captionBig5, bool hasOwner) {
  const std::string text = Big5ToUtf8(textBig5);
  const std::string caption = Big5ToUtf8(captionBig5);
  UnifontGlyphs glyphs;
  if (LoadUnifontHex(UNIFONT_HEX_PATH, glyphs) && RunDrawnBox(glyphs, caption, text, hasOwner)) {
    return;
  }
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), text.c_str(),
                               hasOwner ? MainWindow() : nullptr) != 0) {
    // No box can be shown (no display): the text still reaches the player.
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  }
}

}  // namespace plat::sdl
