/*
 * A blocking fade of the back surface to black. Each of four rounds tints the surface by 96,
 * presents it and pads the round to at least 21 ms. A zero tint is then presented once.
 */
#include "game/ui/screen_fade.h"

#include <cstdint>

#include "engine/display.h"
#include "game/spine/game.h"
#include "game/world/light_passes.h"
#include "platform/clock.h"

namespace {

constexpr int kFadeSteps = 4;
constexpr std::int32_t kFadeFactor = 96;
constexpr std::uint32_t kFadeStepMs = 21;

}  // namespace

// Sleeping lets the headless clock move; the real clock is checked again after
// every sleep.
void WaitUntilElapsed(std::uint32_t start, std::uint32_t ms) {
  // The unsigned subtraction still gives the right elapsed time when the clock wraps past `start`.
  for (std::uint32_t elapsed = plat::TimeMs() - start; elapsed < ms;
       elapsed = plat::TimeMs() - start) {
    plat::SleepMs(ms - elapsed);
  }
}

void FadeToBlack(Game* game) {
  if (game->display == nullptr || game->backSurface == nullptr) {
    return;
  }
  Surface& back = *game->backSurface;
  for (int step = 0; step < kFadeSteps; ++step) {
    const std::uint32_t start = plat::TimeMs();
    TintSurface(back, kFadeFactor, kFadeFactor, kFadeFactor);
    Display_Present(*game->display);
    WaitUntilElapsed(start, kFadeStepMs);
  }
  // Four multiplications by 96/128 leave the surface dim but not black, so a zero tint finishes
  // the fade.
  TintSurface(back, 0, 0, 0);
  Display_Present(*game->display);
}
