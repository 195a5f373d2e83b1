#pragma once
// ADPCM sound for movie fixtures: 16-bit PCM encoded by libavcodec's
// Microsoft (tag 2) or IMA (tag 0x11) ADPCM encoder into whole blocks, and the
// "auds" stream that carries them.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "datakit/avi_writer.h"

namespace datakit {

enum class AdpcmKind { Microsoft, Ima };

struct AdpcmTrack {
  AdpcmKind kind = AdpcmKind::Ima;
  int rate = 0;
  int channels = 0;
  int blockAlign = 0;
  int samplesPerBlock = 0;  // a channel
  std::vector<std::vector<std::uint8_t>> blocks;
  std::string error;  // empty when the track was encoded
};

// `pcm` is interleaved, `channels` 1 or 2; the last block is padded with silence.
AdpcmTrack EncodeAdpcm(std::span<const std::int16_t> pcm, int rate, int channels, AdpcmKind kind);
// The stream's header and its 18-byte format (the encoder's extra bytes are
// not kept: the stored format holds at most 12).
AviStream AdpcmAviStream(const AdpcmTrack& track);

}  // namespace datakit
