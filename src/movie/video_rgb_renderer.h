#pragma once
// StandardRgbVideoRenderer ("Standard RGB Video Renderer"): copies each
// bottom-up frame, rows reversed, into an off-screen surface of the movie's
// size and stretches that onto the display's primary surface at the
// destination rectangle, moved to where the window's client area lies.
//
// The display's own device and primary are given to the constructor; the
// renderer makes only its off-screen surface. Our surfaces are always 16-bit,
// so the pixel format is RGB565 or RGB555.
#include <cstdint>

#include "movie/media_interfaces.h"
#include "platform/display_device.h"

struct MovieRect;

// The renderer's pixel format for a surface of `bitCount` bits whose green
// mask is `greenMask`.
struct VideoRendererFormat {
  int result = MEDIA_FAILED;  // what Open answers
  int code = 0;               // the VideoPixelFormat; 0 when none is set
  int bytesPerPixel = 0;
};
// 8 bits: refused. 16: RGB565 with a green bit at 0x400 or above, else
// RGB555. 24: RGB24. 32: RGB32. Any other count opens with no code set.
VideoRendererFormat VideoRenderer_FormatFor(int bitCount, std::uint32_t greenMask);

class StandardRgbVideoRenderer final : public VideoRenderer {
 public:
  StandardRgbVideoRenderer(plat::DisplayDevice* directDraw, plat::SurfaceRef primary);
  ~StandardRgbVideoRenderer();

  MediaComponentType GetType() override { return COMPONENT_VIDEO_RENDERER; }
  const char* GetName() override { return "Standard RGB Video Renderer"; }
  // Only a caption source is taken; nothing in the program provides one.
  int Attach(MediaComponent* upstream) override;
  int Detach() override;
  std::uint32_t GetFlags() override { return 0; }
  int Control(int, int) override { return MEDIA_FAILED; }

  // Makes the off-screen surface (video memory, else system memory) of the
  // movie's size and reads its pixel format.
  int Open(plat::WindowHandle window, int width, int height) override;
  // Would make a display of the renderer's own; the player never asks, and
  // here there is no second display: refused.
  int OpenStandalone(plat::WindowHandle, int, int) override { return MEDIA_FAILED; }
  int GetPixelFormat() override { return code_; }
  int Query() override { return 0; }
  // MEDIA_OK once the frame was blitted. A lost surface restores both and
  // answers MEDIA_FAILED: that frame is not shown.
  int DrawFrame(ByteBuffer* frame, const MovieRect& destination, int frameNumber, int rgb) override;
  // Copies the frame as DrawFrame does and stretches it over the whole primary.
  int DrawFrameFullScreen(ByteBuffer* frame, const MovieRect& destination, int frameNumber,
                          int rgb) override;
  int Reset() override { return MEDIA_OK; }
  // Releases the off-screen surface.
  int Close() override;

 private:
  // Copies the frame into the off-screen surface, rows reversed.
  bool CopyFrame(const ByteBuffer* frame);
  // Blits the whole off-screen surface onto `destination` of the primary.
  int Blit(const plat::PixelRect& destination);

  MediaComponent* captionSource_ = nullptr;
  plat::DisplayDevice* directDraw_;
  plat::SurfaceRef primary_;
  plat::SurfaceRef offscreen_;
  int width_ = 0;
  int height_ = 0;
  int bytesPerPixel_ = 0;
  int code_ = 0;
  plat::WindowHandle window_ = nullptr;
};
