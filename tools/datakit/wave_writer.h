#pragma once
// Writes RIFF wave files: plain PCM ones for the game's sounds and music, and
// hand-made chunk layouts for the wave reader's tests (extra chunks, odd sizes,
// other format tags). Every chunk is followed by a pad byte when its size is odd.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace datakit {

struct RiffChunk {
  std::string id;  // four characters
  std::vector<std::uint8_t> bytes;
};

struct WaveSpec {
  std::uint16_t formatTag = 1;  // PCM
  std::uint16_t channels = 1;
  std::uint32_t samplesPerSecond = 22050;
  std::uint16_t bitsPerSample = 16;
};

// The "fmt " chunk: 16 bytes, or 18 with an extra-size field of 0.
RiffChunk WaveFormatChunk(const WaveSpec& spec, bool withExtraSize = false);
RiffChunk WaveDataChunk(std::vector<std::uint8_t> bytes);
// "RIFF", size, "WAVE", then the chunks in order.
std::vector<std::uint8_t> BuildRiffWave(std::span<const RiffChunk> chunks);
// "fmt " then "data".
std::vector<std::uint8_t> BuildPcmWave(const WaveSpec& spec, std::vector<std::uint8_t> data);

// Samples as little-endian 16-bit bytes, or as unsigned 8-bit bytes (rounded).
std::vector<std::uint8_t> Pcm16Bytes(std::span<const std::int16_t> samples);
std::vector<std::uint8_t> Pcm8Bytes(std::span<const std::int16_t> samples);

// Writes bytes to a host path; false when the file cannot be written.
bool WriteBytesFile(const std::string& hostPath, std::span<const std::uint8_t> bytes);

}  // namespace datakit
