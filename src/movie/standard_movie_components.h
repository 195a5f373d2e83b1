#pragma once
// The movie player's own components: one of each kind, created in the order
// input, demuxer, video decoder, video buffer, renderer, audio decoder, sound
// renderer, and deleted in the reverse order.
#include "movie/audio_decoder_wrapper.h"
#include "movie/audio_renderer.h"
#include "movie/avi_wrapper.h"
#include "movie/input_wrapper.h"
#include "movie/movie_components.h"
#include "movie/video_buffer.h"
#include "movie/video_decoder_wrapper.h"
#include "movie/video_renderer_wrapper.h"
#include "platform/display_device.h"

class StandardMovieComponents final : public MovieComponents {
 public:
  // The renderer draws onto `primary` of the display's device.
  StandardMovieComponents(plat::DisplayDevice* directDraw, const plat::SurfaceRef& primary);
  ~StandardMovieComponents() override;

  int OpenVideoFormat(plat::WindowHandle window, int width, int height, int pixelFormat) override;
  bool AudioHoldsDevice() override;
  bool AudioPaused() override;

 private:
  InputWrapper* inputWrapper_;
  AviWrapper* aviWrapper_;
  VideoDecoderWrapper* videoDecoderWrapper_;
  DefaultVideoBuffer* defaultVideoBuffer_;
  VideoRendererWrapper* videoRendererWrapper_;
  AudioDecoderWrapper* audioDecoderWrapper_;
  DirectSoundAudioRenderer* soundRenderer_;
};
