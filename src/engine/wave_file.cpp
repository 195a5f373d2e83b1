#include "engine/wave_file.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/byte_reader.h"
#include "platform/file.h"

namespace {

constexpr std::size_t kFormatBytesRead = 18;

struct Chunk {
  std::size_t dataOffset = 0;
  std::uint32_t declaredSize = 0;
};

// Walks the chunks from the reader's position to the end of the file and stops
// at the first one named `id`, with the reader at its data.
std::optional<Chunk> FindChunk(ByteReader& reader, const char (&id)[5]) {
  for (;;) {
    char name[4];
    std::uint32_t size = 0;
    if (!reader.ReadBytes(name, sizeof name) || !reader.ReadU32(size)) {
      return std::nullopt;
    }
    if (std::memcmp(name, id, sizeof name) == 0) {
      return Chunk{reader.Position(), size};
    }
    const std::size_t padded = static_cast<std::size_t>(size) + (size & 1u);
    if (!reader.Skip(padded)) {
      return std::nullopt;
    }
  }
}

bool ParseFormat(ByteReader& reader, const Chunk& chunk, WaveFormat& format) {
  std::uint8_t raw[kFormatBytesRead] = {};
  const std::size_t wanted = std::min<std::size_t>(kFormatBytesRead, chunk.declaredSize);
  if (!reader.ReadBytes(raw, wanted)) {
    return false;
  }
  ByteReader fields({raw, sizeof raw});
  return fields.ReadU16(format.formatTag) && fields.ReadU16(format.channels) &&
         fields.ReadU32(format.samplesPerSecond) && fields.ReadU32(format.averageBytesPerSecond) &&
         fields.ReadU16(format.blockAlign) && fields.ReadU16(format.bitsPerSample) &&
         fields.ReadU16(format.extraSize);
}

constexpr std::size_t kRiffHeaderBytes = 12;
constexpr std::size_t kChunkHeaderBytes = 8;

// Walks the chunks as the reader does ("fmt ", then "data" after it) as far
// as the bytes read so far reach, and names how far the file goes: to the
// end of the "data" chunk. It picks up where it stopped.
class WaveWalk {
 public:
  std::uint64_t operator()(std::span<const std::uint8_t> start) {
    if (start.size() < kRiffHeaderBytes || std::memcmp(start.data(), "RIFF", 4) != 0 ||
        std::memcmp(start.data() + 8, "WAVE", 4) != 0) {
      return kRiffHeaderBytes;
    }
    for (;;) {
      if (at_ + kChunkHeaderBytes > start.size()) {
        return at_ + kChunkHeaderBytes;
      }
      ByteReader reader(start.subspan(static_cast<std::size_t>(at_)));
      char name[4];
      std::uint32_t size = 0;
      reader.ReadBytes(name, sizeof name);
      reader.ReadU32(size);
      const std::uint64_t dataAt = at_ + kChunkHeaderBytes;
      if (haveFormat_ && std::memcmp(name, "data", 4) == 0) {
        return dataAt + size;
      }
      haveFormat_ = haveFormat_ || std::memcmp(name, "fmt ", 4) == 0;
      at_ = dataAt + size + (size & 1u);
    }
  }

 private:
  std::uint64_t at_ = kRiffHeaderBytes;
  bool haveFormat_ = false;
};

}  // namespace

bool WaveFile_Parse(WaveFile& wave, std::vector<std::uint8_t> bytes) {
  wave = WaveFile{};
  wave.bytes = std::move(bytes);
  ByteReader reader(wave.bytes);
  char riff[4];
  char form[4];
  std::uint32_t riffSize = 0;
  if (!reader.ReadBytes(riff, 4) || !reader.ReadU32(riffSize) || !reader.ReadBytes(form, 4) ||
      std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(form, "WAVE", 4) != 0) {
    return false;
  }
  const std::optional<Chunk> formatChunk = FindChunk(reader, "fmt ");
  if (!formatChunk || !ParseFormat(reader, *formatChunk, wave.format)) {
    return false;
  }
  // Out of "fmt " past its pad byte; "data" is looked for only after it.
  const std::size_t formatEnd =
      formatChunk->dataOffset + formatChunk->declaredSize + (formatChunk->declaredSize & 1u);
  if (!reader.Seek(formatEnd)) {
    return false;
  }
  const std::optional<Chunk> dataChunk = FindChunk(reader, "data");
  if (!dataChunk) {
    return false;
  }
  wave.dataOffset = dataChunk->dataOffset;
  wave.dataSize =
      std::min<std::size_t>(dataChunk->declaredSize, wave.bytes.size() - wave.dataOffset);
  return true;
}

bool WaveFile_Load(WaveFile& wave, std::string_view path) {
  std::vector<std::uint8_t> bytes;
  if (!plat::ReadNamedFile(path, WaveWalk(), bytes)) {
    wave = WaveFile{};
    return false;
  }
  return WaveFile_Parse(wave, std::move(bytes));
}

std::span<const std::uint8_t> WaveFile_Data(const WaveFile& wave) {
  return std::span<const std::uint8_t>(wave.bytes).subspan(wave.dataOffset, wave.dataSize);
}
