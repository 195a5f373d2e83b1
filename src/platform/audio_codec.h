#pragma once
// The system's sound converters, reached the way a compression manager is: a
// converter is opened from a stream's format to a PCM layout, tells how large
// a destination a source of some size needs, and converts whole blocks of the
// source at a time. libavcodec decodes and libswresample lays the samples out:
// PCM (tag 1, 8 to 32 bits), Microsoft ADPCM (tag 2) and IMA ADPCM (tag 0x11).
#include <cstdint>

namespace plat {

struct AudioStreamFormat {
  std::uint16_t formatTag = 0;
  std::uint16_t channels = 0;
  std::uint32_t samplesPerSecond = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bitsPerSample = 0;
};

// Interleaved PCM of 8 (unsigned) or 16 (signed) bits, 1 or 2 channels, at
// the stream's rate.
struct AudioPcmLayout {
  std::uint16_t channels = 0;
  std::uint16_t bitsPerSample = 0;
};

struct AudioCodec;

// Null when no converter takes the stream (or its format cannot be right).
AudioCodec* AudioCodec_Open(const AudioStreamFormat& source, const AudioPcmLayout& destination);
void AudioCodec_Close(AudioCodec* codec);
// What the converter calls itself.
const char* AudioCodec_Name(const AudioCodec* codec);
// The most destination bytes converting `sourceBytes` can give.
std::uint32_t AudioCodec_DestinationBytes(const AudioCodec* codec, std::uint32_t sourceBytes);
// Converts the whole blocks of the source into the destination: `sourceUsed`
// and `destinationUsed` are the bytes taken and given. A block that does not
// decode gives nothing and is passed over. False without a codec.
bool AudioCodec_Convert(AudioCodec* codec, const std::uint8_t* source, std::uint32_t sourceBytes,
                        std::uint8_t* destination, std::uint32_t destinationBytes,
                        std::uint32_t* sourceUsed, std::uint32_t* destinationUsed);

}  // namespace plat
