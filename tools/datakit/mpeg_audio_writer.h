#pragma once
// MPEG audio for movie fixtures: 16-bit PCM (e.g. from synth.h) encoded by
// libavcodec (Layer 3 by its libmp3lame encoder, Layer 2 by mp2) into frames,
// then into "NNwb" AVI chunks with an "auds" stream whose format is the 30-byte
// Layer-3 one (tag 0x55 and its 12 extra bytes) or the 18-byte tag 0x50 one.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "datakit/avi_writer.h"

namespace datakit {

enum class MpegAudioLayer { Layer2, Layer3 };

struct MpegAudioTrack {
  MpegAudioLayer layer = MpegAudioLayer::Layer3;
  int rate = 0;
  int channels = 0;
  int bitRate = 0;
  int frameSamples = 0;    // samples a channel in each frame
  int initialPadding = 0;  // samples the encoder put before the first input sample
  std::vector<std::vector<std::uint8_t>> frames;
  std::string error;  // empty when the track was encoded
};

// `pcm` is interleaved, `channels` 1 or 2. A missing encoder gives no frames
// and an error naming it.
MpegAudioTrack EncodeMpegAudio(std::span<const std::int16_t> pcm, int rate, int channels,
                               int bitRate, MpegAudioLayer layer);

// The track as an MPEG audio file: its frames one after another.
std::vector<std::uint8_t> MpegAudioFile(const MpegAudioTrack& track);

// The stream's header and format. `layer3ExtraBytes` false writes a Layer-3
// format with extra size 0 (the 18 bytes alone).
AviStream MpegAudioAviStream(const MpegAudioTrack& track, bool layer3ExtraBytes = true);
// The track's frames in chunks of `framesPerChunk` frames for stream `stream`.
std::vector<AviChunk> MpegAudioChunks(const MpegAudioTrack& track, int stream,
                                      std::size_t framesPerChunk);

}  // namespace datakit
