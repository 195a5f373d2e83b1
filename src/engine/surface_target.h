#pragma once
// Software drawing on a whole surface: the surface is locked, its pixels are
// handed to the drawing as a PixelTarget, and it is unlocked again. A surface
// that cannot be locked is drawn as an empty target (width and height 0), so
// the drawing still runs its logic but touches no pixel.
#include <type_traits>

#include "engine/pixel_target.h"
#include "engine/surface.h"

template <typename Draw>
auto WithSurfaceTarget(Surface& surface, Draw draw) -> decltype(draw(PixelTarget{})) {
  SurfaceLock lock;
  if (!Surface_Lock(surface, lock)) {
    return draw(PixelTarget{});
  }
  const PixelTarget target{lock.pixels, lock.width, lock.height, lock.pitchBytes / 2, lock.is565};
  if constexpr (std::is_void_v<decltype(draw(target))>) {
    draw(target);
    Surface_Unlock(surface);
  } else {
    auto result = draw(target);
    Surface_Unlock(surface);
    return result;
  }
}
