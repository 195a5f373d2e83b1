#pragma once
// The decoders' byte rings: decoded PCM waits here until the sound buffer asks
// for it. One writer and one reader, both on the sound timer's thread once the
// movie plays (the prefills run on the window thread before the timer starts),
// so the rings take no lock.
//
// A ring of capacity K keeps read and write positions 0..K-1; both wrap at
// K - 1, so the byte at index K - 1 is never used and positions K - 1 and 0
// name the same place. A read of more than the ring holds delivers nothing and
// leaves the destination alone; a write that does not fit is dropped whole.
// r = w means empty, so a write that would end exactly on the read position
// does not fit either (it would make the full ring read as empty).
#include <cstdint>
#include <cstring>
#include <vector>

// The ring's positions over storage the owner provides.
struct ByteRing {
  std::uint8_t* storage = nullptr;
  std::uint32_t capacity = 0;  // K
  std::uint32_t readPosition = 0;
  std::uint32_t writePosition = 0;
};

void ByteRing_Reset(ByteRing* ring);
// 1 when `bytes` more bytes would reach the read position, which is exactly
// when a write of them would be dropped (an empty ring takes any block that
// fits in it).
int ByteRing_IsFull(const ByteRing* ring, std::uint32_t bytes);
void ByteRing_Write(ByteRing* ring, const std::uint8_t* source, std::uint32_t bytes);
void ByteRing_Read(ByteRing* ring, std::uint8_t* destination, std::uint32_t bytes);
// The bytes a read can take out now.
std::uint32_t ByteRing_Held(const ByteRing* ring);

inline constexpr std::uint32_t RING_BUFFER_CAPACITY = 128000;
inline constexpr std::uint32_t PCM_RING_CAPACITY = 98000;

// The ACM wrapper's ring of 128,000 bytes, with its own storage.
struct RingBuffer {
  RingBuffer();
  RingBuffer(const RingBuffer&) = delete;
  RingBuffer& operator=(const RingBuffer&) = delete;

  std::vector<std::uint8_t> storage;
  ByteRing ring;
};

void RingBuffer_Reset(RingBuffer* buffer);
int RingBuffer_IsFull(const RingBuffer* buffer, std::uint32_t bytes);
void RingBuffer_Write(RingBuffer* buffer, const std::uint8_t* source, std::uint32_t bytes);
void RingBuffer_Read(RingBuffer* buffer, std::uint8_t* destination, std::uint32_t bytes);

// The one static ring of 98,000 bytes that every MP3 decoder shares, so at most
// one of them may be active.
void PcmRing_Reset();
int PcmRing_IsFull(std::uint32_t bytes);
void PcmRing_Write(const std::uint8_t* source, std::uint32_t bytes);
void PcmRing_Read(std::uint8_t* destination, std::uint32_t bytes);
std::uint32_t PcmRing_Held();
// The positions, for tests.
const ByteRing& PcmRing_State();
ByteRing* PcmRing_Ring();

// A decoder's Read out of its ring: pieces of at most `pieceBytes`, each read
// after `topUp` filled the ring. The read that meets the stream's end gives
// its last sound followed by silence (bytes of `silence`: 0x80 for 8-bit
// PCM); the answer is `bytes`, or 0 once the ring had nothing left (the
// destination is then left alone).
template <typename TopUp>
std::uint32_t ByteRing_ReadToppedUp(ByteRing* ring, std::uint8_t* destination, std::uint32_t bytes,
                                    std::uint32_t pieceBytes, std::uint8_t silence, TopUp topUp) {
  std::uint32_t delivered = 0;
  while (delivered < bytes) {
    const std::uint32_t rest = bytes - delivered;
    const std::uint32_t piece = rest < pieceBytes ? rest : pieceBytes;
    topUp();
    const std::uint32_t held = ByteRing_Held(ring);
    const std::uint32_t got = piece < held ? piece : held;
    ByteRing_Read(ring, destination + delivered, got);
    delivered += got;
    if (got < piece) {
      break;
    }
  }
  if (delivered == 0) {
    return 0;
  }
  std::memset(destination + delivered, silence, bytes - delivered);
  return bytes;
}
