/*
 * Loads a picture file's frame table from a file (with a message box on failure) or from memory,
 * and draws its frames onto surfaces. Loading checks every record before any frame data is read.
 * The new table replaces the old one only when every frame was read, so a failed load leaves the
 * picture as it was. Every draw places the frame by its offset and hotspot, clips it, and realises
 * a packed frame only when part of it shows. It then locks both surfaces and hands the pointers to
 * a kernel copied from g_PixelFuncs at construction or by Picture_SetAlphaMode.
 */
#include "engine/picture.h"

#include <algorithm>

#include "engine/pixel_funcs.h"
#include "platform/allocation.h"
#include "platform/byte_source.h"
#include "platform/message_box.h"

namespace {

constexpr const char* kReadFailed = "\xC5\xAA\xC0\xC9\xA5\xA2\xB1\xD1"; /* 讀檔失敗 */

void ShowReadFailed(const char* caption) {
  plat::MessageBox(nullptr, kReadFailed, caption);
}

// Every frame the header counts must be whole and possible, which is found
// from the records alone (one read each) before any frame's data is read: a
// file that is no picture is refused unread, whatever its records name. The
// frame table itself must fit the frames' memory budget.
bool FramesAreWhole(plat::ByteSource& source, const PictureFileHeader& header) {
  // Dividing the remaining bytes by the record size avoids overflowing a product: with a 448-byte
  // source and offset 64, at most 3 records fit, so a frameCount of 4 is refused unread. Because
  // frameCount is below 2^31, the 64-bit table-size product cannot overflow.
  if (header.firstRecordOffset < 0 || header.frameCount < 0 ||
      static_cast<std::uint64_t>(header.firstRecordOffset) > source.Size() ||
      (source.Size() - static_cast<std::uint64_t>(header.firstRecordOffset)) /
              sizeof(PicFrameRecord) <
          static_cast<std::uint64_t>(header.frameCount) ||
      std::uint64_t{sizeof(PicFrame) + sizeof(std::unique_ptr<PicFrame>)} *
              static_cast<std::uint64_t>(header.frameCount) >
          PICTURE_MEMORY_BUDGET) {
    return false;
  }
  std::uint64_t at = static_cast<std::uint64_t>(header.firstRecordOffset);
  for (std::int32_t i = 0; i < header.frameCount; ++i) {
    // at is both input and output, so each record is looked for right where the previous frame's
    // data ended.
    if (!PicFrame_Locate(source, at, at)) {
      return false;
    }
  }
  return true;
}

// The frames of a picture file, or false for a file that cannot be a picture.
// Frames that cannot have their memory load without pixels.
bool ReadFrames(plat::ByteSource& source, plat::DisplayDevice* directDraw,
                PictureFileHeader& header, std::vector<std::unique_ptr<PicFrame>>& frames) {
  // The header goes into the caller's copy, which is discarded if anything later fails.
  if (!source.ReadAt(0, &header, sizeof header) || !FramesAreWhole(source, header)) {
    return false;
  }
  // frameCount has already passed the budget check in FramesAreWhole, so this reservation is
  // bounded.
  frames.reserve(static_cast<std::size_t>(header.frameCount));
  std::uint64_t at = static_cast<std::uint64_t>(header.firstRecordOffset);
  for (std::int32_t i = 0; i < header.frameCount; ++i) {
    auto frame = std::make_unique<PicFrame>();
    PicFrame_Construct(*frame, directDraw);
    // PicFrame_Read advances at to the next record. The failing frame is destroyed here because it
    // was never pushed, and frames already pushed are left to the caller.
    if (!PicFrame_Read(*frame, source, at)) {
      PicFrame_Destruct(*frame);
      return false;
    }
    frames.push_back(std::move(frame));
  }
  return true;
}

// Each frame's surface and memory holds are released before clear() frees the frame objects.
void DestructFrames(std::vector<std::unique_ptr<PicFrame>>& frames) {
  for (auto& frame : frames) {
    PicFrame_Destruct(*frame);
  }
  frames.clear();
}

// Where a frame lands and which of its pixels show, once clipped.
struct Placement {
  std::int32_t dstX = 0;
  std::int32_t dstY = 0;
  FrameRect source;
};

// The part `region` of a frame placed with its top-left at (x, y), clipped to
// the destination; false when nothing of it is on the destination. Positions
// are 64-bit: data may put frames anywhere.
bool Clip(std::int64_t x, std::int64_t y, const FrameRect& region, const Surface& destination,
          Placement& out) {
  // Both sides are computed in 64 bits, so a region from clamped int32 corners cannot overflow.
  const std::int64_t w = region.right - region.left;
  const std::int64_t h = region.bottom - region.top;
  // Nothing is drawn when the region is empty or lies wholly left of, above, right of or below the
  // destination.
  if (w <= 0 || h <= 0 || x >= destination.width || y >= destination.height || x + w <= 0 ||
      y + h <= 0) {
    return false;
  }
  // With a 640-wide destination, x = -10 and w = 100 give left 10 and right 100: 90 columns from
  // region.left+10 land at column 0. With x = 600, right = 100 - 60 = 40.
  const std::int64_t left = std::max<std::int64_t>(0, -x);
  const std::int64_t top = std::max<std::int64_t>(0, -y);
  const std::int64_t right = w - std::max<std::int64_t>(0, x + w - destination.width);
  const std::int64_t bottom = h - std::max<std::int64_t>(0, y + h - destination.height);
  // Here x is below destination.width and y below destination.height, so the larger of each and
  // zero fits in 32 bits.
  out.dstX = static_cast<std::int32_t>(std::max<std::int64_t>(x, 0));
  out.dstY = static_cast<std::int32_t>(std::max<std::int64_t>(y, 0));
  out.source = FrameRect{region.left + static_cast<std::int32_t>(left),
                         region.top + static_cast<std::int32_t>(top),
                         region.left + static_cast<std::int32_t>(right),
                         region.top + static_cast<std::int32_t>(bottom)};
  return true;
}

// The drawing position plus the record's offset minus its hotspot, summed in 64 bits so large
// record values cannot overflow.
std::int64_t PlacedX(const PicFrame& frame, std::int32_t x) {
  return std::int64_t{x} + frame.offsetX - frame.hotX;
}
std::int64_t PlacedY(const PicFrame& frame, std::int32_t y) {
  return std::int64_t{y} + frame.offsetY - frame.hotY;
}

// What every kernel draw shares: the frame, its placement and clipping, the
// realising and the locks. `draw` gets the destination and source pointers
// with their pitches in pixels, the alpha pointer (null for a frame without
// alpha) with its pitch, and the clipped size.
template <typename Draw>
bool DrawClipped(Picture& picture, std::int32_t n, Surface& destination, std::int32_t x,
                 std::int32_t y, FrameRect* rect, bool needsAlpha, const Draw& draw) {
  PicFrame* frame = Picture_Frame(picture, n);
  if (frame == nullptr || !destination.surface) {
    return false;
  }
  // Without a rectangle, the whole frame is the region.
  FrameRect region{0, 0, frame->width, frame->height};
  std::int64_t placedX = PlacedX(*frame, x);
  std::int64_t placedY = PlacedY(*frame, y);
  if (rect != nullptr) {
    // The rectangle's corner takes the frame's place; the part of it outside
    // the frame holds no pixels.
    region = FrameRect{
        std::clamp(rect->left, 0, frame->width), std::clamp(rect->top, 0, frame->height),
        std::clamp(rect->right, 0, frame->width), std::clamp(rect->bottom, 0, frame->height)};
    // Clamping a corner into the frame shifts the placement by the amount clamped: a rect.left of
    // -5 becomes 0 and moves the drawing 5 pixels right, so frame column 0 still lands where it
    // would sit under the rectangle.
    placedX += std::int64_t{region.left} - rect->left;
    placedY += std::int64_t{region.top} - rect->top;
  }
  Placement placed;
  if (!Clip(placedX, placedY, region, destination, placed)) {
    return false;
  }
  // Realising only after clipping keeps an off-screen packed frame packed, so it takes no pixel
  // memory.
  PicFrame_Realize(*frame);
  // A frame left without pixels draws nothing, and an alpha kernel also needs the alpha plane.
  if (!frame->surface || (needsAlpha && frame->surface->alphaPlane.empty())) {
    return false;
  }
  Surface& source = *frame->surface;
  SurfaceLock to;
  SurfaceLock from;
  // The destination is locked first and released again when the source cannot be locked. The
  // unlocks below run in reverse order.
  if (!Surface_Lock(destination, to)) {
    return false;
  }
  if (!Surface_Lock(source, from)) {
    Surface_Unlock(destination);
    return false;
  }
  // Pitches come in bytes, and the kernels step in 16-bit pixels.
  const std::int32_t dstPitch = to.pitchBytes / 2;
  const std::int32_t srcPitch = from.pitchBytes / 2;
  const FrameRect& s = placed.source;
  // Alpha rows are frame->width bytes apart, not the surface pitch, which is why the kernel
  // receives frame->width as the alpha pitch.
  const std::uint8_t* alpha =
      source.alphaPlane.empty()
          ? nullptr
          : source.alphaPlane.data() + static_cast<std::size_t>(s.top) * frame->width + s.left;
  draw(to.pixels + static_cast<std::ptrdiff_t>(placed.dstY) * dstPitch + placed.dstX, dstPitch,
       from.pixels + static_cast<std::ptrdiff_t>(s.top) * srcPitch + s.left, srcPitch, alpha,
       frame->width, s.right - s.left, s.bottom - s.top);
  Surface_Unlock(source);
  Surface_Unlock(destination);
  // The caller's rectangle is overwritten with the part actually drawn, in frame coordinates.
  if (rect != nullptr) {
    *rect = s;
  }
  return true;
}

}  // namespace

// Kernels are copied from g_PixelFuncs now. If the table is still empty at this point, the picture
// keeps null kernels and its draws return false.
void Picture_Construct(Picture& picture, plat::DisplayDevice* directDraw) {
  picture.directDraw = directDraw;
  picture.header = PictureFileHeader{};
  picture.frames.clear();
  picture.fadeKernel = g_PixelFuncs.alphaFade;
  picture.alphaKernel = g_PixelFuncs.alpha;
  picture.tintAddKernel = g_PixelFuncs.alphaTintAdd;
  picture.tintKernel = g_PixelFuncs.alphaTint;
  picture.litKernel = g_PixelFuncs.alphaLit;
  picture.keyedLitKernel = g_PixelFuncs.keyedLit;
}

void Picture_Destruct(Picture& picture) {
  Picture_FreeFrames(picture);
}

void Picture_FreeFrames(Picture& picture) {
  DestructFrames(picture.frames);
}

std::int32_t Picture_FrameCount(const Picture& picture) {
  return static_cast<std::int32_t>(picture.frames.size());
}

PicFrame* Picture_Frame(const Picture& picture, std::int32_t n) {
  // A negative or too-large index yields null, which every draw treats as failure.
  if (n < 0 || n >= Picture_FrameCount(picture)) {
    return nullptr;
  }
  return picture.frames[static_cast<std::size_t>(n)].get();
}

namespace {

bool ReadPicture(Picture& picture, plat::ByteSource& source) {
  PictureFileHeader header;
  std::vector<std::unique_ptr<PicFrame>> frames;
  bool read = false;
  // A false from TryAllocate and a false from ReadFrames end the same way: the frames read so far
  // are destroyed.
  if (!plat::TryAllocate([&] { read = ReadFrames(source, picture.directDraw, header, frames); }) ||
      !read) {
    DestructFrames(frames);
    return false;
  }
  // The old frames are freed only once the new table is complete.
  Picture_FreeFrames(picture);
  picture.header = header;
  picture.frames = std::move(frames);
  return true;
}

}  // namespace

bool Picture_Load(Picture& picture, const char* fileName) {
  if (fileName == nullptr) {
    // A missing name still shows the message, with no caption.
    ShowReadFailed(nullptr);
    return false;
  }
  plat::FileSource source;
  if (!source.Open(fileName) || !ReadPicture(picture, source)) {
    ShowReadFailed(fileName);
    return false;
  }
  return true;
}

bool Picture_Parse(Picture& picture, std::span<const std::uint8_t> file) {
  plat::MemorySource source(file);
  // The in-memory path shows no message box on failure.
  return ReadPicture(picture, source);
}

void Picture_SetAlphaMode(Picture& picture, std::int32_t mode) {
  // A mode other than 0 or 1 leaves the current kernel in place.
  if (mode == 0) {
    picture.alphaKernel = g_PixelFuncs.alpha;
  } else if (mode == 1) {
    picture.alphaKernel = g_PixelFuncs.alphaCopyOpaque;
  }
}

bool Picture_DrawFrameAlpha(Picture& picture, std::int32_t n, Surface& destination, std::int32_t x,
                            std::int32_t y) {
  const AlphaKernel kernel = picture.alphaKernel;
  // AlphaKernel takes exactly the arguments DrawClipped passes, so it serves as the draw directly.
  return kernel != nullptr && DrawClipped(picture, n, destination, x, y, nullptr, true, kernel);
}

bool Picture_DrawFrameRectAlpha(Picture& picture, std::int32_t n, Surface& destination,
                                std::int32_t x, std::int32_t y, FrameRect& rect) {
  const AlphaKernel kernel = picture.alphaKernel;
  return kernel != nullptr && DrawClipped(picture, n, destination, x, y, &rect, true, kernel);
}

bool Picture_DrawFrameAlphaFade(Picture& picture, std::int32_t n, Surface& destination,
                                std::int32_t x, std::int32_t y, std::int32_t fade) {
  const AlphaFadeKernel kernel = picture.fadeKernel;
  // The lambda appends the fade level to the shared arguments.
  return kernel != nullptr &&
         DrawClipped(picture, n, destination, x, y, nullptr, true,
                     [&](std::uint16_t* d, std::int32_t dp, const std::uint16_t* s, std::int32_t sp,
                         const std::uint8_t* a, std::int32_t ap, std::int32_t w,
                         std::int32_t h) { kernel(d, dp, s, sp, a, ap, w, h, fade); });
}

bool Picture_DrawFrameAlphaTintAdd(Picture& picture, std::int32_t n, Surface& destination,
                                   std::int32_t x, std::int32_t y, std::int32_t r, std::int32_t g,
                                   std::int32_t b, std::int32_t k) {
  const AlphaTintAddKernel kernel = picture.tintAddKernel;
  return kernel != nullptr &&
         DrawClipped(picture, n, destination, x, y, nullptr, true,
                     [&](std::uint16_t* d, std::int32_t dp, const std::uint16_t* s, std::int32_t sp,
                         const std::uint8_t* a, std::int32_t ap, std::int32_t w,
                         std::int32_t h) { kernel(d, dp, s, sp, a, ap, w, h, r, g, b, k); });
}

namespace {

bool DrawWithFactors(Picture& picture, AlphaFactorKernel kernel, std::int32_t n,
                     Surface& destination, std::int32_t x, std::int32_t y, std::int32_t r,
                     std::int32_t g, std::int32_t b) {
  // Tint and lit share this path and differ only in the kernel passed.
  return kernel != nullptr &&
         DrawClipped(picture, n, destination, x, y, nullptr, true,
                     [&](std::uint16_t* d, std::int32_t dp, const std::uint16_t* s, std::int32_t sp,
                         const std::uint8_t* a, std::int32_t ap, std::int32_t w,
                         std::int32_t h) { kernel(d, dp, s, sp, a, ap, w, h, r, g, b); });
}

}  // namespace

bool Picture_DrawFrameAlphaTint(Picture& picture, std::int32_t n, Surface& destination,
                                std::int32_t x, std::int32_t y, std::int32_t r, std::int32_t g,
                                std::int32_t b) {
  return DrawWithFactors(picture, picture.tintKernel, n, destination, x, y, r, g, b);
}

bool Picture_DrawFrameAlphaLit(Picture& picture, std::int32_t n, Surface& destination,
                               std::int32_t x, std::int32_t y, std::int32_t r, std::int32_t g,
                               std::int32_t b) {
  return DrawWithFactors(picture, picture.litKernel, n, destination, x, y, r, g, b);
}

bool Picture_DrawFrameKeyedLit(Picture& picture, std::int32_t n, Surface& destination,
                               std::int32_t x, std::int32_t y, std::int32_t r, std::int32_t g,
                               std::int32_t b) {
  const KeyedLitKernel kernel = picture.keyedLitKernel;
  const PicFrame* frame = Picture_Frame(picture, n);
  // The frame pointer is kept for the key colour and is checked here before anything is clipped.
  if (kernel == nullptr || frame == nullptr) {
    return false;
  }
  // The key is taken once DrawClipped has realised the frame, so a packed
  // frame's first draw packs it as every later one does.
  return DrawClipped(picture, n, destination, x, y, nullptr, false,
                     [&](std::uint16_t* d, std::int32_t dp, const std::uint16_t* s, std::int32_t sp,
                         const std::uint8_t*, std::int32_t, std::int32_t w, std::int32_t h) {
                       // This kernel takes the colour factors before the size, unlike the alpha
                       // kernels.
                       kernel(d, dp, s, sp, r, g, b, w, h, PicFrame_KeyPixel(*frame));
                     });
}

bool Picture_DrawFrameOpaqueLit(Picture& picture, std::int32_t n, Surface& destination,
                                std::int32_t x, std::int32_t y, std::int32_t r, std::int32_t g,
                                std::int32_t b) {
  // This draw reads the global table at each call rather than a kernel stored in the picture, and
  // it passes no alpha.
  const TintRectKernel kernel = g_PixelFuncs.tintRect;
  return kernel != nullptr &&
         DrawClipped(picture, n, destination, x, y, nullptr, false,
                     [&](std::uint16_t* d, std::int32_t dp, const std::uint16_t* s, std::int32_t sp,
                         const std::uint8_t*, std::int32_t, std::int32_t w,
                         std::int32_t h) { kernel(d, dp, s, sp, r, g, b, w, h); });
}

bool Picture_BltFrame(Picture& picture, std::int32_t n, Surface& destination, std::int32_t x,
                      std::int32_t y, std::uint32_t flags) {
  PicFrame* frame = Picture_Frame(picture, n);
  if (frame == nullptr || !destination.surface) {
    return false;
  }
  Placement placed;
  const std::int64_t placedX = PlacedX(*frame, x);
  const std::int64_t placedY = PlacedY(*frame, y);
  // Clip is used here only to decide whether anything shows. Surface_BltTo receives the unclipped
  // placed position and the flags.
  if (!Clip(placedX, placedY, FrameRect{0, 0, frame->width, frame->height}, destination, placed)) {
    return false;
  }
  // As in DrawClipped, a packed frame is decoded only once part of it is visible.
  PicFrame_Realize(*frame);
  if (!frame->surface) {
    return false;
  }
  Surface_BltTo(*frame->surface, destination, static_cast<std::int32_t>(placedX),
                static_cast<std::int32_t>(placedY), flags);
  return true;
}
