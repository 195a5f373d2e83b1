/*
 * Owns one RGB renderer and forwards calls to it only after SelectFor has opened it for an
 * accepted pixel format; until then, and after Close, calls get fixed answers. The order is
 * therefore to open through one of the two free functions, then Attach and draw. Open and
 * OpenStandalone here reopen the selected renderer by closing it first.
 */
#include "movie/video_renderer_wrapper.h"

#include <utility>

VideoRendererWrapper::VideoRendererWrapper(plat::DisplayDevice* directDraw,
                                           plat::SurfaceRef primary)
    : rgb_(new StandardRgbVideoRenderer(directDraw, std::move(primary))) {}

VideoRendererWrapper::~VideoRendererWrapper() {
  delete rgb_;
}

const char* VideoRendererWrapper::GetName() {
  return selected_ != nullptr ? selected_->GetName() : "Video Renderer Wrapper";
}

int VideoRendererWrapper::Attach(MediaComponent* upstream) {
  // Attaching before a format has been opened fails, since nothing is selected yet.
  return selected_ != nullptr ? selected_->Attach(upstream) : MEDIA_FAILED;
}

int VideoRendererWrapper::Open(plat::WindowHandle window, int width, int height) {
  if (selected_ == nullptr) {
    return MEDIA_FAILED;
  }
  // Closing before opening lets the same renderer be opened again with a new window or size.
  selected_->Close();
  return selected_->Open(window, width, height);
}

int VideoRendererWrapper::OpenStandalone(plat::WindowHandle window, int width, int height) {
  if (selected_ == nullptr) {
    return MEDIA_FAILED;
  }
  selected_->Close();
  return selected_->OpenStandalone(window, width, height);
}

// With nothing selected every operation answers its fixed value.
int VideoRendererWrapper::GetPixelFormat() {
  return selected_ != nullptr ? selected_->GetPixelFormat() : 0;
}

int VideoRendererWrapper::Query() {
  return selected_ != nullptr ? selected_->Query() : 0;
}

int VideoRendererWrapper::DrawFrame(ByteBuffer* frame, const MovieRect& destination,
                                    int frameNumber, int rgb) {
  return selected_ != nullptr ? selected_->DrawFrame(frame, destination, frameNumber, rgb)
                              : MEDIA_FAILED;
}

int VideoRendererWrapper::DrawFrameFullScreen(ByteBuffer* frame, const MovieRect& destination,
                                              int frameNumber, int rgb) {
  return selected_ != nullptr ? selected_->DrawFrameFullScreen(frame, destination, frameNumber, rgb)
                              : MEDIA_FAILED;
}

int VideoRendererWrapper::Reset() {
  return selected_ != nullptr ? selected_->Reset() : MEDIA_FAILED;
}

int VideoRendererWrapper::Close() {
  // After this, drawing and reopening fail until a format is selected again.
  if (selected_ != nullptr) {
    selected_->Close();
    selected_ = nullptr;
  }
  return MEDIA_FAILED;
}

int VideoRendererWrapper::SelectFor(RendererOpen open, plat::WindowHandle window, int width,
                                    int height, int pixelFormat) {
  // Cleared first, so a refused format or a failed open leaves nothing selected, even when a
  // renderer was selected before.
  selected_ = nullptr;
  switch (pixelFormat) {
    case PIXFMT_RGB555:
    case PIXFMT_RGB565:
    case PIXFMT_RGB24:
    case PIXFMT_RGB32:
    case PIXFMT_YUV420:
    case PIXFMT_YUY2:
    case PIXFMT_UYVY:
      break;
    default:
      return MEDIA_FAILED;
  }
  // The ->* operator calls whichever member was passed in. For PIXFMT_RGB565 through OpenFormat
  // this is rgb_->Open(window, width, height), and only MEDIA_OK selects rgb_.
  if ((rgb_->*open)(window, width, height) != MEDIA_OK) {
    return MEDIA_FAILED;
  }
  selected_ = rgb_;
  return MEDIA_OK;
}

int VideoRendererWrapper_OpenFormat(VideoRendererWrapper* wrapper, plat::WindowHandle window,
                                    int width, int height, int pixelFormat) {
  return wrapper->SelectFor(&StandardRgbVideoRenderer::Open, window, width, height, pixelFormat);
}

// The same selection through OpenStandalone, so the format check and the clearing of the selection
// are identical.
int VideoRendererWrapper_OpenStandaloneFormat(VideoRendererWrapper* wrapper,
                                              plat::WindowHandle window, int width, int height,
                                              int pixelFormat) {
  return wrapper->SelectFor(&StandardRgbVideoRenderer::OpenStandalone, window, width, height,
                            pixelFormat);
}
