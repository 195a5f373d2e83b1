#pragma once
// The seven components a movie player drives, reached through their
// interfaces, together with the three operations of the concrete renderer
// wrapper and sound renderer that no interface slot carries. The player's own
// set (standard_movie_components.h) owns the real components; tests give the
// player a set of their own to watch what it asks of each.
#include "movie/media_interfaces.h"
#include "platform/window.h"

class MovieComponents {
 public:
  virtual ~MovieComponents() = default;

  // The renderer wrapper's own open: selects a renderer for the pixel format
  // and opens it for the window at the movie's size; MEDIA_OK or MEDIA_FAILED.
  virtual int OpenVideoFormat(plat::WindowHandle window, int width, int height,
                              int pixelFormat) = 0;
  // The sound renderer holds a sound device: only then does the picture follow
  // the sound clock.
  virtual bool AudioHoldsDevice() = 0;
  // The sound renderer's own pause flag (which TogglePause flips).
  virtual bool AudioPaused() = 0;

  // Set by the owner, in the order the player creates them. Only the audio
  // decoder may be missing (null): the movie then plays without sound.
  MediaInput* input = nullptr;
  MediaDemuxer* demuxer = nullptr;
  VideoDecoder* videoDecoder = nullptr;
  VideoBuffer* videoBuffer = nullptr;
  VideoRenderer* videoRenderer = nullptr;
  AudioDecoder* audioDecoder = nullptr;
  AudioRenderer* audioRenderer = nullptr;

 protected:
  MovieComponents() = default;
  MovieComponents(const MovieComponents&) = delete;
  MovieComponents& operator=(const MovieComponents&) = delete;
};
