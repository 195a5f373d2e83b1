/*
 * Pins down the ByteBuffer rules the readers rely on. Alloc only fills an empty buffer and
 * zero-fills it, and Resize only changes a held block and keeps its prefix. Grow allocates,
 * enlarges, or leaves a big enough block in place, and Free returns the buffer to its empty state.
 * The little-endian field helpers are checked as well.
 */
#include "movie/byte_buffer.h"

#include <gtest/gtest.h>

#include <cstring>

#include "movie/little_endian.h"

namespace {
namespace QUORVEL_UNITY_FILE {

TEST(ByteBuffer, AllocTakesOnlyAnEmptyBufferAndZeroFills) {
  ByteBuffer buffer;
  ByteBuffer_Construct(&buffer);
  EXPECT_EQ(ByteBuffer_Size(&buffer), 0u);
  EXPECT_EQ(ByteBuffer_Data(&buffer), nullptr);
  ASSERT_EQ(ByteBuffer_Alloc(&buffer, 8), 0);
  EXPECT_EQ(ByteBuffer_Size(&buffer), 8u);
  for (std::uint32_t i = 0; i < 8; ++i) {
    EXPECT_EQ(ByteBuffer_Data(&buffer)[i], 0);
  }
  // Alloc refuses with 1 while a block is held, and the old size is kept.
  EXPECT_EQ(ByteBuffer_Alloc(&buffer, 16), 1) << "a held block is not replaced";
  EXPECT_EQ(ByteBuffer_Size(&buffer), 8u);
  ByteBuffer_Free(&buffer);
  EXPECT_EQ(ByteBuffer_Size(&buffer), 0u);
  EXPECT_EQ(ByteBuffer_Data(&buffer), nullptr);
  ByteBuffer_Destruct(&buffer);
}

TEST(ByteBuffer, ResizeTakesOnlyAHeldBlockAndKeepsItsContent) {
  ByteBuffer buffer;
  ByteBuffer_Construct(&buffer);
  // Resize on an empty buffer refuses with 1 and allocates nothing.
  EXPECT_EQ(ByteBuffer_Resize(&buffer, 4), 1);
  EXPECT_EQ(ByteBuffer_Data(&buffer), nullptr);
  ASSERT_EQ(ByteBuffer_Alloc(&buffer, 4), 0);
  std::memcpy(ByteBuffer_Data(&buffer), "abcd", 4);
  ASSERT_EQ(ByteBuffer_Resize(&buffer, 4000), 0);
  EXPECT_EQ(ByteBuffer_Size(&buffer), 4000u);
  EXPECT_EQ(std::memcmp(ByteBuffer_Data(&buffer), "abcd", 4), 0);
  // Shrinking to 2 keeps the first two bytes.
  ASSERT_EQ(ByteBuffer_Resize(&buffer, 2), 0);
  EXPECT_EQ(std::memcmp(ByteBuffer_Data(&buffer), "ab", 2), 0);
  ByteBuffer_Free(&buffer);
}

TEST(ByteBuffer, GrowAllocatesEnlargesOrLeavesAlone) {
  ByteBuffer buffer;
  ByteBuffer_Construct(&buffer);
  ASSERT_TRUE(ByteBuffer_Grow(&buffer, 3));
  EXPECT_EQ(ByteBuffer_Size(&buffer), 3u);
  ByteBuffer_Data(&buffer)[0] = 7;
  ASSERT_TRUE(ByteBuffer_Grow(&buffer, 10));
  EXPECT_EQ(ByteBuffer_Size(&buffer), 10u);
  EXPECT_EQ(ByteBuffer_Data(&buffer)[0], 7);
  const std::uint8_t* block = ByteBuffer_Data(&buffer);
  // Growing to less than the current size keeps both the size and the same block, so pointers into
  // it stay valid.
  ASSERT_TRUE(ByteBuffer_Grow(&buffer, 5));
  EXPECT_EQ(ByteBuffer_Size(&buffer), 10u) << "a large enough buffer is not shrunk";
  EXPECT_EQ(ByteBuffer_Data(&buffer), block);
  ByteBuffer_Free(&buffer);
  // After Free, Grow to 0 still hands back a non-null block.
  ASSERT_TRUE(ByteBuffer_Grow(&buffer, 0)) << "an empty block of 0 bytes is still a block";
  EXPECT_NE(ByteBuffer_Data(&buffer), nullptr);
  ByteBuffer_Free(&buffer);
}

TEST(LittleEndian, ReadsAndWritesUnsignedFields) {
  std::uint8_t bytes[4] = {0x78, 0x56, 0x34, 0xF2};
  // The low byte comes first, so 78 56 34 F2 reads as 0xF2345678; the set top bit stays part of an
  // unsigned value.
  EXPECT_EQ(ReadLE32(bytes), 0xF2345678u);
  EXPECT_EQ(ReadLE16(bytes + 2), 0xF234u) << "read as unsigned";
  WriteLE32(bytes, 0x01020304);
  // Writing 0x01020304 puts 4 in the first byte and 1 in the last.
  EXPECT_EQ(bytes[0], 4);
  EXPECT_EQ(bytes[3], 1);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
