#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_window.h"
#include "platform/text_encoding.h"

namespace plat::sdl {

void ShowMessageBox(const char* textBig5, const char* captionBig5, bool hasOwner) {
  const std::string text = Big5ToUtf8(textBig5);
  const std::string caption = Big5ToUtf8(captionBig5);
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), text.c_str(),
                               hasOwner ? MainWindow() : nullptr) != 0) {
    // No box can be shown (no display): the text still reaches the player.
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  }
}

}  // namespace plat::sdl
