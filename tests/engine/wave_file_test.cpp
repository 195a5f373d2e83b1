/*
 * Tests the wave-file parser. WaveFile_Parse walks a RIFF WAVE image's chunks, fills the format
 * from the fmt chunk, and records where the data chunk's bytes lie and how many there are;
 * WaveFile_Data then returns those bytes. Images are built with datakit so that each case changes
 * one thing: extra chunks, pad bytes, fmt sizes, truncation or broken headers.
 */
#include "engine/wave_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "datakit/wave_writer.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using datakit::RiffChunk;

// The fields are format tag, channels, samples per second and bits per sample, as the checks in
// the first test show.
const datakit::WaveSpec kMono8{1, 1, 11025, 8};
const datakit::WaveSpec kStereo16{1, 2, 22050, 16};

// Bytes count up from first and wrap at 256, so a chunk's first byte identifies it.
std::vector<std::uint8_t> Bytes(std::size_t count, std::uint8_t first) {
  std::vector<std::uint8_t> bytes(count);
  for (std::size_t i = 0; i < count; ++i) {
    bytes[i] = static_cast<std::uint8_t>(first + i);
  }
  return bytes;
}

std::vector<std::uint8_t> Riff(std::vector<RiffChunk> chunks) {
  return datakit::BuildRiffWave(chunks);
}

TEST(WaveFile, ReadsFormatAndDataOfAPlainFile) {
  WaveFile wave;
  ASSERT_TRUE(WaveFile_Parse(wave, datakit::BuildPcmWave(kStereo16, Bytes(8, 1))));
  EXPECT_EQ(wave.format.formatTag, 1);
  EXPECT_EQ(wave.format.channels, 2);
  EXPECT_EQ(wave.format.samplesPerSecond, 22050u);
  // 88200 = 22050 samples x 2 channels x 2 bytes, and blockAlign 4 = 2 channels x 2 bytes.
  EXPECT_EQ(wave.format.averageBytesPerSecond, 88200u);
  EXPECT_EQ(wave.format.blockAlign, 4);
  EXPECT_EQ(wave.format.bitsPerSample, 16);
  EXPECT_EQ(wave.format.extraSize, 0);
  const auto data = WaveFile_Data(wave);
  EXPECT_EQ(std::vector<std::uint8_t>(data.begin(), data.end()), Bytes(8, 1));
}

TEST(WaveFile, SkipsOtherChunksAndTheirPadBytes) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> file;
    std::size_t dataSize;
  };
  // Every data chunk begins with 9, so the check below confirms the parser landed on the data
  // rather than on another chunk. The 5-byte and 3-byte chunks each need a pad byte to keep the
  // next chunk at an even offset.
  const Case cases[] = {
      {"LIST before fmt",
       Riff({{"LIST", Bytes(12, 0x40)},
             datakit::WaveFormatChunk(kMono8),
             datakit::WaveDataChunk(Bytes(6, 9))}),
       6},
      {"odd chunk with its pad byte",
       Riff({{"junk", Bytes(5, 0x66)},
             datakit::WaveFormatChunk(kMono8),
             {"fact", Bytes(3, 1)},
             datakit::WaveDataChunk(Bytes(7, 9))}),
       7},
      {"fmt of 18 bytes",
       Riff({datakit::WaveFormatChunk(kMono8, true), datakit::WaveDataChunk(Bytes(4, 9))}), 4},
      {"fmt longer than 18 bytes",
       Riff({{"fmt ",
              [] {
                auto f = datakit::WaveFormatChunk(kMono8, true).bytes;
                // Seven bytes are appended past the 18-byte format. They must be skipped and must
                // leave extraSize at 0.
                f.resize(25, 0xEE);
                return f;
              }()},
             datakit::WaveDataChunk(Bytes(4, 9))}),
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WaveFile wave;
    ASSERT_TRUE(WaveFile_Parse(wave, c.file));
    EXPECT_EQ(wave.format.bitsPerSample, 8);
    EXPECT_EQ(wave.format.samplesPerSecond, 11025u);
    EXPECT_EQ(wave.format.extraSize, 0);
    ASSERT_EQ(wave.dataSize, c.dataSize);
    EXPECT_EQ(WaveFile_Data(wave)[0], 9);
  }
}

TEST(WaveFile, ReadsAShortFormatChunkWithTheRestZero) {
  std::vector<std::uint8_t> format = datakit::WaveFormatChunk(kStereo16).bytes;
  format.resize(14);  // no bits-per-sample field
  WaveFile wave;
  ASSERT_TRUE(WaveFile_Parse(wave, Riff({{"fmt ", format}, datakit::WaveDataChunk(Bytes(4, 0))})));
  // blockAlign, in bytes 12-13, is still inside the 14 bytes kept. bitsPerSample would start at
  // byte 14, so it reads as 0.
  EXPECT_EQ(wave.format.blockAlign, 4);
  EXPECT_EQ(wave.format.bitsPerSample, 0);
  EXPECT_EQ(wave.format.extraSize, 0);
}

TEST(WaveFile, KeepsAFormatItCannotPlayForTheDeviceToRefuse) {
  WaveFile wave;
  ASSERT_TRUE(WaveFile_Parse(wave, datakit::BuildPcmWave({2, 1, 22050, 4}, Bytes(16, 0))));
  // Format tag 2 is kept as read; the parser does not judge whether it can be played.
  EXPECT_EQ(wave.format.formatTag, 2);
}

TEST(WaveFile, HoldsTheDataSizeToWhatTheFileHas) {
  std::vector<std::uint8_t> file = datakit::BuildPcmWave(kMono8, Bytes(1000, 0));
  // Cutting 900 bytes leaves 100 of the 1000 bytes the data chunk declares, and the size is held
  // to those 100.
  file.resize(file.size() - 900);
  WaveFile wave;
  ASSERT_TRUE(WaveFile_Parse(wave, file));
  EXPECT_EQ(wave.dataSize, 100u);
  EXPECT_EQ(WaveFile_Data(wave).size(), 100u);
}

TEST(WaveFile, RefusesWhatIsNotAWaveWithFormatThenData) {
  const std::vector<std::uint8_t> plain = datakit::BuildPcmWave(kMono8, Bytes(4, 0));
  std::vector<std::uint8_t> notRiff = plain;
  notRiff[0] = 'X';
  std::vector<std::uint8_t> notWave = plain;
  // The form type WAVE sits at byte 8, after RIFF and the 4-byte size.
  notWave[8] = 'A';
  // The LIST chunk's size occupies bytes 16-19, after the 12-byte RIFF header and the chunk's
  // 4-byte id; byte 19 is the size's top byte.
  std::vector<std::uint8_t> hugeChunk = Riff({{"LIST", Bytes(4, 0)},
                                              datakit::WaveFormatChunk(kMono8),
                                              datakit::WaveDataChunk(Bytes(4, 0))});
  hugeChunk[16 + 3] = 0x7F;  // the LIST chunk claims 2 GiB
  std::vector<std::uint8_t> cutInFormat = plain;
  // The 12 bytes of RIFF header and 8 bytes of fmt chunk header are kept, then only 10 bytes of
  // the format body.
  cutInFormat.resize(12 + 8 + 10);
  const struct {
    const char* what;
    std::vector<std::uint8_t> file;
  } cases[] = {
      {"empty", {}},
      {"header only", std::vector<std::uint8_t>(plain.begin(), plain.begin() + 10)},
      {"not RIFF", notRiff},
      {"not WAVE", notWave},
      {"no fmt", Riff({{"LIST", Bytes(4, 0)}, datakit::WaveDataChunk(Bytes(4, 0))})},
      {"no data", Riff({datakit::WaveFormatChunk(kMono8), {"LIST", Bytes(4, 0)}})},
      {"data only before fmt",
       Riff({datakit::WaveDataChunk(Bytes(4, 0)), datakit::WaveFormatChunk(kMono8)})},
      {"cut inside fmt", cutInFormat},
      {"chunk size past the end", hugeChunk},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WaveFile wave;
    EXPECT_FALSE(WaveFile_Parse(wave, c.file));
  }
  // A missing file fails the load as well.
  WaveFile wave;
  EXPECT_FALSE(WaveFile_Load(wave, "missing.wav"));
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
