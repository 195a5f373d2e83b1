#pragma once
// The one table of channel masks and blend kernels, filled once for the
// display's pixel format (565 or 555) before anything is drawn. Every drawing
// operation calls the kernels through it, so one caller serves both formats.
#include <array>
#include <cstdint>

#include "engine/pixel_kernels.h"

// Four copies of a 16-bit mask, one per pixel of a group of four.
using PixelMask = std::array<std::uint16_t, 4>;

using MakePixelOp = std::uint16_t (*)(std::int32_t r, std::int32_t g, std::int32_t b);
using BlendPixelOp = std::uint16_t (*)(std::uint16_t p0, std::uint16_t p1, std::int32_t weight);
using BlendColorSpanOp = void (*)(std::uint16_t* pixels, std::uint16_t colour,
                                  const std::uint8_t* weights, std::int32_t n);

struct PixelFuncs {
  PixelMask byteMask;
  TintRectKernel tintRect;
  TintRowKernel tintRow;
  PixelMask blueMask;
  MakePixelOp makePixel;
  AlphaFactorKernel alphaTint;
  AlphaTintAddKernel alphaTintAdd;
  AlphaFactorKernel alphaLit;
  TintRowCopyKernel tintRowCopy;
  PixelMask redMask;
  PixelMask greenMask;
  BlendPixelOp blendPixel;
  AlphaKernel alphaCopyOpaque;
  BlendColorSpanOp blendColorSpan;
  BlendRowConstKernel blendRowConst;
  AlphaFadeKernel alphaFade;
  PixelMask halfMask;
  KeyedLitKernel keyedLit;
  AlphaKernel alpha;
};

// All zero until InitPixelFunctions; then only read.
extern PixelFuncs g_PixelFuncs;
// 1 once DetectMmx has found the instruction set the kernels were built for.
extern std::int32_t g_HasMmx;
// 1 for a 565 display, 0 for 555; set at start-up from the back surface.
extern std::int32_t g_Is565;

void InitPixelFunctions(bool is565);
void DetectMmx();
// Back to the state before start-up: empty table, both flags 0.
void ResetPixelFuncs();

// (r, g, b: 0-255) to a pixel of the format. Inline, so that whole-image
// conversions that know the format pack without a call per pixel.
inline std::uint16_t PackRgb565(std::int32_t r, std::int32_t g, std::int32_t b) {
  return static_cast<std::uint16_t>((r << 8 & 0xF800) | (g << 3 & 0x07E0) | (b >> 3));
}
inline std::uint16_t PackRgb555(std::int32_t r, std::int32_t g, std::int32_t b) {
  return static_cast<std::uint16_t>((r << 7 & 0x7C00) | (g << 2 & 0x03E0) | (b >> 3));
}

// Per channel at the table's positions: (p1 x w + p0 x (255 - w)) >> 8.
std::uint16_t BlendPixel(std::uint16_t p0, std::uint16_t p1, std::int32_t weight);
// Each pixel whose weight m is not 0 := (colour x m + pixel x (255 - m)) >> 8.
void BlendColorSpanMasked(std::uint16_t* pixels, std::uint16_t colour, const std::uint8_t* weights,
                          std::int32_t n);
