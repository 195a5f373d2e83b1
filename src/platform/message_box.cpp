/*
 * Routes a message box to the headless recorder or the SDL dialog, turning a null text or caption
 * into an empty string and passing on only whether an owner exists.
 */
#include "platform/message_box.h"

#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_backend.h"

namespace plat {

int MessageBox(WindowHandle owner, const char* textBig5, const char* captionBig5) {
  const char* text = textBig5 == nullptr ? "" : textBig5;
  const char* caption = captionBig5 == nullptr ? "" : captionBig5;
  if (Backend_IsHeadless()) {
    headless::RecordMessageBox(text, caption, owner != nullptr);
  } else {
    sdl::ShowMessageBox(text, caption, owner != nullptr);
  }
  return IDOK;
}

}  // namespace plat
