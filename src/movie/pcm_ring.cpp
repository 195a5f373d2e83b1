#include "movie/pcm_ring.h"

#include <array>
#include <cstring>

void ByteRing_Reset(ByteRing* ring) {
  ring->readPosition = 0;
  ring->writePosition = 0;
}

int ByteRing_IsFull(const ByteRing* ring, std::uint32_t bytes) {
  const std::uint64_t r = ring->readPosition;
  const std::uint64_t w = ring->writePosition;
  if (r == w) {
    return 0;
  }
  const std::uint64_t unwrappedRead = r < w ? r + ring->capacity : r;
  return unwrappedRead <= w + bytes ? 1 : 0;
}

void ByteRing_Write(ByteRing* ring, const std::uint8_t* source, std::uint32_t bytes) {
  const std::uint64_t r = ring->readPosition;
  const std::uint64_t w = ring->writePosition;
  const std::uint64_t n = bytes;
  const std::uint64_t last = ring->capacity - 1;  // the wrap point
  if (n == 0) {
    return;
  }
  if (w < r) {
    if (w + n < r) {
      std::memcpy(ring->storage + w, source, bytes);
      ring->writePosition = static_cast<std::uint32_t>(w + n);
    }
    return;
  }
  if (w + n <= last) {
    std::memcpy(ring->storage + w, source, bytes);
    ring->writePosition = static_cast<std::uint32_t>(w + n);
  } else if (w + n < r + last) {
    const std::uint64_t endPart = last - w;
    std::memcpy(ring->storage + w, source, endPart);
    std::memcpy(ring->storage, source + endPart, n - endPart);
    ring->writePosition = static_cast<std::uint32_t>(n - endPart);
  }
}

void ByteRing_Read(ByteRing* ring, std::uint8_t* destination, std::uint32_t bytes) {
  const std::uint64_t r = ring->readPosition;
  const std::uint64_t w = ring->writePosition;
  const std::uint64_t n = bytes;
  const std::uint64_t last = ring->capacity - 1;
  if (n == 0) {
    return;
  }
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

const ByteRing& PcmRing_State() {
  return g_pcmRing;
}
