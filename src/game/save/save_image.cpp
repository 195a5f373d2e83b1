/*
 * Converts a display surface to the fixed-size RGB 565 thumbnail stored after the image file's
 * header, and draws a stored thumbnail on a preview surface. The stored rows are SAVE_THUMB_WIDTH
 * × 2 bytes apart. A surface may be 565 or 555 and may have any pitch, so rows are copied one by
 * one with separate pitches. Each successful lock is released before returning.
 */
#include "game/save/save_image.h"

#include <algorithm>
#include <cstring>

#include "engine/pixel_convert.h"
#include "engine/surface.h"

namespace {

constexpr std::int32_t kThumbPitch = SAVE_THUMB_WIDTH * 2;

// Multiplies in size_t, so row × pitch cannot overflow int32.
std::size_t Bytes(std::int32_t count, std::int32_t each) {
  return static_cast<std::size_t>(count) * static_cast<std::size_t>(each);
}

}  // namespace

bool ParseSaveImage(std::span<const std::uint8_t> bytes, SaveHeader& header,
                    std::span<const std::uint8_t>& thumbnail) {
  if (bytes.size() < SAVE_HEADER_SIZE) {
    return false;
  }
  // The header is copied byte for byte; whether it is valid is decided later by its users.
  std::memcpy(&header, bytes.data(), SAVE_HEADER_SIZE);
  // Shorter than SAVE_THUMB_BYTES when the file is short, and never longer, even when the file is.
  thumbnail =
      bytes.subspan(SAVE_HEADER_SIZE, std::min(bytes.size() - SAVE_HEADER_SIZE, SAVE_THUMB_BYTES));
  return true;
}

std::vector<std::uint8_t> EncodeSaveThumbnail(Surface* snapshot) {
  // Starts zeroed, so any pixel not copied stays black.
  std::vector<std::uint8_t> thumbnail(SAVE_THUMB_BYTES, 0);
  SurfaceLock lock;
  if (snapshot == nullptr || !Surface_Lock(*snapshot, lock)) {
    return thumbnail;
  }
  // Clipped to the smaller of the surface and the thumbnail size.
  const std::int32_t width = std::min(lock.width, SAVE_THUMB_WIDTH);
  const std::int32_t height = std::min(lock.height, SAVE_THUMB_HEIGHT);
  const auto* source = reinterpret_cast<const std::uint8_t*>(lock.pixels);
  if (width > 0 && height > 0) {
    if (lock.is565) {
      for (std::int32_t row = 0; row < height; ++row) {
        // Two bytes per pixel, so a row copies width × 2 bytes.
        std::memcpy(thumbnail.data() + Bytes(row, kThumbPitch),
                    source + Bytes(row, lock.pitchBytes), Bytes(width, 2));
      }
    } else {
      // Into the buffer, never in place: the snapshot stays as it was.
      ConvertRect555To565(thumbnail.data(), kThumbPitch, source, lock.pitchBytes, width, height);
    }
  }
  Surface_Unlock(*snapshot);
  return thumbnail;
}

void DrawSaveThumbnail(std::span<const std::uint8_t> thumbnail, Surface& preview) {
  SurfaceLock lock;
  if (!Surface_Lock(preview, lock)) {
    return;
  }
  auto* target = reinterpret_cast<std::uint8_t*>(lock.pixels);
  // A negative width counts as 0 bytes.
  const std::size_t rowBytes = Bytes(std::max(lock.width, 0), 2);
  for (std::int32_t row = 0; row < lock.height; ++row) {
    std::uint8_t* line = target + Bytes(row, lock.pitchBytes);
    // Each row is cleared first, so rows and pixels the thumbnail does not reach end up black.
    std::memset(line, 0, rowBytes);
    if (row < SAVE_THUMB_HEIGHT) {
      const std::size_t start = Bytes(row, kThumbPitch);
      // A thumbnail of 1,000 bytes and a row starting at 1,200 leaves 0 available, so nothing is
      // copied for that row.
      const std::size_t available = start < thumbnail.size() ? thumbnail.size() - start : 0;
      const std::size_t count = std::min({available, rowBytes, std::size_t{kThumbPitch}});
      if (count > 0) {
        std::memcpy(line, thumbnail.data() + start, count);
      }
    }
  }
  if (!lock.is565) {
    // The copied bytes are 565, so a 555 surface is converted in place over the whole locked area.
    ConvertRect565To555(target, lock.pitchBytes, target, lock.pitchBytes, lock.width, lock.height);
  }
  Surface_Unlock(preview);
}
