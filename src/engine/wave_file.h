#pragma once
// Wave files: a RIFF file of form "WAVE" with a "fmt " chunk, then a "data"
// chunk (found as plat::FindWaveChunks walks them). Only the format and the
// samples are read; every other chunk is stepped over unread.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/byte_source.h"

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

// What a wave file's header names, before any sample is read.
struct WaveHeader {
  WaveFormat format;
  std::uint64_t dataAt = 0;
  std::size_t dataSize = 0;  // held to the bytes the file really has
};

struct WaveFile {
  std::vector<std::uint8_t> bytes;  // what was read: the samples begin at dataOffset
  WaveFormat format;
  std::size_t dataOffset = 0;
  std::size_t dataSize = 0;  // held to the bytes the file really has
};

// False when the source is not a RIFF "WAVE" file, or "fmt " or a later
// "data" chunk is missing, or a chunk before "data" runs past its end.
bool WaveFile_ReadHeader(plat::ByteSource& source, WaveHeader& header);
// The header's samples, exactly `out.size()` (at most dataSize) of them.
bool WaveFile_ReadSamples(plat::ByteSource& source, const WaveHeader& header,
                          std::span<std::uint8_t> out);

// The same checks over a whole file in memory.
bool WaveFile_Parse(WaveFile& wave, std::vector<std::uint8_t> bytes);
// Reads the format and the samples of the file by its Windows-style name.
bool WaveFile_Load(WaveFile& wave, std::string_view path);
std::span<const std::uint8_t> WaveFile_Data(const WaveFile& wave);
