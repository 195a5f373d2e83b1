/*
 * Walks a RIFF WAVE file's chunk headers through ByteSource::ReadAt, recording where the body of
 * the first "fmt " chunk lies and then the body of the first "data" chunk after it. Chunk bodies
 * are never read, only stepped over by their stated size plus a pad byte for odd sizes.
 */
#include "platform/wave_chunks.h"

#include <algorithm>
#include <cstring>

namespace plat {

namespace {

constexpr std::size_t kWaveRiffHeaderBytes = 12;
constexpr std::size_t kWaveChunkHeaderBytes = 8;

std::uint32_t WaveLE32(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
         std::uint32_t{bytes[3]} << 24;
}

}  // namespace

bool FindWaveChunks(ByteSource& source, WaveChunks& out) {
  // Reset first, so a failed search leaves no stale offsets.
  out = WaveChunks{};
  std::uint8_t riff[kWaveRiffHeaderBytes];
  if (!source.ReadAt(0, riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
      std::memcmp(riff + 8, "WAVE", 4) != 0) {
    return false;
  }
  bool haveFormat = false;
  std::uint64_t at = kWaveRiffHeaderBytes;
  for (;;) {
    std::uint8_t header[kWaveChunkHeaderBytes];
    if (!source.ReadAt(at, header, sizeof header) ||
        std::all_of(header, header + sizeof header, [](std::uint8_t b) { return b == 0; })) {
      return false;
    }
    const std::uint32_t size = WaveLE32(header + 4);
    const std::uint64_t dataAt = at + kWaveChunkHeaderBytes;
    // A "data" chunk before any "fmt " is stepped over like any other chunk.
    if (haveFormat && std::memcmp(header, "data", 4) == 0) {
      out.dataAt = dataAt;
      // A data chunk claiming 1000 bytes whose body starts at 44 in a 544-byte file gets 500.
      out.dataSize = std::min<std::uint64_t>(size, source.Size() - dataAt);
      return true;
    }
    if (!haveFormat && std::memcmp(header, "fmt ", 4) == 0) {
      haveFormat = true;
      out.formatAt = dataAt;
      out.formatSize = size;
    }
    // An odd size is followed by one pad byte: a 3-byte chunk whose header is at 36 puts the next
    // header at 36 + 8 + 3 + 1 = 48.
    at = dataAt + size + (size & 1u);
    // Landing exactly on the end passes this check; a chunk that ends past it fails the search.
    if (at > source.Size()) {
      return false;
    }
  }
}

}  // namespace plat
