#pragma once
// Wave files: a RIFF file of form "WAVE" with a "fmt " chunk, then a "data"
// chunk. Chunks are walked with their pad bytes (odd sizes are followed by one);
// chunks of other kinds before either are skipped. The file's end bounds the
// walk, whatever the RIFF header claims.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The first 18 bytes of the "fmt " chunk; a shorter chunk leaves the rest 0.
struct WaveFormat {
  std::uint16_t formatTag = 0;
  std::uint16_t channels = 0;
  std::uint32_t samplesPerSecond = 0;
  std::uint32_t averageBytesPerSecond = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bitsPerSample = 0;
  std::uint16_t extraSize = 0;
};

struct WaveFile {
  std::vector<std::uint8_t> bytes;  // the whole file
  WaveFormat format;
  std::size_t dataOffset = 0;
  std::size_t dataSize = 0;  // held to the bytes the file really has
};

// False when the bytes are not a RIFF "WAVE" file, or "fmt " or a later "data"
// chunk is missing, or the "fmt " chunk is cut short by the end of the file.
bool WaveFile_Parse(WaveFile& wave, std::vector<std::uint8_t> bytes);
// Reads the file by its Windows-style name, then parses it.
bool WaveFile_Load(WaveFile& wave, std::string_view path);
std::span<const std::uint8_t> WaveFile_Data(const WaveFile& wave);
