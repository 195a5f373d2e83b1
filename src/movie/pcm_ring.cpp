/*
 * Provides a byte ring over storage the caller gives, a RingBuffer that owns its storage, and one
 * process-wide PCM ring behind the PcmRing_ functions. Positions stay within 0 to capacity-1. Data
 * never occupies the byte at the wrap point capacity-1, and read equal to write means empty. A
 * write happens whole or not at all, and a read takes the full amount asked or nothing.
 */
#include "movie/pcm_ring.h"

#include <array>
#include <cstring>

void ByteRing_Reset(ByteRing* ring) {
  ring->readPosition = 0;
  ring->writePosition = 0;
}

namespace {

// Whether a write of `bytes` is taken whole. IsFull and Write share it, so a
// block that IsFull lets through is never dropped.
bool ByteRing_Takes(const ByteRing* ring, std::uint64_t bytes) {
  const std::uint64_t r = ring->readPosition;
  const std::uint64_t w = ring->writePosition;
  const std::uint64_t last = ring->capacity - 1;  // the wrap point
  // When the write position is behind the read one, a gap of at least one byte must remain, or the
  // ring would read as empty. For example, with read at 10 and write at 5, at most 4 bytes fit.
  if (w < r) {
    return w + bytes < r;
  }
  // Otherwise the block either fits before the wrap point or wraps and ends short of the read
  // position. With capacity 100, read at 10 and write at 90, 15 bytes fit (105 < 109).
  return w + bytes <= last || w + bytes < r + last;
}

}  // namespace

int ByteRing_IsFull(const ByteRing* ring, std::uint32_t bytes) {
  return ByteRing_Takes(ring, bytes) ? 0 : 1;
}

void ByteRing_Write(ByteRing* ring, const std::uint8_t* source, std::uint32_t bytes) {
  const std::uint64_t w = ring->writePosition;
  const std::uint64_t n = bytes;
  const std::uint64_t last = ring->capacity - 1;
  if (n == 0 || !ByteRing_Takes(ring, n)) {
    return;
  }
  // Behind the read position, the fit test already bounded the block, so it goes in one contiguous
  // copy.
  if (w < ring->readPosition || w + n <= last) {
    std::memcpy(ring->storage + w, source, bytes);
    ring->writePosition = static_cast<std::uint32_t>(w + n);
    return;
  }
  // A wrapping write copies the bytes up to the wrap point, then the rest from index 0. In the
  // example above that is 9 then 6 bytes, leaving write at 6.
  const std::uint64_t endPart = last - w;
  std::memcpy(ring->storage + w, source, endPart);
  std::memcpy(ring->storage, source + endPart, n - endPart);
  ring->writePosition = static_cast<std::uint32_t>(n - endPart);
}

void ByteRing_Read(ByteRing* ring, std::uint8_t* destination, std::uint32_t bytes) {
  const std::uint64_t r = ring->readPosition;
  const std::uint64_t w = ring->writePosition;
  const std::uint64_t n = bytes;
  const std::uint64_t last = ring->capacity - 1;
  if (n == 0) {
    return;
  }
  // For unwrapped data, a read larger than what is held leaves everything unchanged.
  if (r < w) {
    if (r + n <= w) {
      std::memcpy(destination, ring->storage + r, bytes);
      ring->readPosition = static_cast<std::uint32_t>(r + n);
    }
    return;
  }
  if (r == w) {
    return;
  }
  // For wrapped data, either test keeps the read within what is held, and a larger request does
  // nothing. The wrapping branch mirrors the write, with the tail from r up to the wrap point
  // followed by the head from index 0.
  if (r + n < ring->capacity) {
    std::memcpy(destination, ring->storage + r, bytes);
    ring->readPosition = static_cast<std::uint32_t>(r + n);
  } else if (r + n < w + ring->capacity) {
    const std::uint64_t endPart = last - r;
    std::memcpy(destination, ring->storage + r, endPart);
    std::memcpy(destination + endPart, ring->storage, n - endPart);
    ring->readPosition = static_cast<std::uint32_t>(n - endPart);
  }
}

std::uint32_t ByteRing_Held(const ByteRing* ring) {
  const std::uint32_t r = ring->readPosition;
  const std::uint32_t w = ring->writePosition;
  // The wrapped count leaves out the wrap-point byte: read 90 and write 6 in a 100-byte ring hold
  // 9 + 6 = 15 bytes.
  return r <= w ? w - r : ring->capacity - 1 - r + w;
}

RingBuffer::RingBuffer() : storage(RING_BUFFER_CAPACITY) {
  ring.storage = storage.data();
  ring.capacity = RING_BUFFER_CAPACITY;
}

void RingBuffer_Reset(RingBuffer* buffer) {
  ByteRing_Reset(&buffer->ring);
}

int RingBuffer_IsFull(const RingBuffer* buffer, std::uint32_t bytes) {
  return ByteRing_IsFull(&buffer->ring, bytes);
}

void RingBuffer_Write(RingBuffer* buffer, const std::uint8_t* source, std::uint32_t bytes) {
  ByteRing_Write(&buffer->ring, source, bytes);
}

void RingBuffer_Read(RingBuffer* buffer, std::uint8_t* destination, std::uint32_t bytes) {
  ByteRing_Read(&buffer->ring, destination, bytes);
}

namespace {

// There is one ring for the whole process. Every PcmRing_ call and the MP3 decoder, through
// PcmRing_Ring, share these positions, so a reset from any of them empties it for all.
std::array<std::uint8_t, PCM_RING_CAPACITY> g_pcmStorage;
ByteRing g_pcmRing{g_pcmStorage.data(), PCM_RING_CAPACITY, 0, 0};

}  // namespace

void PcmRing_Reset() {
  ByteRing_Reset(&g_pcmRing);
}

int PcmRing_IsFull(std::uint32_t bytes) {
  return ByteRing_IsFull(&g_pcmRing, bytes);
}

void PcmRing_Write(const std::uint8_t* source, std::uint32_t bytes) {
  ByteRing_Write(&g_pcmRing, source, bytes);
}

void PcmRing_Read(std::uint8_t* destination, std::uint32_t bytes) {
  ByteRing_Read(&g_pcmRing, destination, bytes);
}

std::uint32_t PcmRing_Held() {
  return ByteRing_Held(&g_pcmRing);
}

ByteRing* PcmRing_Ring() {
  return &g_pcmRing;
}

const ByteRing& PcmRing_State() {
  return g_pcmRing;
}
