#pragma once
// MPEG audio movies for the sound tests: a short video stream (the demuxer
// wants one) and a track of silence with clicks at known samples, encoded by
// the data kit's MPEG audio writer.
#include <cstdint>
#include <vector>

#include "datakit/mpeg_audio_writer.h"

namespace movie_test {

struct ClickTrack {
  int rate = 44100;
  int channels = 2;
  int bitRate = 128000;
  datakit::MpegAudioLayer layer = datakit::MpegAudioLayer::Layer3;
  std::vector<int> clicks = {30000, 90000, 150000};  // sample numbers
  int samples = 300000;
};

datakit::MpegAudioTrack EncodeClickTrack(const ClickTrack& shape);
// The movie's bytes: audio as stream 1 in chunks of four frames.
std::vector<std::uint8_t> ClickMovie(const datakit::MpegAudioTrack& track,
                                     bool layer3ExtraBytes = true);
// The sample (of channel 0) with the largest magnitude within `window` of `near`.
int LoudestSampleNear(const std::vector<std::int16_t>& pcm, int channels, int near, int window);

}  // namespace movie_test
