#pragma once
// The game's 16-bit drawing surface: a display surface with its size, pixel
// format and an optional alpha plane (one byte 0..128 per pixel, rows width
// bytes apart). Software drawing locks it and runs the kernels on its memory;
// whole surfaces are copied onto each other with clipped blits.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/display_device.h"

// Capabilities asked of a new surface; 0 lets system memory be tried first,
// then video memory.
enum SurfaceCaps : std::uint32_t {
  SURFACE_CAPS_ANY = 0,
  SURFACE_CAPS_SYSTEM_MEMORY = 1,
  SURFACE_CAPS_VIDEO_MEMORY = 2,
};

// Blit flags: 0 copies opaque, BLT_KEY_SOURCE skips the source's key colour.
inline constexpr std::uint32_t BLT_KEY_SOURCE = 0x8000;

struct Surface {
  plat::DisplayDevice* directDraw = nullptr;  // not owned
  plat::SurfaceRef surface;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t bitDepth = 0;
  std::int32_t is565 = 0;
  std::vector<std::uint8_t> alphaPlane;  // empty when the surface has none
};

// What a lock describes: the first pixel, the row distance and the format.
using SurfaceLock = plat::LockedPixels;

void Surface_Construct(Surface& s, plat::DisplayDevice* directDraw);
// Around a surface somebody else created (the display's back surface and
// primary); the bit depth is not read back. Empty without a device or surface.
void Surface_Attach(Surface& s, plat::DisplayDevice* directDraw, plat::SurfaceRef existing);
bool Surface_Create(Surface& s, std::int32_t width, std::int32_t height, std::uint32_t caps);
// Frees the alpha plane and the surface; the object stays usable.
void Surface_Release(Surface& s);
// As Surface_Release, and forgets the device and the size.
void Surface_Destruct(Surface& s);

bool Surface_Lock(Surface& s, SurfaceLock& out);
bool Surface_Unlock(Surface& s);
void Surface_Fill(Surface& s, std::uint16_t colour);
void Surface_SetColorKey(Surface& s, std::uint16_t colour);
// Copies the whole surface onto destination at (x, y), clipped to it.
void Surface_BltTo(const Surface& s, Surface& destination, std::int32_t x, std::int32_t y,
                   std::uint32_t flags);
// The same for a rectangle of the surface; the rectangle is clipped in place,
// so the caller sees the part that was copied.
void Surface_BltRectTo(const Surface& s, Surface& destination, std::int32_t x, std::int32_t y,
                       plat::PixelRect& sourceRect, std::uint32_t flags);

// Scales the whole surface onto the whole destination, nearest pixel, opaque
// (thumbnails of the screen). Nothing when either has no surface.
void Surface_StretchTo(const Surface& s, Surface& destination);

// Restores a surface the device reports lost; true when it is usable.
bool Surface_RestoreIfLost(Surface& s);
// The pixel at (x, y); 0 outside the surface or when the lock fails.
std::uint32_t Surface_GetPixel(Surface& s, std::int32_t x, std::int32_t y);

// An off-screen plain surface of the device's format: with caps 0 system
// memory first, then video memory; otherwise one attempt with those caps.
plat::SurfaceRef CreateOffscreenPlain(plat::DisplayDevice* directDraw, std::int32_t width,
                                      std::int32_t height, std::uint32_t caps);

// Picture files of the common formats, read into a new surface of their size.
// An uncompressed 8- or 24-bit BMP ("BM", rows bottom-up, padded to 4 bytes).
bool Surface_LoadBmp(Surface& s, std::string_view path);
bool Surface_ParseBmp(Surface& s, std::span<const std::uint8_t> file);
// An uncompressed 32-bit TGA, rows bottom-up; the fourth byte of each pixel
// goes to the alpha plane.
bool Surface_LoadTga(Surface& s, std::string_view path);
bool Surface_ParseTga(Surface& s, std::span<const std::uint8_t> file);

// BMP row converters: 8-bit rows go through the palette (blue, green, red,
// unused per entry); 24-bit rows are blue, green, red per pixel.
using BmpPalette = std::span<const std::uint8_t, 1024>;
void Surface_ReadBmp8To8(std::uint8_t* dst, const std::uint8_t* src, std::int32_t width);
void Surface_ReadBmp8To565(std::uint16_t* dst, const std::uint8_t* src, std::int32_t width,
                           BmpPalette palette);
void Surface_ReadBmp8To555(std::uint16_t* dst, const std::uint8_t* src, std::int32_t width,
                           BmpPalette palette);
void Surface_ReadBmp8To24(std::uint8_t* dst, const std::uint8_t* src, std::int32_t width,
                          BmpPalette palette);
void Surface_ReadBmp8To32(std::uint8_t* dst, const std::uint8_t* src, std::int32_t width,
                          BmpPalette palette);
void Surface_ReadBmp24To565(std::uint16_t* dst, const std::uint8_t* src, std::int32_t width);
void Surface_ReadBmp24To555(std::uint16_t* dst, const std::uint8_t* src, std::int32_t width);
void Surface_ReadBmp24To24(std::uint8_t* dst, const std::uint8_t* src, std::int32_t width);
void Surface_ReadBmp24To32(std::uint8_t* dst, const std::uint8_t* src, std::int32_t width);

// Blends this surface onto destination at (x, y) through its alpha plane,
// clipped; nothing without an alpha plane.
void Surface_DrawAlpha(const Surface& s, Surface& destination, std::int32_t x, std::int32_t y);
// The blends of 24- and 32-bit pixels (blue, green, red[, unused]):
// c = (s x a + d x (128 - a)) >> 7 per colour byte. Pitches count bytes;
// 16-bit surfaces blend through the alpha kernels.
void Surface_DrawAlpha24(std::uint8_t* dst, std::int32_t dstPitch, const std::uint8_t* src,
                         std::int32_t srcPitch, const std::uint8_t* alpha, std::int32_t alphaPitch,
                         std::int32_t width, std::int32_t height);
void Surface_DrawAlpha32(std::uint8_t* dst, std::int32_t dstPitch, const std::uint8_t* src,
                         std::int32_t srcPitch, const std::uint8_t* alpha, std::int32_t alphaPitch,
                         std::int32_t width, std::int32_t height);
