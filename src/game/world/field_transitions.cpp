/*
 * Plays the blocking band wipe and cross-fade on locked 16-bit surfaces. Each step takes a start
 * time, redraws through one g_PixelFuncs kernel, presents, and waits out the step's duration.
 * LockedPair locks both surfaces around one kernel call, unlocks them at scope exit, and limits
 * the work to the area both cover within the screen. A failed lock or missing kernel skips that
 * step's drawing, but the step is still presented and timed.
 */
#include "game/world/field_transitions.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/display.h"
#include "engine/pixel_funcs.h"
#include "engine/surface.h"
#include "game/spine/game.h"
#include "game/ui/screen_fade.h"
#include "platform/clock.h"

namespace {

constexpr std::int32_t kBandRows = 60;
constexpr std::int32_t kBandCount = GAME_SCREEN_HEIGHT / kBandRows;
constexpr std::int32_t kBandAlphaStep = 16;
// The kernels' full opacity: alphas run 0..128.
constexpr std::int32_t kOpaque = 128;
// With steps of 4, the fade-in runs a = 0..128 inclusive, 33 steps, and the blend runs 0..124, 32
// steps.
constexpr std::int32_t kFadeStep = 4;

// Two locked surfaces and the part of the screen both cover.
class LockedPair {
 public:
  LockedPair(Surface& dst, Surface& src) : dst_(dst), src_(src) {
    dstLocked_ = Surface_Lock(dst_, dstLock_);
    srcLocked_ = Surface_Lock(src_, srcLock_);
  }
  // Only what was locked is unlocked, source first, the reverse of locking.
  ~LockedPair() {
    if (srcLocked_) {
      Surface_Unlock(src_);
    }
    if (dstLocked_) {
      Surface_Unlock(dst_);
    }
  }
  LockedPair(const LockedPair&) = delete;
  LockedPair& operator=(const LockedPair&) = delete;

  bool Ok() const { return dstLocked_ && srcLocked_; }
  std::int32_t Width() const {
    // The narrowest of the screen and both locked surfaces, so no kernel reads or writes past
    // either surface.
    return std::min({GAME_SCREEN_WIDTH, dstLock_.width, srcLock_.width});
  }
  std::int32_t Height() const {
    return std::min({GAME_SCREEN_HEIGHT, dstLock_.height, srcLock_.height});
  }
  std::uint16_t* Dst(std::int32_t y = 0) const { return RowOf(dstLock_, y); }
  const std::uint16_t* Src(std::int32_t y = 0) const { return RowOf(srcLock_, y); }
  // Pitches are given in pixels: bytes halved for 16-bit pixels.
  std::int32_t DstPitch() const { return dstLock_.pitchBytes / 2; }
  std::int32_t SrcPitch() const { return srcLock_.pitchBytes / 2; }

 private:
  // Rows are addressed in bytes because the pitch may exceed twice the width.
  static std::uint16_t* RowOf(const SurfaceLock& lock, std::int32_t y) {
    return reinterpret_cast<std::uint16_t*>(reinterpret_cast<std::uint8_t*>(lock.pixels) +
                                            static_cast<std::ptrdiff_t>(y) * lock.pitchBytes);
  }

  Surface& dst_;
  Surface& src_;
  SurfaceLock dstLock_{};
  SurfaceLock srcLock_{};
  bool dstLocked_ = false;
  bool srcLocked_ = false;
};

void PresentAndWait(Game* game, std::uint32_t start, std::uint32_t ms) {
  Display_Present(*game->display);
  WaitUntilElapsed(start, ms);
}

// The buffer holds one byte per screen pixel, and each band's 60 rows get a single value.
// PlayBandWipe sizes it to the full screen, which this fill needs.
void FillBandAlphas(std::vector<std::uint8_t>& alpha, std::int32_t step) {
  for (std::int32_t band = 0; band < kBandCount; ++band) {
    const auto first = static_cast<std::size_t>(band) * kBandRows * GAME_SCREEN_WIDTH;
    std::fill_n(alpha.begin() + static_cast<std::ptrdiff_t>(first),
                static_cast<std::size_t>(kBandRows) * GAME_SCREEN_WIDTH,
                static_cast<std::uint8_t>(BandWipeAlpha(step, band)));
  }
}

void DrawThroughAlpha(Surface& source, Surface& destination,
                      const std::vector<std::uint8_t>& alpha) {
  const LockedPair pair(destination, source);
  if (pair.Ok() && g_PixelFuncs.alphaCopyOpaque != nullptr) {
    // The alpha buffer's row stride is the screen width, whatever the surfaces' pitches are.
    g_PixelFuncs.alphaCopyOpaque(pair.Dst(), pair.DstPitch(), pair.Src(), pair.SrcPitch(),
                                 alpha.data(), GAME_SCREEN_WIDTH, pair.Width(), pair.Height());
  }
}

void LightOnto(Surface& back, Surface& picture, std::int32_t a) {
  const LockedPair pair(back, picture);
  if (pair.Ok() && g_PixelFuncs.tintRect != nullptr) {
    // The same level a is given for all three channels.
    g_PixelFuncs.tintRect(pair.Dst(), pair.DstPitch(), pair.Src(), pair.SrcPitch(), a, a, a,
                          pair.Width(), pair.Height());
  }
}

void BlendOnto(Surface& back, Surface& picture, std::int32_t a) {
  const LockedPair pair(back, picture);
  if (!pair.Ok() || g_PixelFuncs.blendRowConst == nullptr) {
    return;
  }
  for (std::int32_t y = 0; y < pair.Height(); ++y) {
    g_PixelFuncs.blendRowConst(pair.Dst(y), pair.Src(y), a, pair.Width());
  }
}

}  // namespace

std::int32_t BandWipeAlpha(std::int32_t step, std::int32_t band) {
  // At step 5, band 0 gets 80, band 4 gets 16, and bands 5 and below get 0. At the last step, 17,
  // band 9 gets 8 * 16 = 128, so every band ends opaque.
  return band >= step ? 0 : std::min((step - band) * kBandAlphaStep, kOpaque);
}

void PlayBandWipe(Game* game, Surface& source, Surface& destination) {
  if (game->display == nullptr) {
    return;
  }
  Surface before;
  Surface_Construct(before, destination.directDraw);
  if (!Surface_Create(before, GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT, SURFACE_CAPS_ANY)) {
    return;
  }
  // The destination's image before the wipe is kept. Each step restores it and then draws the
  // source through that step's alphas, so the alphas do not build up across steps.
  Surface_BltTo(destination, before, 0, 0, 0);
  std::vector<std::uint8_t> alpha(static_cast<std::size_t>(GAME_SCREEN_WIDTH) * GAME_SCREEN_HEIGHT,
                                  0);
  for (std::int32_t step = 0; step < BAND_WIPE_STEPS; ++step) {
    // The time is taken before drawing, so the step's wait includes the drawing time.
    const std::uint32_t start = plat::TimeMs();
    FillBandAlphas(alpha, step);
    Surface_BltTo(before, destination, 0, 0, 0);
    DrawThroughAlpha(source, destination, alpha);
    PresentAndWait(game, start, BAND_WIPE_STEP_MS);
  }
  Surface_Destruct(before);
}

void PlayCrossFade(Game* game, Surface& first, Surface& second) {
  if (game->display == nullptr || game->backSurface == nullptr) {
    return;
  }
  Surface& back = *game->backSurface;
  // The fade-in runs from a = 0 through a = 128, full opacity.
  for (std::int32_t a = 0; a <= kOpaque; a += kFadeStep) {
    const std::uint32_t start = plat::TimeMs();
    LightOnto(back, first, a);
    PresentAndWait(game, start, CROSS_FADE_STEP_MS);
  }
  // The hold presents the same screen 90 times at 34 ms, about 3 seconds.
  for (std::int32_t frame = 0; frame < CROSS_FADE_HOLD_FRAMES; ++frame) {
    PresentAndWait(game, plat::TimeMs(), CROSS_FADE_STEP_MS);
  }
  // The blend stops at 124, one step short of full opacity, because each step blends into the
  // screen already blended.
  for (std::int32_t a = 0; a < kOpaque; a += kFadeStep) {
    const std::uint32_t start = plat::TimeMs();
    BlendOnto(back, second, a);
    PresentAndWait(game, start, CROSS_FADE_STEP_MS);
  }
}
