// Copying the visible window of the background to the screen.
#include <algorithm>
#include <cstring>

#include "engine/anim_script_globals.h"
#include "engine/pic_frame.h"
#include "engine/pixel_convert.h"
#include "engine/pixel_funcs.h"
#include "engine/surface.h"
#include "game/world/field.h"
#include "game/world/map_view.h"

namespace {

// Pixels are two bytes wide. Every row offset and copy length in this file multiplies by this, and
// the tint kernel's pitches are divided by it to count 16-bit pixels.
constexpr std::int32_t kBytesPerPixel = 2;

// The window's top-left in the picture; shake offsets may carry it anywhere.
struct Window {
  // Kept 64-bit so that camera plus shake, and the negations in OverlapOf, cannot overflow.
  std::int64_t left;
  std::int64_t top;
};

// The rectangle of the window that lies on the picture, in window pixels.
struct Overlap {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  // Holds only when the whole window lies on the picture. DrawWindow then skips the clear and uses
  // the full-screen kernel.
  bool Covers(std::int32_t width, std::int32_t height) const {
    return left == 0 && top == 0 && right == width && bottom == height;
  }
};

// Each edge is clamped into the window's size. Example: window.left = -30 on a 1000-wide picture
// gives left 30 and right clamp(1030) = 800, so window columns 30..799 show picture columns
// 0..769.
Overlap OverlapOf(Window window, const SurfaceLock& picture) {
  Overlap overlap;
  overlap.left =
      static_cast<std::int32_t>(std::clamp<std::int64_t>(-window.left, 0, MAP_VIEW_WIDTH));
  overlap.top =
      static_cast<std::int32_t>(std::clamp<std::int64_t>(-window.top, 0, MAP_VIEW_HEIGHT));
  overlap.right = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(std::int64_t{picture.width} - window.left, 0, MAP_VIEW_WIDTH));
  overlap.bottom = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(std::int64_t{picture.height} - window.top, 0, MAP_VIEW_HEIGHT));
  // Keeps the size non-negative, so an empty overlap has right == left or bottom == top and
  // DrawWindow skips the copy.
  overlap.right = std::max(overlap.right, overlap.left);
  overlap.bottom = std::max(overlap.bottom, overlap.top);
  return overlap;
}

// The address of pixel (x, y). The products are taken in 64 bits, so offsets deep into a large
// picture do not wrap.
std::uint8_t* RowOf(const SurfaceLock& lock, std::int64_t x, std::int64_t y) {
  return reinterpret_cast<std::uint8_t*>(lock.pixels) + y * lock.pitchBytes + x * kBytesPerPixel;
}

// Zeroes the first MAP_VIEW_WIDTH pixels of each row, stepping by the pitch. Bytes beyond them in
// a row are left alone.
void ClearWindow(const SurfaceLock& target) {
  for (std::int32_t y = 0; y < MAP_VIEW_HEIGHT; ++y) {
    std::memset(RowOf(target, 0, y), 0, MAP_VIEW_WIDTH * kBytesPerPixel);
  }
}

// Copies (or, with a tint kernel, tints) the window onto the destination's
// 800 x 600 top-left, black where the window is off the picture. Without a
// picture, or when a lock fails, nothing is drawn: the destination stays as
// it was.
template <typename CopyRect, typename CopyScreen>
void DrawWindow(MapView& view, Surface& destination, CopyRect copyRect, CopyScreen copyScreen) {
  // The destination size is checked before any lock is taken, so a too-small destination returns
  // with nothing to release.
  Surface* pictureSurface = view.picture != nullptr ? view.picture->surface.get() : nullptr;
  if (pictureSurface == nullptr || destination.width < MAP_VIEW_WIDTH ||
      destination.height < MAP_VIEW_HEIGHT) {
    return;
  }
  SurfaceLock source;
  // Each lock is released on every later return: when the destination fails to lock, the picture's
  // lock is undone first.
  if (!Surface_Lock(*pictureSurface, source)) {
    return;
  }
  SurfaceLock target;
  if (!Surface_Lock(destination, target)) {
    Surface_Unlock(*pictureSurface);
    return;
  }
  // Shake moves the window away from the camera, so a shaking view can reach past the picture's
  // edges and take the partial path below.
  const Window window{std::int64_t{view.cameraX} + g_ScreenShakeX,
                      std::int64_t{view.cameraY} + g_ScreenShakeY};
  const Overlap overlap = OverlapOf(window, source);
  if (overlap.Covers(MAP_VIEW_WIDTH, MAP_VIEW_HEIGHT)) {
    // Every destination pixel is written here, so no clear is needed.
    copyScreen(target.pixels, target.pitchBytes, RowOf(source, window.left, window.top),
               source.pitchBytes);
  } else {
    // Clearing first and then copying only the overlap, at its own window position, leaves the
    // parts off the picture at zero.
    ClearWindow(target);
    if (overlap.right > overlap.left && overlap.bottom > overlap.top) {
      copyRect(RowOf(target, overlap.left, overlap.top), target.pitchBytes,
               RowOf(source, window.left + overlap.left, window.top + overlap.top),
               source.pitchBytes, overlap.right - overlap.left, overlap.bottom - overlap.top);
    }
  }
  // Both surfaces were locked above, and both are unlocked only after the kernel has run.
  Surface_Unlock(*pictureSurface);
  Surface_Unlock(destination);
}

}  // namespace

void MapView_Draw(MapView& view, Surface& destination) {
  // The partial copy goes row by row because the two pitches may differ. The full window uses
  // CopyScreen800x600.
  DrawWindow(
      view, destination,
      [](void* dst, std::int32_t dstPitch, const void* src, std::int32_t srcPitch,
         std::int32_t width, std::int32_t height) {
        for (std::int32_t y = 0; y < height; ++y) {
          // Row offsets are taken in 64 bits before the pitch multiply.
          std::memcpy(static_cast<std::uint8_t*>(dst) + std::int64_t{y} * dstPitch,
                      static_cast<const std::uint8_t*>(src) + std::int64_t{y} * srcPitch,
                      static_cast<std::size_t>(width) * kBytesPerPixel);
        }
      },
      CopyScreen800x600);
}

void MapView_DrawTinted(MapView& view, Surface& destination, std::int32_t lightRow) {
  // An out-of-table row or a missing tint kernel falls back to the plain copy rather than drawing
  // nothing.
  if (lightRow < 0 || lightRow >= LIGHT_TABLE_ROWS || g_PixelFuncs.tintRect == nullptr) {
    MapView_Draw(view, destination);
    return;
  }
  // The row is copied into the lambda, so both the partial and the full kernel tint with the same
  // values.
  const LightRow light = g_LightTable[static_cast<std::size_t>(lightRow)];
  const auto tint = [light](void* dst, std::int32_t dstPitch, const void* src,
                            std::int32_t srcPitch, std::int32_t width, std::int32_t height) {
    g_PixelFuncs.tintRect(static_cast<std::uint16_t*>(dst), dstPitch / kBytesPerPixel,
                          static_cast<const std::uint16_t*>(src), srcPitch / kBytesPerPixel,
                          light.r, light.g, light.b, width, height);
  };
  DrawWindow(view, destination, tint,
             [&tint](void* dst, std::int32_t dstPitch, const void* src, std::int32_t srcPitch) {
               // The full-window case reuses the rectangle kernel over the whole 800 x 600 window.
               tint(dst, dstPitch, src, srcPitch, MAP_VIEW_WIDTH, MAP_VIEW_HEIGHT);
             });
}
