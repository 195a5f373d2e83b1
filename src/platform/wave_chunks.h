#pragma once
// Where the chunks of a RIFF "WAVE" file lie: the first "fmt " chunk and the
// first "data" chunk after it, found by reading the chunk headers only. Other
// chunks (before either, or between them) are stepped over with their pad
// bytes. The file's end bounds the walk, whatever the RIFF header claims, and
// so do eight zero bytes where a chunk header belongs: a file copied in part
// or made at its full size before it was written runs on in zeros, which hold
// no chunk.
#include <cstdint>

#include "platform/byte_source.h"

namespace plat {

struct WaveChunks {
  std::uint64_t formatAt = 0;  // the "fmt " chunk's data
  std::uint32_t formatSize = 0;
  std::uint64_t dataAt = 0;    // the "data" chunk's samples
  std::uint64_t dataSize = 0;  // as stated, held to what the file has
};

// False when the source is no RIFF "WAVE", or has no "fmt " with a "data"
// after it, or a chunk before "data" runs past the end.
bool FindWaveChunks(ByteSource& source, WaveChunks& out);

}  // namespace plat
