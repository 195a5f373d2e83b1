/*
 * Reads wave headers and samples from any ByteSource. ReadHeader locates the chunks, parses the
 * format and records where the samples lie; ReadSamples then copies them. Parse keeps the whole
 * file in memory and points dataOffset at the samples within it. Load keeps only the samples,
 * leaving dataOffset 0, so WaveFile_Data finds them the same way in both cases.
 */
#include "engine/wave_file.h"

#include <algorithm>
#include <utility>

#include "engine/byte_reader.h"
#include "platform/allocation.h"
#include "platform/wave_chunks.h"

namespace {

// Seven fields: 2 + 2 + 4 + 4 + 2 + 2 + 2 bytes.
constexpr std::size_t kFormatBytesRead = 18;

bool ParseFormat(std::span<const std::uint8_t> raw, WaveFormat& format) {
  ByteReader fields(raw);
  return fields.ReadU16(format.formatTag) && fields.ReadU16(format.channels) &&
         fields.ReadU32(format.samplesPerSecond) && fields.ReadU32(format.averageBytesPerSecond) &&
         fields.ReadU16(format.blockAlign) && fields.ReadU16(format.bitsPerSample) &&
         fields.ReadU16(format.extraSize);
}

}  // namespace

bool WaveFile_ReadHeader(plat::ByteSource& source, WaveHeader& header) {
  header = WaveHeader{};
  plat::WaveChunks chunks;
  if (!plat::FindWaveChunks(source, chunks)) {
    return false;
  }
  std::uint8_t raw[kFormatBytesRead] = {};
  // A 16-byte fmt chunk reads 16 bytes and leaves extraSize at the buffer's zero; a longer chunk
  // still reads only 18.
  const std::size_t wanted = std::min<std::size_t>(kFormatBytesRead, chunks.formatSize);
  if (!source.ReadAt(chunks.formatAt, raw, wanted) || !ParseFormat(raw, header.format)) {
    return false;
  }
  header.dataAt = chunks.dataAt;
  header.dataSize = static_cast<std::size_t>(chunks.dataSize);
  return true;
}

bool WaveFile_ReadSamples(plat::ByteSource& source, const WaveHeader& header,
                          std::span<std::uint8_t> out) {
  // Reading fewer bytes than dataSize is allowed; asking for more fails before anything is read.
  return out.size() <= header.dataSize && source.ReadAt(header.dataAt, out.data(), out.size());
}

bool WaveFile_Parse(WaveFile& wave, std::vector<std::uint8_t> bytes) {
  // On a header failure the bytes stay in wave but dataSize is 0, so WaveFile_Data gives an empty
  // span.
  wave = WaveFile{};
  wave.bytes = std::move(bytes);
  plat::MemorySource source(wave.bytes);
  WaveHeader header;
  if (!WaveFile_ReadHeader(source, header)) {
    return false;
  }
  wave.format = header.format;
  wave.dataOffset = static_cast<std::size_t>(header.dataAt);
  wave.dataSize = header.dataSize;
  return true;
}

bool WaveFile_Load(WaveFile& wave, std::string_view path) {
  wave = WaveFile{};
  plat::FileSource source;
  WaveHeader header;
  if (!source.Open(path) || !WaveFile_ReadHeader(source, header) ||
      !plat::TryResize(wave.bytes, header.dataSize) ||
      !WaveFile_ReadSamples(source, header, wave.bytes)) {
    // Any failure leaves wave empty, with no partly read samples kept.
    wave = WaveFile{};
    return false;
  }
  wave.format = header.format;
  wave.dataSize = header.dataSize;
  return true;
}

std::span<const std::uint8_t> WaveFile_Data(const WaveFile& wave) {
  return std::span<const std::uint8_t>(wave.bytes).subspan(wave.dataOffset, wave.dataSize);
}
