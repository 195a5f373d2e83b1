#include "game/world/jpeg_picture.h"

#include <memory>
#include <new>
#include <string>

#include "engine/frame_memory.h"
#include "engine/pixel_funcs.h"
#include "engine/surface.h"
#include "platform/jpeg.h"

namespace {

// The name with its last three characters replaced; empty for a shorter one.
std::string WithExtension(std::string_view path, std::string_view extension) {
  if (path.size() < extension.size()) {
    return {};
  }
  return std::string(path.substr(0, path.size() - extension.size())) + std::string(extension);
}

// Decodes the stream whose parameters `jpeg` read into a new surface, then
// frees the decoder; the result of the free on success. The shares of the
// surface and of the decoded rows are taken before either is made; the
// surface's is handed to `surfaceMemory` on success.
bool DecodeInto(plat::JpegDecoder* jpeg, const plat::JpegParams& params, Surface& surface,
                FrameMemoryHold& surfaceMemory) {
  const std::uint64_t pixels =
      static_cast<std::uint64_t>(params.width) * static_cast<std::uint64_t>(params.height);
  const std::size_t bytes = static_cast<std::size_t>(pixels * 3);
  FrameMemoryHold surfaceShare;
  FrameMemoryHold rowsShare;
  std::unique_ptr<std::uint8_t[]> buffer;
  if (surfaceShare.Take(pixels * 2) && rowsShare.Take(bytes) &&
      Surface_Create(surface, params.width, params.height, SURFACE_CAPS_ANY)) {
    // Every byte is written by the decoder: the buffer is not cleared first.
    buffer.reset(new (std::nothrow) std::uint8_t[bytes]);
  }
  const std::span<std::uint8_t> rows(buffer.get(), buffer ? bytes : 0);
  const bool decoded = buffer != nullptr && plat::Jpeg_ReadWholeImage(jpeg, rows);
  if (decoded) {
    CopyRgb24ToSurface(surface, rows);
  }
  if (!plat::Jpeg_Free(jpeg) || !decoded) {
    return false;
  }
  surfaceMemory = std::move(surfaceShare);
  return true;
}

template <typename Pack>
void CopyRows(const SurfaceLock& lock, const std::uint8_t* source, std::int32_t width,
              std::int32_t height, Pack pack) {
  for (std::int32_t y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint16_t*>(reinterpret_cast<std::uint8_t*>(lock.pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * lock.pitchBytes);
    const std::uint8_t* bgr = source + static_cast<std::size_t>(y) * width * 3;
    for (std::int32_t x = 0; x < width; ++x, bgr += 3) {
      row[x] = pack(bgr[2], bgr[1], bgr[0]);
    }
  }
}

}  // namespace

bool LoadJpegPicture(std::string_view path, Surface& surface, FrameMemoryHold& surfaceMemory) {
  plat::JpegDecoder* jpeg = plat::Jpeg_Init();
  if (jpeg == nullptr) {
    return false;
  }
  plat::JpegParams params;
  if (!plat::Jpeg_ReadParams(jpeg, WithExtension(path, "tcs"), params) &&
      !plat::Jpeg_ReadParams(jpeg, WithExtension(path, "jpg"), params)) {
    plat::Jpeg_Free(jpeg);
    return false;
  }
  return DecodeInto(jpeg, params, surface, surfaceMemory);
}

bool LoadJpegPictureFromBytes(std::span<const std::uint8_t> stream, Surface& surface,
                              FrameMemoryHold& surfaceMemory) {
  plat::JpegDecoder* jpeg = plat::Jpeg_Init();
  if (jpeg == nullptr) {
    return false;
  }
  plat::JpegParams params;
  if (!plat::Jpeg_ReadParamsFromBytes(jpeg, stream, params)) {
    plat::Jpeg_Free(jpeg);
    return false;
  }
  return DecodeInto(jpeg, params, surface, surfaceMemory);
}

void CopyRgb24ToSurface(Surface& surface, std::span<const std::uint8_t> pixels) {
  if (pixels.size() != static_cast<std::size_t>(surface.width) * surface.height * 3 ||
      g_PixelFuncs.makePixel == nullptr) {
    return;
  }
  SurfaceLock lock;
  if (!Surface_Lock(surface, lock)) {
    return;
  }
  // The table's packers of the two formats are inlined: a call per pixel
  // would cost a large background about as much as its decoding.
  const MakePixelOp makePixel = g_PixelFuncs.makePixel;
  if (makePixel == &PackRgb565) {
    CopyRows(lock, pixels.data(), surface.width, surface.height,
             [](std::int32_t r, std::int32_t g, std::int32_t b) { return PackRgb565(r, g, b); });
  } else if (makePixel == &PackRgb555) {
    CopyRows(lock, pixels.data(), surface.width, surface.height,
             [](std::int32_t r, std::int32_t g, std::int32_t b) { return PackRgb555(r, g, b); });
  } else {
    CopyRows(lock, pixels.data(), surface.width, surface.height, makePixel);
  }
  Surface_Unlock(surface);
}
