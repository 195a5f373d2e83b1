/*
 * Copies bottom-up RGB movie frames into an off-screen surface the size of the movie and stretches
 * that surface onto the primary surface. Open must run first. It creates the off-screen surface
 * and fixes the pixel format and the bytes per pixel by locking the surface once. After that,
 * DrawFrame and DrawFrameFullScreen both call CopyFrame, which writes the rows in reverse order
 * into the locked surface, and then Blit, which restores lost surfaces instead of drawing. Close,
 * which the destructor also runs, drops only the off-screen surface; the device and the primary
 * belong to the caller.
 */
#include "movie/video_rgb_renderer.h"

#include <cstddef>
#include <cstring>
#include <utility>

#include "game/spine/game_movie.h"
#include "platform/video_frame_size.h"

namespace {

// A lock gives whether the surface is 5-6-5; these are the green masks it means.
constexpr std::uint32_t kGreenMask565 = 0x07E0;
constexpr std::uint32_t kGreenMask555 = 0x03E0;
constexpr int kSurfaceBits = 16;

}  // namespace

VideoRendererFormat VideoRenderer_FormatFor(int bitCount, std::uint32_t greenMask) {
  switch (bitCount) {
    case 8:
      return {MEDIA_FAILED, 0, 0};
    case 16:
      // A green mask of 0x400 or higher selects 5-6-5. For example, 0x07E0 gives RGB565 and 0x03E0
      // gives RGB555, so the two constants above always pick opposite formats.
      return {MEDIA_OK, greenMask >= 0x400 ? PIXFMT_RGB565 : PIXFMT_RGB555, 2};
    case 24:
      return {MEDIA_OK, PIXFMT_RGB24, 3};
    case 32:
      return {MEDIA_OK, PIXFMT_RGB32, 4};
    default:
      // A result code of 0 makes Open leave code_ and bytesPerPixel_ as they were.
      return {MEDIA_OK, 0, 0};
  }
}

StandardRgbVideoRenderer::StandardRgbVideoRenderer(plat::DisplayDevice* directDraw,
                                                   plat::SurfaceRef primary)
    : directDraw_(directDraw), primary_(std::move(primary)) {}

StandardRgbVideoRenderer::~StandardRgbVideoRenderer() {
  Close();
}

int StandardRgbVideoRenderer::Attach(MediaComponent* upstream) {
  if (upstream == nullptr || upstream->GetType() != COMPONENT_CAPTION_SOURCE) {
    return MEDIA_FAILED;
  }
  captionSource_ = upstream;
  return MEDIA_OK;
}

int StandardRgbVideoRenderer::Detach() {
  captionSource_ = nullptr;
  return MEDIA_OK;
}

int StandardRgbVideoRenderer::Open(plat::WindowHandle window, int width, int height) {
  // A size no movie frame may have (the movie's header is outside input) gets
  // no surface either.
  if (window == nullptr || width == 0 || height == 0 || directDraw_ == nullptr ||
      plat::VideoFrameBytes(width, height, kSurfaceBits) == 0) {
    return MEDIA_FAILED;
  }
  // Our blit always stretches, so video memory comes first.
  offscreen_ = directDraw_->CreateOffscreen(width, height, plat::SurfaceMemory::Video);
  if (offscreen_ == nullptr) {
    // System memory is tried only when no video-memory surface could be made.
    offscreen_ = directDraw_->CreateOffscreen(width, height, plat::SurfaceMemory::System);
  }
  if (offscreen_ == nullptr) {
    return MEDIA_FAILED;
  }
  width_ = width;
  height_ = height;
  window_ = window;
  plat::LockedPixels lock;
  // This lock exists only to learn whether the surface is 5-6-5. The lock struct is local, so
  // is565 can still be read after the Unlock below.
  if (!offscreen_->Lock(lock)) {
    offscreen_.reset();
    return MEDIA_FAILED;
  }
  offscreen_->Unlock();
  const VideoRendererFormat format =
      VideoRenderer_FormatFor(offscreen_->BitDepth(), lock.is565 ? kGreenMask565 : kGreenMask555);
  if (format.result != MEDIA_OK) {
    // A refused format drops the new surface, so DrawFrame fails its offscreen_ check from then
    // on.
    offscreen_.reset();
    return format.result;
  }
  if (format.code != 0) {
    code_ = format.code;
    bytesPerPixel_ = format.bytesPerPixel;
  }
  return MEDIA_OK;
}

bool StandardRgbVideoRenderer::CopyFrame(const ByteBuffer* frame) {
  // Width 320 at 2 bytes per pixel gives 640 bytes per row. At height 240 the frame must then hold
  // at least 153600 bytes.
  const std::size_t rowBytes =
      static_cast<std::size_t>(width_) * static_cast<std::size_t>(bytesPerPixel_);
  // A frame shorter than the surface's picture is not read past its end.
  if (ByteBuffer_Data(frame) == nullptr ||
      ByteBuffer_Size(frame) < rowBytes * static_cast<std::size_t>(height_)) {
    return false;
  }
  plat::LockedPixels lock;
  if (!offscreen_->Lock(lock)) {
    return false;
  }
  // The pitch may be larger than a row of the frame, so each row is copied separately at the
  // surface's pitch stride.
  if (lock.height < height_ || static_cast<std::size_t>(lock.pitchBytes) < rowBytes) {
    offscreen_->Unlock();
    return false;
  }
  auto* surface = reinterpret_cast<std::uint8_t*>(lock.pixels);
  const std::uint8_t* rows = ByteBuffer_Data(frame);
  // Frames are bottom-up, the surface top-down.
  for (int y = 0; y < height_; ++y) {
    // Surface row y takes frame row height_-1-y. For example, the frame's last row becomes the top
    // row of the surface.
    std::memcpy(surface + static_cast<std::size_t>(y) * static_cast<std::size_t>(lock.pitchBytes),
                rows + static_cast<std::size_t>(height_ - 1 - y) * rowBytes, rowBytes);
  }
  offscreen_->Unlock();
  return true;
}

int StandardRgbVideoRenderer::Blit(const plat::PixelRect& destination) {
  // The blit reports nothing: a lost surface is seen on either side beforehand.
  if (primary_->IsLost() || offscreen_->IsLost()) {
    // Both surfaces are restored and this frame is dropped; the next DrawFrame copies and blits
    // again.
    primary_->Restore();
    offscreen_->Restore();
    return MEDIA_FAILED;
  }
  // The full movie-sized source rectangle is stretched to whatever size the destination has.
  primary_->Blt(destination, *offscreen_, plat::PixelRect{0, 0, width_, height_}, false);
  return MEDIA_OK;
}

int StandardRgbVideoRenderer::DrawFrame(ByteBuffer* frame, const MovieRect& destination, int, int) {
  if (directDraw_ == nullptr || offscreen_ == nullptr || primary_ == nullptr || frame == nullptr ||
      !CopyFrame(frame) || window_ == nullptr) {
    return MEDIA_FAILED;
  }
  const plat::PixelRect client = directDraw_->WindowClientOnScreen();
  // The destination is in client coordinates and is shifted by the client area's screen origin.
  // With a client at (100,50), the destination (10,20,330,260) becomes (110,70,430,310).
  return Blit(plat::PixelRect{destination.left + client.left, destination.top + client.top,
                              destination.right + client.left, destination.bottom + client.top});
}

int StandardRgbVideoRenderer::DrawFrameFullScreen(ByteBuffer* frame, const MovieRect&, int, int) {
  if (directDraw_ == nullptr || offscreen_ == nullptr || primary_ == nullptr || frame == nullptr ||
      !CopyFrame(frame)) {
    return MEDIA_FAILED;
  }
  // The destination argument is ignored; the frame covers the whole primary.
  return Blit(plat::PixelRect{0, 0, primary_->Width(), primary_->Height()});
}

int StandardRgbVideoRenderer::Close() {
  // Width, height and format are kept; the next Open overwrites them.
  offscreen_.reset();
  return MEDIA_OK;
}
