/*
 * Builds the MPEG audio movies the sound tests play. EncodeClickTrack turns the shape into a
 * silent mono track with 0.9 spikes at the click samples, copies each sample to every channel and
 * encodes it. ClickMovie adds that track as a stream of the fixture movie's recipe and builds the
 * file. LoudestSampleNear then finds where a click landed in the interleaved output.
 */
#include "audio_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "datakit/synth.h"
#include "movie_fixture.h"

namespace movie_test {

datakit::MpegAudioTrack EncodeClickTrack(const ClickTrack& shape) {
  datakit::Track mono;
  mono.rate = shape.rate;
  mono.samples.assign(static_cast<std::size_t>(shape.samples), 0.0f);
  for (const int click : shape.clicks) {
    mono.samples[static_cast<std::size_t>(click)] = 0.9f;
  }
  const std::vector<std::int16_t> samples = datakit::ToPcm16(mono);
  std::vector<std::int16_t> pcm;
  for (const std::int16_t sample : samples) {
    // Interleaves by repeating each mono sample once per channel, so every channel of a frame
    // carries the same value.
    pcm.insert(pcm.end(), static_cast<std::size_t>(shape.channels), sample);
  }
  datakit::MpegAudioTrack track =
      datakit::EncodeMpegAudio(pcm, shape.rate, shape.channels, shape.bitRate, shape.layer);
  // An encoder error is reported as a test failure, but the track is still returned.
  EXPECT_EQ(track.error, "");
  return track;
}

std::vector<std::uint8_t> ClickMovie(const datakit::MpegAudioTrack& track, bool layer3ExtraBytes) {
  MovieShape shape;
  shape.audioChunkSizes = {};
  datakit::AviRecipe recipe = MovieSpec(shape);
  recipe.streams.push_back(datakit::MpegAudioAviStream(track, layer3ExtraBytes));
  // The track goes in as stream 1, four MPEG frames to a chunk.
  for (datakit::AviChunk& chunk : datakit::MpegAudioChunks(track, 1, 4)) {
    recipe.chunks.push_back(std::move(chunk));
  }
  return datakit::BuildAvi(recipe).bytes;
}

int LoudestSampleNear(const std::vector<std::int16_t>& pcm, int channels, int near, int window) {
  int loudest = -1;
  int magnitude = -1;
  const int frames = static_cast<int>(pcm.size()) / channels;
  // The window is clamped to [0, frames); if nothing is left to scan, the result stays -1.
  for (int i = std::max(0, near - window); i < std::min(frames, near + window); ++i) {
    // Index i * channels is channel 0 of frame i.
    const int value = std::abs(pcm[static_cast<std::size_t>(i * channels)]);
    if (value > magnitude) {
      magnitude = value;
      loudest = i;
    }
  }
  return loudest;
}

}  // namespace movie_test
