#pragma once
// ByteBuffer: the growable byte block that carries chunks, frames and headers
// between the movie's components. The buffer owns its block; owners free it
// with ByteBuffer_Free (ByteBuffer_Destruct does nothing by design).
//
// Every component that fills a caller's buffer grows it with ByteBuffer_Grow,
// the one shared helper: Alloc refuses a buffer that holds a block and Resize
// refuses an empty one, so growing must pick the right one of the two.
#include <cstdint>

struct ByteBuffer {
  std::uint32_t size = 0;
  std::uint8_t* data = nullptr;
};

void ByteBuffer_Construct(ByteBuffer* buffer);
void ByteBuffer_Destruct(ByteBuffer* buffer);
std::uint8_t* ByteBuffer_Data(const ByteBuffer* buffer);
std::uint32_t ByteBuffer_Size(const ByteBuffer* buffer);
// Only on an empty buffer: n zero bytes, 0. 1 when the buffer already holds a
// block or memory runs out.
int ByteBuffer_Alloc(ByteBuffer* buffer, std::uint32_t bytes);
// Only on a buffer that holds a block: reallocates it to n bytes keeping the
// content (new bytes are not cleared), 0. 1 on an empty buffer or without memory.
int ByteBuffer_Resize(ByteBuffer* buffer, std::uint32_t bytes);
// Releases the block; the buffer is empty afterwards.
void ByteBuffer_Free(ByteBuffer* buffer);

// Makes the buffer hold at least `bytes` bytes: an empty buffer is allocated, a
// smaller one resized, a large enough one left as it is. False (buffer
// unchanged) when memory runs out.
bool ByteBuffer_Grow(ByteBuffer* buffer, std::uint32_t bytes);
