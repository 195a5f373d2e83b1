#pragma once
// VideoRendererWrapper ("Video Renderer Wrapper"): the movie's video renderer.
// It selects its RGB renderer in VideoRendererWrapper_OpenFormat, once the
// decoder's preferred format is known, and forwards everything to it.
#include <cstdint>

#include "movie/media_interfaces.h"
#include "movie/video_rgb_renderer.h"
#include "platform/display_device.h"

class VideoRendererWrapper final : public VideoRenderer {
 public:
  // The display's own device and primary surface, handed to the renderer.
  VideoRendererWrapper(plat::DisplayDevice* directDraw, plat::SurfaceRef primary);
  ~VideoRendererWrapper();

  MediaComponentType GetType() override { return COMPONENT_VIDEO_RENDERER; }
  const char* GetName() override;
  // Forwards to the selected renderer; MEDIA_FAILED with none.
  int Attach(MediaComponent* upstream) override;
  int Detach() override { return MEDIA_OK; }
  std::uint32_t GetFlags() override { return 0; }
  int Control(int, int) override { return MEDIA_FAILED; }

  // Close, then the open, on the selected renderer.
  int Open(plat::WindowHandle window, int width, int height) override;
  int OpenStandalone(plat::WindowHandle window, int width, int height) override;
  int GetPixelFormat() override;
  int Query() override;
  int DrawFrame(ByteBuffer* frame, const MovieRect& destination, int frameNumber, int rgb) override;
  int DrawFrameFullScreen(ByteBuffer* frame, const MovieRect& destination, int frameNumber,
                          int rgb) override;
  int Reset() override;
  // Closes the selected renderer and clears the selection; answers 1.
  int Close() override;

 private:
  friend int VideoRendererWrapper_OpenFormat(VideoRendererWrapper* wrapper,
                                             plat::WindowHandle window, int width, int height,
                                             int pixelFormat);
  friend int VideoRendererWrapper_OpenStandaloneFormat(VideoRendererWrapper* wrapper,
                                                       plat::WindowHandle window, int width,
                                                       int height, int pixelFormat);
  using RendererOpen = int (StandardRgbVideoRenderer::*)(plat::WindowHandle, int, int);
  // Clears the selection; for a format the RGB renderer serves, opens it and
  // selects it when that answers MEDIA_OK.
  int SelectFor(RendererOpen open, plat::WindowHandle window, int width, int height,
                int pixelFormat);

  StandardRgbVideoRenderer* rgb_;
  VideoRenderer* selected_ = nullptr;
};

// Codes 2-5 and 7-9 open the RGB renderer (width x height in the window) and
// select it: MEDIA_OK. Code 6 and every other, or a renderer that does not
// open: MEDIA_FAILED with nothing selected.
int VideoRendererWrapper_OpenFormat(VideoRendererWrapper* wrapper, plat::WindowHandle window,
                                    int width, int height, int pixelFormat);
// The same through the renderer's OpenStandalone, which this system refuses.
int VideoRendererWrapper_OpenStandaloneFormat(VideoRendererWrapper* wrapper,
                                              plat::WindowHandle window, int width, int height,
                                              int pixelFormat);
