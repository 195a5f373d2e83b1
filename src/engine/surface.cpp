/*
 * Wraps display-device surfaces in Surface records and does the work around them: creation with a
 * memory fallback, clipped and stretched blits, pixel reads, BMP and TGA loading and software
 * alpha blending. Blits clip the source rectangle against the destination in ClipToDestination,
 * then hand both rectangles to the device. Loading reads a header, checks that the rows fit the
 * file, creates a surface of the picture's size, then locks it and converts file rows bottom-up
 * into 16-bit pixels of the surface's 565 or 555 format, with TGA alpha bytes going to the alpha
 * plane.
 */
#include "engine/surface.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/byte_reader.h"
#include "engine/pixel_funcs.h"
#include "engine/pixel_math.h"
#include "platform/allocation.h"
#include "platform/file.h"

namespace {

// The clipping of a copy of srcRect to (x, y) on a destination of the given
// size: the destination rectangle results, and srcRect is moved with it.
// False when nothing lies on the destination.
bool ClipToDestination(std::int32_t x, std::int32_t y, std::int32_t destWidth,
                       std::int32_t destHeight, plat::PixelRect& srcRect,
                       plat::PixelRect& dstRect) {
  // The source rectangle's size is the copy's size; each side the destination loses is taken from
  // srcRect too. Example: x of -3, width 10, destination 5 wide: dstRect runs 0..5, srcRect.left
  // gains 3 and srcRect.right loses the overhang of 2, leaving 5 pixels on each side.
  const std::int32_t w = srcRect.Width();
  const std::int32_t h = srcRect.Height();
  // Only copies wholly off the destination are refused; one ending exactly on the left or top edge
  // (x + w of 0) passes with an empty rectangle, which Surface_DrawAlpha checks for.
  if (x >= destWidth || y >= destHeight || x + w < 0 || y + h < 0) {
    return false;
  }
  dstRect = plat::PixelRect{x, y, x + w, y + h};
  if (x < 0) {
    dstRect.left = 0;
    srcRect.left += -x;
  }
  if (y < 0) {
    dstRect.top = 0;
    srcRect.top += -y;
  }
  const std::int32_t overhangX = x + w - destWidth;
  if (overhangX > 0) {
    dstRect.right = destWidth;
    srcRect.right -= overhangX;
  }
  const std::int32_t overhangY = y + h - destHeight;
  if (overhangY > 0) {
    dstRect.bottom = destHeight;
    srcRect.bottom -= overhangY;
  }
  return true;
}

void BltClipped(const Surface& s, Surface& destination, std::int32_t x, std::int32_t y,
                plat::PixelRect& srcRect, std::uint32_t flags) {
  // Without both device surfaces nothing is copied and srcRect stays unclipped.
  if (!s.surface || !destination.surface) {
    return;
  }
  plat::PixelRect dstRect;
  if (ClipToDestination(x, y, destination.width, destination.height, srcRect, dstRect)) {
    // Only BLT_KEY_SOURCE is read from flags; it turns on the source colour key.
    destination.surface->Blt(dstRect, *s.surface, srcRect, (flags & BLT_KEY_SOURCE) != 0);
  }
}

// Reads the palette-or-colour rows of a picture file bottom-up into a locked surface.
template <typename ConvertRow>
bool FillRowsBottomUp(Surface& s, const std::uint8_t* rows, std::size_t stride,
                      const ConvertRow& convert) {
  SurfaceLock lock;
  // A failed lock reports failure to the loader with the new surface's pixels untouched.
  if (!Surface_Lock(s, lock)) {
    return false;
  }
  // Surface row y takes file row height - 1 - y, since the files store the bottom row first; the
  // file row index is passed on so TGA can place its alpha bytes.
  for (std::int32_t y = 0; y < s.height; ++y) {
    // Surface rows are lock.pitchBytes apart, which may exceed width x 2; file rows are stride
    // apart.
    auto* out = reinterpret_cast<std::uint16_t*>(reinterpret_cast<std::uint8_t*>(lock.pixels) +
                                                 static_cast<std::size_t>(y) * lock.pitchBytes);
    convert(out, rows + static_cast<std::size_t>(s.height - 1 - y) * stride, s.height - 1 - y);
  }
  Surface_Unlock(s);
  return true;
}

void BlendBytes(std::uint8_t* dst, std::int32_t dstPitch, const std::uint8_t* src,
                std::int32_t srcPitch, const std::uint8_t* alpha, std::int32_t alphaPitch,
                std::int32_t width, std::int32_t height, std::int32_t bytesPerPixel) {
  for (std::int32_t y = 0; y < height; ++y) {
    std::uint8_t* d = dst + static_cast<std::ptrdiff_t>(y) * dstPitch;
    const std::uint8_t* from = src + static_cast<std::ptrdiff_t>(y) * srcPitch;
    const std::uint8_t* a = alpha + static_cast<std::ptrdiff_t>(y) * alphaPitch;
    // Only the three colour bytes of a pixel are blended, so the fourth byte of a 32-bit pixel
    // keeps its value; the alpha byte is indexed per pixel, not per colour byte.
    for (std::int32_t x = 0; x < width; ++x) {
      for (std::int32_t c = 0; c < 3; ++c) {
        const std::int32_t i = x * bytesPerPixel + c;
        d[i] = static_cast<std::uint8_t>(pixel_math::Blend(from[i], d[i], a[x]));
      }
    }
  }
}

std::uint16_t PaletteTo(bool is565, BmpPalette palette, std::uint8_t index) {
  // Entries are 4 bytes, blue, green, red, unused: index 2 reads red from byte 10, green from 9
  // and blue from 8.
  const std::size_t at = static_cast<std::size_t>(index) * 4;
  return is565 ? PackRgb565(palette[at + 2], palette[at + 1], palette[at])
               : PackRgb555(palette[at + 2], palette[at + 1], palette[at]);
}

}  // namespace

void Surface_Construct(Surface& s, plat::DisplayDevice* directDraw) {
  // Resets every field, so a surface or alpha plane s held before is dropped.
  s = Surface{};
  s.directDraw = directDraw;
}

void Surface_Attach(Surface& s, plat::DisplayDevice* directDraw, plat::SurfaceRef existing) {
  Surface_Construct(s, directDraw);
  if (directDraw == nullptr || !existing) {
    return;
  }
  s.width = existing->Width();
  s.height = existing->Height();
  s.is565 = existing->Is565() ? 1 : 0;
  s.surface = std::move(existing);
}

plat::SurfaceRef CreateOffscreenPlain(plat::DisplayDevice* directDraw, std::int32_t width,
                                      std::int32_t height, std::uint32_t caps) {
  if (directDraw == nullptr) {
    return nullptr;
  }
  // With caps 0 system memory is tried first and video memory only when that fails.
  if (caps == SURFACE_CAPS_ANY) {
    plat::SurfaceRef made = directDraw->CreateOffscreen(width, height, plat::SurfaceMemory::System);
    return made ? made : directDraw->CreateOffscreen(width, height, plat::SurfaceMemory::Video);
  }
  // Otherwise one attempt; the video-memory bit wins, so caps 3 asks for video memory.
  const plat::SurfaceMemory memory = (caps & SURFACE_CAPS_VIDEO_MEMORY) != 0
                                         ? plat::SurfaceMemory::Video
                                         : plat::SurfaceMemory::System;
  return directDraw->CreateOffscreen(width, height, memory);
}

bool Surface_Create(Surface& s, std::int32_t width, std::int32_t height, std::uint32_t caps) {
  // The old surface and alpha plane go first, so a failed create leaves s without a surface.
  Surface_Release(s);
  plat::SurfaceRef made = CreateOffscreenPlain(s.directDraw, width, height, caps);
  if (!made) {
    return false;
  }
  s.width = width;
  s.height = height;
  s.bitDepth = made->BitDepth();
  s.is565 = made->Is565() ? 1 : 0;
  s.surface = std::move(made);
  return true;
}

void Surface_Release(Surface& s) {
  s.alphaPlane.clear();
  // shrink_to_fit gives back the plane's memory, not only its size.
  s.alphaPlane.shrink_to_fit();
  s.surface.reset();
}

void Surface_Destruct(Surface& s) {
  Surface_Release(s);
  s.directDraw = nullptr;
  s.width = 0;
  s.height = 0;
}

bool Surface_Lock(Surface& s, SurfaceLock& out) {
  // No surface counts as a failed lock.
  return s.surface && s.surface->Lock(out);
}

bool Surface_Unlock(Surface& s) {
  return s.surface && s.surface->Unlock();
}

void Surface_Fill(Surface& s, std::uint16_t colour) {
  if (s.surface) {
    s.surface->Fill(colour);
  }
}

void Surface_SetColorKey(Surface& s, std::uint16_t colour) {
  if (s.surface) {
    s.surface->SetColorKey(colour);
  }
}

void Surface_BltTo(const Surface& s, Surface& destination, std::int32_t x, std::int32_t y,
                   std::uint32_t flags) {
  plat::PixelRect whole{0, 0, s.width, s.height};
  BltClipped(s, destination, x, y, whole, flags);
}

void Surface_BltRectTo(const Surface& s, Surface& destination, std::int32_t x, std::int32_t y,
                       plat::PixelRect& sourceRect, std::uint32_t flags) {
  BltClipped(s, destination, x, y, sourceRect, flags);
}

void Surface_StretchTo(const Surface& s, Surface& destination) {
  if (!s.surface || !destination.surface) {
    return;
  }
  const plat::PixelRect whole{0, 0, s.width, s.height};
  const plat::PixelRect target{0, 0, destination.width, destination.height};
  destination.surface->Blt(target, *s.surface, whole, false);
}

bool Surface_RestoreIfLost(Surface& s) {
  if (!s.surface) {
    return false;
  }
  // A surface that is not lost is usable without calling Restore; a lost one only when Restore
  // succeeds.
  return !s.surface->IsLost() || s.surface->Restore();
}

std::uint32_t Surface_GetPixel(Surface& s, std::int32_t x, std::int32_t y) {
  // A black pixel also reads as 0, so callers cannot tell it from an outside or unlocked read.
  if (x < 0 || y < 0 || x >= s.width || y >= s.height) {
    return 0;
  }
  SurfaceLock lock;
  if (!Surface_Lock(s, lock)) {
    return 0;
  }
  std::uint16_t pixel = 0;
  // Two bytes at x x 2 in row y; memcpy reads them without relying on alignment.
  std::memcpy(&pixel,
              reinterpret_cast<const std::uint8_t*>(lock.pixels) +
                  static_cast<std::size_t>(y) * lock.pitchBytes + static_cast<std::size_t>(x) * 2,
              2);
  Surface_Unlock(s);
  return pixel;
}

void Surface_ReadBmp8To8(std::uint8_t* dst, const std::uint8_t* src, std::int32_t width) {
  // A negative width copies nothing instead of turning into a huge size.
  std::memcpy(dst, src, static_cast<std::size_t>(std::max(width, 0)));
}

void Surface_ReadBmp8To565(std::uint16_t* dst, const std::uint8_t* src, std::int32_t width,
                           BmpPalette palette) {
  for (std::int32_t x = 0; x < width; ++x) {
    dst[x] = PaletteTo(true, palette, src[x]);
  }
}

void Surface_ReadBmp8To555(std::uint16_t* dst, const std::uint8_t* src, std::int32_t width,
                           BmpPalette palette) {
  for (std::int32_t x = 0; x < width; ++x) {
    dst[x] = PaletteTo(false, palette, src[x]);
  }
}

void Surface_ReadBmp8To24(std::uint8_t* dst, const std::uint8_t* src, std::int32_t width,
                          BmpPalette palette) {
  for (std::int32_t x = 0; x < width; ++x) {
    // The entry's blue, green and red bytes are copied as stored; its fourth byte is not.
    std::memcpy(dst + 3 * x, palette.data() + static_cast<std::size_t>(src[x]) * 4, 3);
  }
}

void Surface_ReadBmp8To32(std::uint8_t* dst, const std::uint8_t* src, std::int32_t width,
                          BmpPalette palette) {
  for (std::int32_t x = 0; x < width; ++x) {
    std::memcpy(dst + 4 * x, palette.data() + static_cast<std::size_t>(src[x]) * 4, 3);
    dst[4 * x + 3] = 0;
  }
}

void Surface_ReadBmp24To565(std::uint16_t* dst, const std::uint8_t* src, std::int32_t width) {
  for (std::int32_t x = 0; x < width; ++x) {
    // File bytes are blue, green, red; the packers take red, green, blue.
    dst[x] = PackRgb565(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
  }
}

void Surface_ReadBmp24To555(std::uint16_t* dst, const std::uint8_t* src, std::int32_t width) {
  for (std::int32_t x = 0; x < width; ++x) {
    dst[x] = PackRgb555(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
  }
}

void Surface_ReadBmp24To24(std::uint8_t* dst, const std::uint8_t* src, std::int32_t width) {
  std::memcpy(dst, src, static_cast<std::size_t>(std::max(width, 0)) * 3);
}

void Surface_ReadBmp24To32(std::uint8_t* dst, const std::uint8_t* src, std::int32_t width) {
  for (std::int32_t x = 0; x < width; ++x) {
    std::memcpy(dst + 4 * x, src + 3 * x, 3);
    dst[4 * x + 3] = 0;
  }
}

namespace {

// The fields of a .bmp header the reader uses; false for a file it does not take.
struct BmpHeader {
  // Where the pixel rows start, counted from the start of the file.
  std::uint32_t pixelOffset = 0;
  std::uint32_t infoSize = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint16_t bitCount = 0;
  // Bytes per file row, padded to a multiple of 4.
  std::size_t stride = 0;
  std::size_t paletteAt = 0;
};

bool ReadBmpHeader(std::span<const std::uint8_t> file, BmpHeader& out) {
  ByteReader reader(file);
  std::uint8_t b = 0;
  std::uint8_t m = 0;
  std::uint32_t fileSize = 0;
  std::uint32_t reserved = 0;
  std::uint16_t planes = 0;
  std::uint32_t compression = 0;
  // Fields are read in file order; fileSize, reserved and planes are read only to get past them.
  if (!reader.ReadU8(b) || !reader.ReadU8(m) || b != 'B' || m != 'M' || !reader.ReadU32(fileSize) ||
      !reader.ReadU32(reserved) || !reader.ReadU32(out.pixelOffset) ||
      !reader.ReadU32(out.infoSize) || !reader.ReadI32(out.width) || !reader.ReadI32(out.height) ||
      !reader.ReadU16(planes) || !reader.ReadU16(out.bitCount) || !reader.ReadU32(compression)) {
    return false;
  }
  // Refused: an info header under 40 bytes, width or height of 0 or less (so top-down files with
  // negative height), any compression, and depths other than 8 and 24.
  if (out.infoSize < 40 || out.width <= 0 || out.height <= 0 || compression != 0 ||
      (out.bitCount != 8 && out.bitCount != 24)) {
    return false;
  }
  // Width 3 at 24 bits is 9 bytes, padded to 12; width 5 at 8 bits is 5, padded to 8.
  out.stride = (static_cast<std::size_t>(out.width) * (out.bitCount / 8) + 3) & ~std::size_t{3};
  // The 14-byte file header comes before the info header, whose end the palette follows.
  out.paletteAt = 14 + static_cast<std::size_t>(out.infoSize);
  return true;
}

// The 14-byte file header plus a 40-byte info header.
constexpr std::size_t kBmpHeaderBytes = 54;
constexpr std::size_t kBmpPaletteBytes = 1024;

// The header, the palette of an 8-bit file and the rows it names.
std::uint64_t NamedBmpBytes(std::span<const std::uint8_t> start) {
  BmpHeader header;
  if (!ReadBmpHeader(start, header)) {
    // A header that does not parse names only its own bytes.
    return kBmpHeaderBytes;
  }
  // Summed in 64 bits so it cannot wrap. Example: 8-bit, 4 x 2, 40-byte info header, rows at 1078:
  // max(1078 + 4 x 2, 54 + 1024) = 1086 bytes.
  const std::uint64_t rowsEnd =
      header.pixelOffset + std::uint64_t{header.stride} * static_cast<std::uint32_t>(header.height);
  return std::max(rowsEnd, header.bitCount == 8 ? header.paletteAt + kBmpPaletteBytes : 0);
}

}  // namespace

bool Surface_LoadBmp(Surface& s, std::string_view path) {
  std::vector<std::uint8_t> file;
  // NamedBmpBytes is handed to plat::ReadNamedFile to size the read; parsing runs only when that
  // read succeeds.
  return plat::ReadNamedFile(path, NamedBmpBytes, file) && Surface_ParseBmp(s, file);
}

bool Surface_ParseBmp(Surface& s, std::span<const std::uint8_t> file) {
  BmpHeader header;
  if (!ReadBmpHeader(file, header)) {
    return false;
  }
  const std::int32_t width = header.width;
  const std::int32_t height = header.height;
  const std::uint16_t bitCount = header.bitCount;
  const std::size_t stride = header.stride;
  const std::uint32_t pixelOffset = header.pixelOffset;
  std::array<std::uint8_t, kBmpPaletteBytes> palette{};
  if (bitCount == 8) {
    const std::size_t paletteAt = header.paletteAt;
    // A palette cut short by the file end is copied as far as it goes; the missing entries stay
    // zero.
    const std::size_t available = file.size() > paletteAt ? file.size() - paletteAt : 0;
    std::memcpy(palette.data(), file.data() + std::min(paletteAt, file.size()),
                std::min(available, palette.size()));
  }
  // Dividing rather than multiplying keeps a large height from overflowing; stride is at least 4
  // because width is at least 1.
  if (pixelOffset > file.size() ||
      (file.size() - pixelOffset) / stride < static_cast<std::size_t>(height)) {
    return false;
  }
  // The surface is created only once the rows are known to fit in the file.
  if (!Surface_Create(s, width, height, SURFACE_CAPS_ANY)) {
    return false;
  }
  // The format the device gave the surface picks the 565 or 555 converters.
  const bool is565 = s.is565 != 0;
  const std::uint8_t* rows = file.data() + pixelOffset;
  return FillRowsBottomUp(s, rows, stride, [&](std::uint16_t* out, const std::uint8_t* row, int) {
    if (bitCount == 8) {
      (is565 ? Surface_ReadBmp8To565 : Surface_ReadBmp8To555)(out, row, width, palette);
    } else {
      (is565 ? Surface_ReadBmp24To565 : Surface_ReadBmp24To555)(out, row, width);
    }
  });
}

namespace {

// The fields of a TGA header the reader uses, with where its pixels start;
// false for a file it does not take.
struct TgaHeader {
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  std::size_t pixelsAt = 0;
  std::size_t stride = 0;
};

bool ReadTgaHeader(std::span<const std::uint8_t> file, TgaHeader& out) {
  ByteReader reader(file);
  std::uint8_t idLength = 0;
  std::uint8_t colourMapType = 0;
  std::uint8_t imageType = 0;
  std::uint8_t bitsPerPixel = 0;
  if (!reader.ReadU8(idLength) || !reader.ReadU8(colourMapType) || !reader.ReadU8(imageType) ||
      !reader.Skip(9) || !reader.ReadU16(out.width) || !reader.ReadU16(out.height) ||
      !reader.ReadU8(bitsPerPixel)) {
    return false;
  }
  // After the bits-per-pixel byte the position is 17; the +1 skips the descriptor byte and the
  // image id follows, so pixels start at 18 + idLength.
  out.pixelsAt = reader.Position() + 1 + std::size_t{idLength};
  // Four bytes per pixel with no row padding.
  out.stride = std::size_t{out.width} * 4;
  // Only image type 2 without a colour map at 32 bits passes; pixelsAt and stride are filled even
  // when it does not.
  return colourMapType == 0 && imageType == 2 && bitsPerPixel == 32 && out.width != 0 &&
         out.height != 0;
}

constexpr std::size_t kTgaHeaderBytes = 18;

// The header, the image id and the rows it names.
std::uint64_t NamedTgaBytes(std::span<const std::uint8_t> start) {
  TgaHeader header;
  if (!ReadTgaHeader(start, header)) {
    return kTgaHeaderBytes;
  }
  // Example: 2 x 3 with a 5-byte id names 23 + 8 x 3 = 47 bytes.
  return header.pixelsAt + std::uint64_t{header.stride} * header.height;
}

}  // namespace

bool Surface_LoadTga(Surface& s, std::string_view path) {
  std::vector<std::uint8_t> file;
  return plat::ReadNamedFile(path, NamedTgaBytes, file) && Surface_ParseTga(s, file);
}

bool Surface_ParseTga(Surface& s, std::span<const std::uint8_t> file) {
  TgaHeader header;
  if (!ReadTgaHeader(file, header) || header.pixelsAt > file.size() ||
      (file.size() - header.pixelsAt) / header.stride < header.height) {
    return false;
  }
  const std::uint16_t width = header.width;
  const std::uint16_t height = header.height;
  const std::size_t stride = header.stride;
  if (!Surface_Create(s, width, height, SURFACE_CAPS_ANY)) {
    return false;
  }
  const std::size_t pixelCount = std::size_t{width} * height;
  // One byte per pixel, rounded up to a multiple of 4 (3 x 3 gives 12); if this allocation fails
  // the new surface is released too.
  if (!plat::TryAssign(s.alphaPlane, (pixelCount + 3) & ~std::size_t{3}, std::uint8_t{0})) {
    Surface_Release(s);
    return false;
  }
  const MakePixelOp pack = s.is565 != 0 ? PackRgb565 : PackRgb555;
  const std::uint8_t* rows = file.data() + header.pixelsAt;
  return FillRowsBottomUp(
      s, rows, stride, [&](std::uint16_t* out, const std::uint8_t* row, int fileRow) {
        // File row r lands in surface row height - 1 - r, and its alpha bytes go to that same
        // alpha row, so the plane is top-down like the surface.
        std::uint8_t* alpha =
            s.alphaPlane.data() + static_cast<std::size_t>(height - 1 - fileRow) * width;
        for (std::size_t x = 0; x < width; ++x) {
          // Pixel bytes are blue, green, red, alpha.
          out[x] = pack(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
          alpha[x] = row[4 * x + 3];
        }
      });
}

void Surface_DrawAlpha24(std::uint8_t* dst, std::int32_t dstPitch, const std::uint8_t* src,
                         std::int32_t srcPitch, const std::uint8_t* alpha, std::int32_t alphaPitch,
                         std::int32_t width, std::int32_t height) {
  BlendBytes(dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height, 3);
}

void Surface_DrawAlpha32(std::uint8_t* dst, std::int32_t dstPitch, const std::uint8_t* src,
                         std::int32_t srcPitch, const std::uint8_t* alpha, std::int32_t alphaPitch,
                         std::int32_t width, std::int32_t height) {
  BlendBytes(dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height, 4);
}

void Surface_DrawAlpha(const Surface& s, Surface& destination, std::int32_t x, std::int32_t y) {
  // A width x height alpha plane is required; in this file only Surface_ParseTga fills one.
  if (!s.surface || !destination.surface ||
      s.alphaPlane.size() <
          static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height)) {
    return;
  }
  plat::PixelRect srcRect{0, 0, s.width, s.height};
  plat::PixelRect dstRect;
  if (!ClipToDestination(x, y, destination.width, destination.height, srcRect, dstRect) ||
      dstRect.Width() <= 0 || dstRect.Height() <= 0) {
    return;
  }
  SurfaceLock from;
  SurfaceLock to;
  // The source is locked first; when the destination lock fails the source is unlocked again, so
  // nothing stays locked.
  if (!s.surface->Lock(from)) {
    return;
  }
  if (!destination.surface->Lock(to)) {
    s.surface->Unlock();
    return;
  }
  // Pitches count 16-bit pixels for the pointer arithmetic below; alpha rows are s.width bytes
  // apart.
  const int srcPitch = from.pitchBytes / 2;
  const int dstPitch = to.pitchBytes / 2;
  // The kernel follows the source's pixel format.
  const AlphaKernel blend = s.is565 != 0 ? BlitAlphaMask565 : BlitAlphaMask555;
  blend(to.pixels + static_cast<std::ptrdiff_t>(dstRect.top) * dstPitch + dstRect.left, dstPitch,
        from.pixels + static_cast<std::ptrdiff_t>(srcRect.top) * srcPitch + srcRect.left, srcPitch,
        s.alphaPlane.data() + static_cast<std::size_t>(srcRect.top) * s.width + srcRect.left,
        s.width, dstRect.Width(), dstRect.Height());
  // Unlocked in reverse order of locking.
  destination.surface->Unlock();
  s.surface->Unlock();
}
