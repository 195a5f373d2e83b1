/*
 * Scales each pixel's channels by light factors through the g_PixelFuncs tint kernels, either
 * copying a source surface into a destination or working in place. Each pass locks its surfaces
 * and hands a packed surface to the kernel as one run of width x height pixels; any other surface
 * gets one kernel call per row. The level variants read their factors from g_LightTable and do
 * nothing for a row outside 0 .. LIGHT_TABLE_ROWS - 1.
 */
#include "game/world/light_passes.h"

#include <algorithm>
#include <cstddef>

#include "engine/pixel_funcs.h"
#include "engine/surface.h"
#include "game/world/field.h"

namespace {

// Packed means the rows follow each other without padding at 2 bytes a pixel, e.g. width 800 with
// a pitch of 1600 bytes.
bool IsPacked(const SurfaceLock& lock) {
  return lock.pitchBytes == 2 * lock.width;
}

std::uint16_t* PixelRow(const SurfaceLock& lock, std::int32_t y) {
  return reinterpret_cast<std::uint16_t*>(reinterpret_cast<std::uint8_t*>(lock.pixels) +
                                          static_cast<std::ptrdiff_t>(y) * lock.pitchBytes);
}

// Packed surfaces of one width are one run, so the kernel's rule that the
// last n mod 4 pixels stay untouched applies to the whole surface; anything
// else is walked row by row over the common part.
void LightInto(const SurfaceLock& dst, const SurfaceLock& src, std::int32_t r, std::int32_t g,
               std::int32_t b) {
  const std::int32_t width = std::min(dst.width, src.width);
  const std::int32_t height = std::min(dst.height, src.height);
  if (width <= 0 || height <= 0) {
    return;
  }
  // The widths must match as well: one run over surfaces of different widths would pair pixels
  // from different rows.
  if (IsPacked(dst) && IsPacked(src) && dst.width == src.width) {
    g_PixelFuncs.tintRowCopy(dst.pixels, src.pixels, r, g, b, width * height);
    return;
  }
  // Each row uses its own surface's pitch, so padded rows are skipped and only the common width is
  // touched.
  for (std::int32_t y = 0; y < height; ++y) {
    g_PixelFuncs.tintRowCopy(PixelRow(dst, y), PixelRow(src, y), r, g, b, width);
  }
}

bool IsLightRow(std::int32_t row) {
  return row >= 0 && row < LIGHT_TABLE_ROWS;
}

}  // namespace

void ModulateSurfaces(Surface& dst, Surface& src, std::int32_t r, std::int32_t g, std::int32_t b) {
  SurfaceLock to;
  SurfaceLock from;
  // The destination is locked first; when the source's lock fails, the destination is unlocked
  // without any pixel written.
  if (!Surface_Lock(dst, to)) {
    return;
  }
  if (Surface_Lock(src, from)) {
    LightInto(to, from, r, g, b);
    Surface_Unlock(src);
  }
  Surface_Unlock(dst);
}

void StoreLitBackBuffer(Surface& back, Surface& scene, std::int32_t r, std::int32_t g,
                        std::int32_t b) {
  // The argument order is reversed here: scene is the destination and back is the source.
  ModulateSurfaces(scene, back, r, g, b);
}

void StoreLitBackBufferByLevel(Surface& back, Surface& scene, std::int32_t row) {
  if (IsLightRow(row)) {
    const LightRow& light = g_LightTable[static_cast<std::size_t>(row)];
    StoreLitBackBuffer(back, scene, light.r, light.g, light.b);
  }
}

void TintBackBufferByLevel(Surface& back, std::int32_t row) {
  if (IsLightRow(row)) {
    const LightRow& light = g_LightTable[static_cast<std::size_t>(row)];
    TintSurface(back, light.r, light.g, light.b);
  }
}

void TintSurface(Surface& surface, std::int32_t r, std::int32_t g, std::int32_t b) {
  SurfaceLock lock;
  if (!Surface_Lock(surface, lock)) {
    return;
  }
  // In place, a packed surface goes to the kernel as one run, so the kernel's remainder rule
  // applies to the whole surface.
  if (IsPacked(lock)) {
    g_PixelFuncs.tintRow(lock.pixels, r, g, b, lock.width * lock.height);
  } else {
    for (std::int32_t y = 0; y < lock.height; ++y) {
      g_PixelFuncs.tintRow(PixelRow(lock, y), r, g, b, lock.width);
    }
  }
  Surface_Unlock(surface);
}
