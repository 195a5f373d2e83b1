#pragma once
// Reading one sample of 8-bit or 16-bit PCM as signed 16 bits, shared by the
// conversions of static buffers and of the movie's stream sound.
#include <cstdint>

#include "platform/audio_device.h"

namespace plat {

// Sample `channel` of the frame at `frame` (8-bit PCM is unsigned around 128).
inline std::int32_t PcmSampleAt(const PcmFormat& format, const std::uint8_t* frame, int channel) {
  if (format.bitsPerSample == 8) {
    return (static_cast<std::int32_t>(frame[channel]) - 128) * 256;
  }
  const std::uint8_t* at = frame + channel * 2;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(at[0] | (at[1] << 8)));
}

// Whether the mixer can play the format: PCM, 1 or 2 channels of 8 or 16 bits,
// a block align that matches, 100..200000 Hz.
bool IsPlayablePcm(const PcmFormat& format);

}  // namespace plat
