#include "movie/pcm_ring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <vector>

namespace {
namespace QUORVEL_UNITY_FILE {

struct RingCase {
  std::uint32_t r, w, n;
  bool writes;         // the write is taken
  std::uint32_t newW;  // the write position afterwards
};

// Small rings behave as the large ones: same rule, capacity K.
class SmallRing {
 public:
  explicit SmallRing(std::uint32_t capacity) : storage_(capacity, 0xAA) {
    ring_.storage = storage_.data();
    ring_.capacity = capacity;
  }
  ByteRing ring_;
  std::vector<std::uint8_t> storage_;
};

TEST(PcmRing, WritesFollowTheWrapAndNeverEndOnTheReadPosition) {
  for (const std::uint32_t k : {RING_BUFFER_CAPACITY, PCM_RING_CAPACITY}) {
    const std::uint32_t last = k - 1;
    const RingCase cases[] = {
        {0, 0, 10, true, 10},
        {0, 0, last, true, last},                // fills up to the unused byte
        {0, 100, last - 100, true, last},        // ends exactly at the wrap point
        {50, 100, last - 100 + 10, true, 10},    // wraps around
        {50, 100, last - 100 + 49, true, 49},    // wraps, ends one short of r
        {50, 100, last - 100 + 50, false, 100},  // would end on r: w + n = r + K - 1
        {50, 100, last - 100 + 51, false, 100},  // passes r
        {500, 100, 399, true, 499},              // w < r: one short of r
        {500, 100, 400, false, 100},             // w < r: would end on r
        {500, 100, 401, false, 100},
    };
    for (const RingCase& c : cases) {
      std::vector<std::uint8_t> storage(k, 0xAA);
      ByteRing ring{storage.data(), k, c.r, c.w};
      const std::vector<std::uint8_t> source(c.n, 0x11);
      ByteRing_Write(&ring, source.data(), c.n);
      SCOPED_TRACE(testing::Message() << "K " << k << " r " << c.r << " w " << c.w << " n " << c.n);
      EXPECT_EQ(ring.writePosition, c.newW);
      EXPECT_EQ(storage[last], 0xAA) << "the last byte is never written";
      EXPECT_EQ(storage[c.w] == 0x11, c.writes && c.n > 0);
    }
  }
}

TEST(PcmRing, IsFullCountsFromTheReadPosition) {
  std::vector<std::uint8_t> storage(100);
  ByteRing ring{storage.data(), 100, 0, 0};
  EXPECT_EQ(ByteRing_IsFull(&ring, 99), 0) << "an empty ring takes what fits";
  EXPECT_EQ(ByteRing_IsFull(&ring, 1000), 1);
  ring = {storage.data(), 100, 10, 50};
  EXPECT_EQ(ByteRing_IsFull(&ring, 58), 0);
  EXPECT_EQ(ByteRing_IsFull(&ring, 59), 1) << "would end on the read position";
  ring = {storage.data(), 100, 50, 10};
  EXPECT_EQ(ByteRing_IsFull(&ring, 39), 0);
  EXPECT_EQ(ByteRing_IsFull(&ring, 40), 1);
}

// The decoders write only after IsFull said there is room: a block it lets
// through must be taken, or the rest of the sound would be decoded and dropped.
TEST(PcmRing, ABlockIsFullLetsThroughIsWritten) {
  std::mt19937 random(44);
  for (const std::uint32_t k : {12u, PCM_RING_CAPACITY, RING_BUFFER_CAPACITY}) {
    std::vector<std::uint8_t> storage(k);
    const std::vector<std::uint8_t> source(2 * k, 0x11);
    std::uniform_int_distribution<std::uint32_t> position(0, k - 1);
    std::uniform_int_distribution<std::uint32_t> size(1, k + 1);
    for (int i = 0; i < 20000; ++i) {
      ByteRing ring{storage.data(), k, position(random), position(random)};
      const std::uint32_t r = ring.readPosition;
      const std::uint32_t w = ring.writePosition;
      // Sizes near the free space are where the two could disagree.
      const std::uint32_t n =
          i % 2 == 0 ? size(random) : std::max(1u, (r + k - 1 - w) % (k - 1) + i % 3 - 1);
      const int full = ByteRing_IsFull(&ring, n);
      ByteRing_Write(&ring, source.data(), n);
      SCOPED_TRACE(testing::Message() << "K " << k << " r " << r << " w " << w << " n " << n);
      ASSERT_EQ(ring.writePosition != w, full == 0);
    }
  }
}

TEST(PcmRing, AnOverSizeReadLeavesTheDestinationAlone) {
  SmallRing small(12);
  const std::vector<std::uint8_t> source = {1, 2, 3, 4, 5};
  ByteRing_Write(&small.ring_, source.data(), 5);
  std::vector<std::uint8_t> out(6, 0xEE);
  ByteRing_Read(&small.ring_, out.data(), 6);
  EXPECT_EQ(out, std::vector<std::uint8_t>(6, 0xEE));
  EXPECT_EQ(small.ring_.readPosition, 0u);
  ByteRing_Read(&small.ring_, out.data(), 5);
  EXPECT_EQ(std::vector<std::uint8_t>(out.begin(), out.begin() + 5), source);
  ByteRing_Read(&small.ring_, out.data(), 1);
  EXPECT_EQ(small.ring_.readPosition, 5u) << "an empty ring delivers nothing";
}

// Random writes and reads against a deque: every byte read is the oldest one
// written, a write that does not fit (by IsFull's count or by the position
// rule) leaves the ring as it was, and the ring never reads as empty while
// it holds bytes.
TEST(PcmRing, MatchesAQueueUnderRandomTraffic) {
  for (const std::uint32_t k : {11u, 12u, 98000u}) {
    SmallRing small(k);
    std::deque<std::uint8_t> model;
    std::mt19937 random(k);
    std::uint8_t next = 0;
    const std::uint32_t most = k < 100 ? k + 2 : 9000;
    const int steps = k < 100 ? 20000 : 3000;
    for (int step = 0; step < steps; ++step) {
      const std::uint32_t n = random() % most;
      if (random() % 2 == 0) {
        std::vector<std::uint8_t> bytes(n);
        for (std::uint8_t& byte : bytes) {
          byte = next++;
        }
        const ByteRing before = small.ring_;
        ByteRing_Write(&small.ring_, bytes.data(), n);
        const bool taken = small.ring_.writePosition != before.writePosition;
        if (taken) {
          model.insert(model.end(), bytes.begin(), bytes.end());
          ASSERT_LE(model.size(), k - 1u) << "at most K - 1 bytes are held";
        } else {
          next = static_cast<std::uint8_t>(next - n);
        }
      } else {
        std::vector<std::uint8_t> out(n, 0xEE);
        ByteRing_Read(&small.ring_, out.data(), n);
        if (n <= model.size() && n > 0) {
          ASSERT_TRUE(std::equal(out.begin(), out.end(), model.begin())) << "step " << step;
          model.erase(model.begin(), model.begin() + n);
        } else {
          ASSERT_EQ(out, std::vector<std::uint8_t>(n, 0xEE));
        }
      }
      ASSERT_EQ(small.ring_.readPosition == small.ring_.writePosition, model.empty());
      ASSERT_EQ(small.storage_[k - 1], 0xAA);
    }
  }
}

TEST(PcmRing, TheTwoRingsHaveTheirCapacities) {
  RingBuffer buffer;
  EXPECT_EQ(buffer.ring.capacity, 128000u);
  std::vector<std::uint8_t> bytes(127999, 1);
  RingBuffer_Write(&buffer, bytes.data(), 127999);
  EXPECT_EQ(RingBuffer_IsFull(&buffer, 1), 1);
  RingBuffer_Read(&buffer, bytes.data(), 127999);
  RingBuffer_Reset(&buffer);
  EXPECT_EQ(buffer.ring.writePosition, 0u);

  PcmRing_Reset();
  PcmRing_Write(bytes.data(), 97999);
  EXPECT_EQ(PcmRing_State().writePosition, 97999u);
  PcmRing_Read(bytes.data(), 97999);
  EXPECT_EQ(PcmRing_State().readPosition, 97999u);
  PcmRing_Reset();
  EXPECT_EQ(PcmRing_IsFull(1), 0);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
