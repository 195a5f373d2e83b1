#include "game/world/jpeg_picture.h"

#include <string>
#include <vector>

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
// frees the decoder; the result of the free on success.
bool DecodeInto(plat::JpegDecoder* jpeg, const plat::JpegParams& params, Surface& surface) {
  std::vector<std::uint8_t> pixels;
  bool decoded = Surface_Create(surface, params.width, params.height, SURFACE_CAPS_ANY);
  if (decoded) {
    pixels.resize(static_cast<std::size_t>(params.width) * params.height * 3);
    decoded = plat::Jpeg_ReadWholeImage(jpeg, pixels);
  }
  if (!decoded) {
    plat::Jpeg_Free(jpeg);
    return false;
  }
  CopyRgb24ToSurface(surface, pixels);
  return plat::Jpeg_Free(jpeg);
}

void CopyRows(const SurfaceLock& lock, const std::uint8_t* source, std::int32_t width,
              std::int32_t height, MakePixelOp pack) {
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

bool LoadJpegPicture(std::string_view path, Surface& surface) {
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
  return DecodeInto(jpeg, params, surface);
}

bool LoadJpegPictureFromBytes(std::span<const std::uint8_t> stream, Surface& surface) {
  plat::JpegDecoder* jpeg = plat::Jpeg_Init();
  if (jpeg == nullptr) {
    return false;
  }
  plat::JpegParams params;
  if (!plat::Jpeg_ReadParamsFromBytes(jpeg, stream, params)) {
    plat::Jpeg_Free(jpeg);
    return false;
  }
  return DecodeInto(jpeg, params, surface);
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
  CopyRows(lock, pixels.data(), surface.width, surface.height, g_PixelFuncs.makePixel);
  Surface_Unlock(surface);
}
