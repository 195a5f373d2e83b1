#pragma once
// How many bytes a movie frame of a given size takes, with the one limit every
// frame and surface of the movie shares: a size from a movie file is outside
// input, so the product is taken in 64 bits and a frame above 64 MiB (or of no
// size) is refused as 0, before anything is allocated or written.
#include <cstdint>

namespace plat {

inline constexpr std::uint64_t VIDEO_FRAME_MAX_BYTES = 64ull * 1024 * 1024;

// width x height x bitsPerPixel / 8; 0 for a non-positive size or above the limit.
constexpr std::uint32_t VideoFrameBytes(std::int32_t width, std::int32_t height,
                                        std::int32_t bitsPerPixel) {
  if (width <= 0 || height <= 0 || bitsPerPixel <= 0) {
    return 0;
  }
  // Both factors stay below 2^31, so neither product can wrap: a frame with
  // more pixels than the limit has bytes is refused before the second one.
  const std::uint64_t pixels =
      static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
  if (pixels > VIDEO_FRAME_MAX_BYTES) {
    return 0;
  }
  const std::uint64_t bytes = pixels * static_cast<std::uint64_t>(bitsPerPixel) / 8;
  return bytes <= VIDEO_FRAME_MAX_BYTES ? static_cast<std::uint32_t>(bytes) : 0;
}

}  // namespace plat
