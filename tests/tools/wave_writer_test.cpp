/*
 * Tests the data kit's WAV writer: RIFF files built from a PCM format and its data, padding of
 * odd-sized chunks, and sample conversion, with the engine's own WaveFile_Parse reading one result
 * back.
 */
#include "datakit/wave_writer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/wave_file.h"

namespace {
namespace QUORVEL_UNITY_FILE {

TEST(WaveWriter, WritesTheStandardHeader) {
  // Tag 1, two channels, 44100 Hz and 16 bits give a block of 2 × 2 = 4 bytes and 44100 × 4 =
  // 176400 bytes a second. The RIFF size is 36 + 4 data bytes = 40.
  const std::vector<std::uint8_t> file = datakit::BuildPcmWave({1, 2, 44100, 16}, {1, 2, 3, 4});
  const std::vector<std::uint8_t> expected = {
      'R',  'I',  'F', 'F', 40,   0,    0,    0, 'W', 'A', 'V', 'E',  //
      'f',  'm',  't', ' ', 16,   0,    0,    0, 1,   0,   2,   0,    //
      0x44, 0xAC, 0,   0,   0x10, 0xB1, 0x02, 0, 4,   0,   16,  0,    // 44100 Hz, 176400 bytes/s
      'd',  'a',  't', 'a', 4,    0,    0,    0, 1,   2,   3,   4};
  EXPECT_EQ(file, expected);
}

TEST(WaveWriter, PadsOddChunksAndCountsThePadInTheRiffSize) {
  const std::vector<datakit::RiffChunk> chunks = {{"LIST", {9, 9, 9}},
                                                  datakit::WaveFormatChunk({1, 1, 8000, 8}, true),
                                                  datakit::WaveDataChunk({1, 2, 3})};
  const std::vector<std::uint8_t> file = datakit::BuildRiffWave(chunks);
  // Each 3-byte chunk, the LIST and the data, gains a pad byte to reach 4. The format chunk built
  // with true has an 18-byte body.
  ASSERT_EQ(file.size(), 12u + (8 + 4) + (8 + 18) + (8 + 4));
  EXPECT_EQ(file[4], file.size() - 8);
  EXPECT_EQ(file[12 + 8 + 3], 0) << "pad byte";
  WaveFile wave;
  ASSERT_TRUE(WaveFile_Parse(wave, file));
  EXPECT_EQ(wave.format.samplesPerSecond, 8000u);
  EXPECT_EQ(wave.format.blockAlign, 1);
  EXPECT_EQ(wave.dataSize, 3u);
}

TEST(WaveWriter, ConvertsSamplesToBytes) {
  const std::vector<std::int16_t> samples = {-32768, -1, 0, 127, 32767};
  // 16-bit samples are written little-endian, low byte first.
  EXPECT_EQ(datakit::Pcm16Bytes(samples),
            (std::vector<std::uint8_t>{0x00, 0x80, 0xFF, 0xFF, 0, 0, 0x7F, 0, 0xFF, 0x7F}));
  // Each sample is divided by 256, rounding toward zero, then 128 is added: -32768 gives 0, while
  // -1, 0 and 127 all give 128.
  EXPECT_EQ(datakit::Pcm8Bytes(samples), (std::vector<std::uint8_t>{0, 128, 128, 128, 255}));
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
