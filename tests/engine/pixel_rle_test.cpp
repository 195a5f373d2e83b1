// The run-length row decoders, on good streams and on hostile ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/rle_decode.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using Bytes = std::vector<std::uint8_t>;

TEST(PixelRle16, LiteralsAndRuns) {
  std::vector<std::uint16_t> out(1, 0);
  EXPECT_TRUE(DecodeRle16(Bytes{0x81, 0x34, 0x12}, out.data(), 1, 1, 1));
  EXPECT_EQ(out[0], 0x1234);
  EXPECT_TRUE(DecodeRle16(Bytes{0x12, 0x34}, out.data(), 1, 1, 1));
  EXPECT_EQ(out[0], 0x1234);
  // An empty run consumes its value and writes nothing.
  out[0] = 0;
  EXPECT_TRUE(DecodeRle16(Bytes{0x80, 0x00, 0x00, 0x12, 0x34}, out.data(), 1, 1, 1));
  EXPECT_EQ(out[0], 0x1234);
}

TEST(PixelRle16, RowsFollowThePitchAndTheStreamContinues) {
  std::vector<std::uint16_t> out(2 * 4, 0xEEEE);
  // Row 0: run of 3 of 0x8001; row 1: literal 0x0102, run of 2 of 0xFFFF.
  EXPECT_TRUE(
      DecodeRle16(Bytes{0x83, 0x01, 0x80, 0x01, 0x02, 0x82, 0xFF, 0xFF}, out.data(), 4, 3, 2));
  EXPECT_EQ(out, (std::vector<std::uint16_t>{0x8001, 0x8001, 0x8001, 0xEEEE, 0x0102, 0xFFFF, 0xFFFF,
                                             0xEEEE}));
}

TEST(PixelRle16, RunsAreCutAtTheRowEnd) {
  // A run of 5 in rows of 2: the row ends at 2 and the next control byte
  // starts row 1.
  std::vector<std::uint16_t> out(3 * 2, 0xEEEE);
  EXPECT_TRUE(DecodeRle16(Bytes{0x85, 0x11, 0x11, 0x82, 0x22, 0x22}, out.data(), 3, 2, 2));
  EXPECT_EQ(out, (std::vector<std::uint16_t>{0x1111, 0x1111, 0xEEEE, 0x2222, 0x2222, 0xEEEE}));
}

TEST(PixelRle16, ShortStreamsFailWithoutReadingOrWritingPast) {
  std::vector<std::uint16_t> out(4, 0xEEEE);
  const Bytes cases[] = {
      {},                  // nothing
      {0x12},              // literal without its low byte
      {0x82, 0x34},        // run value cut
      {0x81, 0x34, 0x12},  // one pixel of two rows of one
  };
  for (const Bytes& stream : cases) {
    EXPECT_FALSE(DecodeRle16(stream, out.data(), 1, 1, 2));
  }
  // Sanitizers catch any read past the stream or write past `out`.
  EXPECT_EQ(out[2], 0xEEEE);
}

TEST(PixelRle8, LiteralsRunsAndNoLiteral128) {
  std::vector<std::uint8_t> out(4, 0xEE);
  // 0x80, 0x80 is an empty run; 0x81, 0x80 writes one 128.
  EXPECT_TRUE(DecodeRle8(Bytes{0x05, 0x80, 0x80, 0x81, 0x80, 0x82, 0x40}, out.data(), 4, 1));
  EXPECT_EQ(out, (std::vector<std::uint8_t>{0x05, 0x80, 0x40, 0x40}));
}

TEST(PixelRle8, PackedRowsCutRunsAndShortStreams) {
  std::vector<std::uint8_t> out(6, 0xEE);
  EXPECT_TRUE(DecodeRle8(Bytes{0xFF, 0x01, 0x02, 0x03, 0x84, 0x04}, out.data(), 2, 3));
  EXPECT_EQ(out, (std::vector<std::uint8_t>{0x01, 0x01, 0x02, 0x03, 0x04, 0x04}));
  EXPECT_FALSE(DecodeRle8(Bytes{0x01, 0x02, 0x03}, out.data(), 2, 2));
  EXPECT_FALSE(DecodeRle8(Bytes{0x83}, out.data(), 2, 1));
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
