/*
 * Assembles RIFF wave images in memory and saves them to disk. WaveFormatChunk and WaveDataChunk
 * make the chunks, and BuildRiffWave places them after the "RIFF"/"WAVE" header and patches the
 * size. BuildPcmWave joins the format and data chunks in that order, while Pcm16Bytes and
 * Pcm8Bytes turn 16-bit samples into data bytes.
 */
#include "wave_writer.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "byte_writer.h"

namespace datakit {

RiffChunk WaveFormatChunk(const WaveSpec& spec, bool withExtraSize) {
  // Mono 16-bit audio gives a block align of 2, and at 22050 Hz the byte rate written below is
  // 44100.
  const auto blockAlign = static_cast<std::uint16_t>(spec.channels * spec.bitsPerSample / 8);
  ByteWriter writer;
  writer.U16(spec.formatTag);
  writer.U16(spec.channels);
  writer.U32(spec.samplesPerSecond);
  writer.U32(spec.samplesPerSecond * blockAlign);
  writer.U16(blockAlign);
  writer.U16(spec.bitsPerSample);
  if (withExtraSize) {
    writer.U16(0);
  }
  return {"fmt ", writer.Data()};
}

RiffChunk WaveDataChunk(std::vector<std::uint8_t> bytes) {
  return {"data", std::move(bytes)};
}

std::vector<std::uint8_t> BuildRiffWave(std::span<const RiffChunk> chunks) {
  ByteWriter writer;
  writer.Text("RIFF");
  // The zero here is patched at the end with the count of every byte after the first eight.
  writer.U32(0);
  writer.Text("WAVE");
  for (const RiffChunk& chunk : chunks) {
    writer.Text(chunk.id);
    writer.U32(static_cast<std::uint32_t>(chunk.bytes.size()));
    writer.Bytes(chunk.bytes.data(), chunk.bytes.size());
    // The chunk's stored size stays odd; the pad byte only aligns the chunk that follows.
    if (chunk.bytes.size() % 2 != 0) {
      writer.U8(0);
    }
  }
  writer.PatchU32(4, static_cast<std::uint32_t>(writer.Size() - 8));
  return writer.Data();
}

std::vector<std::uint8_t> BuildPcmWave(const WaveSpec& spec, std::vector<std::uint8_t> data) {
  const RiffChunk chunks[] = {WaveFormatChunk(spec), WaveDataChunk(std::move(data))};
  return BuildRiffWave(chunks);
}

std::vector<std::uint8_t> Pcm16Bytes(std::span<const std::int16_t> samples) {
  ByteWriter writer;
  for (const std::int16_t sample : samples) {
    writer.I16(sample);
  }
  return writer.Data();
}

std::vector<std::uint8_t> Pcm8Bytes(std::span<const std::int16_t> samples) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(samples.size());
  for (const std::int16_t sample : samples) {
    // Adding 32768 makes the sample unsigned, and the extra 128 rounds before the low byte is
    // dropped. Sample 0 gives 128, and 32767 gives 256, which the clamp turns into 255.
    bytes.push_back(static_cast<std::uint8_t>(std::clamp((sample + 32768 + 128) >> 8, 0, 255)));
  }
  return bytes;
}

bool WriteBytesFile(const std::string& hostPath, std::span<const std::uint8_t> bytes) {
  std::FILE* file = std::fopen(hostPath.c_str(), "wb");
  if (file == nullptr) {
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // The file is closed even after a short write, and a failure of either the write or the close
  // returns false.
  return std::fclose(file) == 0 && written;
}

}  // namespace datakit
