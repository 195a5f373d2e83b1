#pragma once
// The PCM format an audio decoder hands out for a stream: the stream's rate
// with 8 or 16 bits (anything else becomes 16) and 1 or 2 channels (anything
// else becomes 2), block align and bytes a second computed from those, PCM
// tag, no extra bytes.
#include "engine/wave_file.h"
#include "movie/media_formats.h"

inline constexpr std::uint16_t AUDIO_TAG_PCM = 1;
inline constexpr std::uint16_t AUDIO_TAG_MPEG = 0x50;         // MPEG Layers 1 and 2
inline constexpr std::uint16_t AUDIO_TAG_MPEG_LAYER3 = 0x55;  // MPEG Layer 3

WaveFormat AudioPcmOutputFormat(const AudioFormatBlock& stream);
