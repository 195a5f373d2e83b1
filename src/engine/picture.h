#pragma once
// A multi-frame picture file in memory and the drawing of its frames onto a
// destination surface: placed by hot spot and offset, clipped, through the
// blend kernels chosen when the picture was built, or through a blit.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/pic_frame.h"
#include "engine/pixel_kernels.h"
#include "engine/surface.h"

struct Picture {
  plat::DisplayDevice* directDraw = nullptr;  // not owned
  PictureFileHeader header{};
  std::vector<std::unique_ptr<PicFrame>> frames;
  AlphaFadeKernel fadeKernel = nullptr;
  AlphaKernel alphaKernel = nullptr;
  AlphaTintAddKernel tintAddKernel = nullptr;
  AlphaFactorKernel tintKernel = nullptr;
  AlphaFactorKernel litKernel = nullptr;
  KeyedLitKernel keyedLitKernel = nullptr;
};

// Left, top, right, bottom in frame pixels; right and bottom exclusive.
struct FrameRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};

// No frames; the kernels are copied from g_PixelFuncs.
void Picture_Construct(Picture& picture, plat::DisplayDevice* directDraw);
void Picture_Destruct(Picture& picture);
void Picture_FreeFrames(Picture& picture);
std::int32_t Picture_FrameCount(const Picture& picture);
// Frame n, or null outside the picture.
PicFrame* Picture_Frame(const Picture& picture, std::int32_t n);

// Loads a picture file, replacing the frames held. A missing name, a file that
// does not open, a file that is not a whole, possible picture (found from its
// header and records before any frame's data is read) and one whose frame
// table cannot be had each show the "read failed" box and return false with
// the old frames left in place. Frames that cannot have their share of the
// frames' memory budget load without pixels and draw nothing.
bool Picture_Load(Picture& picture, const char* fileName);
// The same for a file already read whole, without the box.
bool Picture_Parse(Picture& picture, std::span<const std::uint8_t> file);

// 0: plain alpha blend; 1: groups of four opaque pixels are copied unblended.
// Other modes change nothing.
void Picture_SetAlphaMode(Picture& picture, std::int32_t mode);

// The draws of frame n at (x, y): true when something was drawn. A frame
// number outside the picture, a destination without surface, a frame without
// pixels (or, for the alpha draws, without an alpha plane) and a frame that
// lies wholly off the destination draw nothing and return false.
bool Picture_DrawFrameAlpha(Picture& picture, std::int32_t n, Surface& destination, std::int32_t x,
                            std::int32_t y);
// The part `rect` of the frame (clipped in place to what was drawn), its
// top-left corner placed where the frame's top-left corner would be.
bool Picture_DrawFrameRectAlpha(Picture& picture, std::int32_t n, Surface& destination,
                                std::int32_t x, std::int32_t y, FrameRect& rect);
bool Picture_DrawFrameAlphaFade(Picture& picture, std::int32_t n, Surface& destination,
                                std::int32_t x, std::int32_t y, std::int32_t fade);
bool Picture_DrawFrameAlphaTintAdd(Picture& picture, std::int32_t n, Surface& destination,
                                   std::int32_t x, std::int32_t y, std::int32_t r, std::int32_t g,
                                   std::int32_t b, std::int32_t k);
bool Picture_DrawFrameAlphaTint(Picture& picture, std::int32_t n, Surface& destination,
                                std::int32_t x, std::int32_t y, std::int32_t r, std::int32_t g,
                                std::int32_t b);
bool Picture_DrawFrameAlphaLit(Picture& picture, std::int32_t n, Surface& destination,
                               std::int32_t x, std::int32_t y, std::int32_t r, std::int32_t g,
                               std::int32_t b);
// Pixels equal to the record's key colour (whatever its key flag) keep the
// destination; the others are lit. No alpha.
bool Picture_DrawFrameKeyedLit(Picture& picture, std::int32_t n, Surface& destination,
                               std::int32_t x, std::int32_t y, std::int32_t r, std::int32_t g,
                               std::int32_t b);
// Every pixel lit and copied. No alpha.
bool Picture_DrawFrameOpaqueLit(Picture& picture, std::int32_t n, Surface& destination,
                                std::int32_t x, std::int32_t y, std::int32_t r, std::int32_t g,
                                std::int32_t b);
// Blits the whole frame (flags 0 opaque, BLT_KEY_SOURCE keyed), clipped by the
// blit.
bool Picture_BltFrame(Picture& picture, std::int32_t n, Surface& destination, std::int32_t x,
                      std::int32_t y, std::uint32_t flags);
