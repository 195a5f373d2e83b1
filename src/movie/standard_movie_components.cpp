/*
 * Builds the player's fixed chain of seven components, each owned through its own typed pointer
 * and also published through the base class's generic slots. The player sees only the interfaces,
 * while this class keeps the concrete types for deletion and for the video format and audio device
 * queries it sends straight to the concrete renderers.
 */
#include "movie/standard_movie_components.h"

StandardMovieComponents::StandardMovieComponents(plat::DisplayDevice* directDraw,
                                                 const plat::SurfaceRef& primary)
    : inputWrapper_(new InputWrapper),
      aviWrapper_(new AviWrapper),
      videoDecoderWrapper_(new VideoDecoderWrapper),
      defaultVideoBuffer_(new DefaultVideoBuffer),
      videoRendererWrapper_(new VideoRendererWrapper(directDraw, primary)),
      audioDecoderWrapper_(new AudioDecoderWrapper),
      soundRenderer_(new DirectSoundAudioRenderer) {
  input = inputWrapper_;
  demuxer = aviWrapper_;
  videoDecoder = videoDecoderWrapper_;
  videoBuffer = defaultVideoBuffer_;
  videoRenderer = videoRendererWrapper_;
  audioDecoder = audioDecoderWrapper_;
  audioRenderer = soundRenderer_;
}

// Deletes in the reverse of construction order, sound renderer first and input last.
StandardMovieComponents::~StandardMovieComponents() {
  delete soundRenderer_;
  delete audioDecoderWrapper_;
  delete videoRendererWrapper_;
  delete defaultVideoBuffer_;
  delete videoDecoderWrapper_;
  delete aviWrapper_;
  delete inputWrapper_;
}

int StandardMovieComponents::OpenVideoFormat(plat::WindowHandle window, int width, int height,
                                             int pixelFormat) {
  return VideoRendererWrapper_OpenFormat(videoRendererWrapper_, window, width, height, pixelFormat);
}

bool StandardMovieComponents::AudioHoldsDevice() {
  return soundRenderer_->HoldsDevice();
}

bool StandardMovieComponents::AudioPaused() {
  return soundRenderer_->IsPaused();
}
