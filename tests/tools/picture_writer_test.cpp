/*
 * Tests the data kit's picture writer. Its run-length packers for 16-bit pixels and 8-bit alpha
 * are checked byte for byte and by decoding them back with the engine's own decoders. A further
 * test checks the layout of a picture file holding one raw frame and one packed frame.
 */
#include "datakit/picture_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/rle_decode.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using Bytes = std::vector<std::uint8_t>;

TEST(PictureWriterTest, PixelRunsLiteralsAndHighPixels) {
  const std::vector<std::uint16_t> row = {0x1234, 0x0505, 0x0505, 0x0505, 0x0505, 0x0505, 0x8000};
  // 0x1234 goes as a two-byte literal. Five 0x0505 pixels become the count byte 0x80 + 5 = 0x85
  // followed by the pixel. 0x8000, whose first byte would look like a count, is written as a run
  // of one (0x81).
  EXPECT_EQ(datakit::PackRle16(row, 7, 1), (Bytes{0x12, 0x34, 0x85, 0x05, 0x05, 0x81, 0x00, 0x80}));
  // Runs end at the row end and at 127.
  const std::vector<std::uint16_t> rows(2 * 130, 0x0001);
  // Each 130-pixel row becomes a run of 127 (0xFF) and a run of 3 (0x83), and no run crosses into
  // the next row.
  const Bytes packed = datakit::PackRle16(rows, 130, 2);
  EXPECT_EQ(packed,
            (Bytes{0xFF, 0x01, 0x00, 0x83, 0x01, 0x00, 0xFF, 0x01, 0x00, 0x83, 0x01, 0x00}));
  std::vector<std::uint16_t> decoded(rows.size());
  ASSERT_TRUE(DecodeRle16(packed, decoded.data(), 130, 130, 2));
  EXPECT_EQ(decoded, rows);
}

TEST(PictureWriterTest, AlphaRunsCarryTheOpaqueValue) {
  const std::vector<std::uint8_t> alpha = {0, 5, 128, 128, 128, 127};
  const Bytes packed = datakit::PackRle8(alpha, 6, 1);
  // 0 and 5 go as literals. The three 128s become run 0x83 with value 0x80. 127, below the count
  // range, goes as a literal.
  EXPECT_EQ(packed, (Bytes{0x00, 0x05, 0x83, 0x80, 0x7F}));
  std::vector<std::uint8_t> decoded(6);
  ASSERT_TRUE(DecodeRle8(packed, decoded.data(), 6, 1));
  EXPECT_EQ(decoded, alpha);
}

TEST(PictureWriterTest, FileLayoutOfRawAndPackedFrames) {
  datakit::PictureFrame raw;
  raw.width = 2;
  raw.height = 1;
  raw.hotX = -3;
  raw.pixels = {0xABCD, 0x0102};
  raw.alpha = {128, 0};
  raw.colourKey = true;
  raw.keyRed = 9;
  datakit::PictureFrame packed = raw;
  packed.packed = true;
  const Bytes file = datakit::PictureFileBytes(std::vector{raw, packed});
  std::int32_t value = 0;
  // The header keeps its fields at fixed offsets, and the first record starts at byte 64, right
  // after the header.
  std::memcpy(&value, file.data() + datakit::PICTURE_FIRST_RECORD_AT, 4);
  EXPECT_EQ(value, 64);
  std::memcpy(&value, file.data() + datakit::PICTURE_FRAME_COUNT_AT, 4);
  EXPECT_EQ(value, 2);
  const std::uint8_t* record = file.data() + 64;
  // Inside each 128-byte record, hotX is at byte 24, the width at byte 12 and the red key value at
  // byte 52.
  std::memcpy(&value, record + 24, 4);
  EXPECT_EQ(value, -3);
  std::memcpy(&value, record + 12, 4);
  EXPECT_EQ(value, 2);
  EXPECT_EQ(record[52], 9);
  EXPECT_EQ(record[128], 0xCD);  // raw pixels little-endian, then the alpha
  EXPECT_EQ(record[132], 128);
  // The raw frame's data is 2 pixels × 2 bytes plus 2 alpha bytes, 6 in all, so the second record
  // starts at 128 + 6.
  const std::uint8_t* second = record + 128 + 4 + 2;
  std::memcpy(&value, second, 4);
  EXPECT_EQ(value, 1);
  std::memcpy(&value, second + 8, 4);
  EXPECT_EQ(value, 5);  // 0xABCD as a run of one (3 bytes), then a literal (2)
  // 64 for the header, then a 128-byte record and 6 data bytes, then another record and 5 packed
  // pixel bytes plus 3 packed alpha bytes (0x81 0x80 for the run, 0x00 as a literal).
  EXPECT_EQ(file.size(), 64u + 128 + 6 + 128 + 5 + 3);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
