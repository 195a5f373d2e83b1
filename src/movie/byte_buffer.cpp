/*
 * Implements the ByteBuffer helpers over calloc, realloc and free, with a null data pointer
 * marking an empty buffer.
 */
#include "movie/byte_buffer.h"

#include <cstdlib>

void ByteBuffer_Construct(ByteBuffer* buffer) {
  buffer->size = 0;
  buffer->data = nullptr;
}

void ByteBuffer_Destruct(ByteBuffer*) {}

std::uint8_t* ByteBuffer_Data(const ByteBuffer* buffer) {
  return buffer->data;
}

std::uint32_t ByteBuffer_Size(const ByteBuffer* buffer) {
  return buffer->size;
}

int ByteBuffer_Alloc(ByteBuffer* buffer, std::uint32_t bytes) {
  // This refusal keeps Alloc from dropping a block that is already held.
  if (buffer->data != nullptr) {
    return 1;
  }
  // A block of 0 bytes still counts as held, so it takes one byte.
  auto* block = static_cast<std::uint8_t*>(std::calloc(bytes == 0 ? 1 : bytes, 1));
  if (block == nullptr) {
    return 1;
  }
  buffer->data = block;
  buffer->size = bytes;
  return 0;
}

int ByteBuffer_Resize(ByteBuffer* buffer, std::uint32_t bytes) {
  if (buffer->data == nullptr) {
    return 1;
  }
  // A zero-byte resize keeps a one-byte block, so data stays non-null and the buffer still counts
  // as holding one.
  auto* block = static_cast<std::uint8_t*>(std::realloc(buffer->data, bytes == 0 ? 1 : bytes));
  if (block == nullptr) {
    return 1;
  }
  buffer->data = block;
  buffer->size = bytes;
  return 0;
}

void ByteBuffer_Free(ByteBuffer* buffer) {
  // free on a null pointer does nothing, so freeing an empty buffer is allowed.
  std::free(buffer->data);
  buffer->data = nullptr;
  buffer->size = 0;
}

bool ByteBuffer_Grow(ByteBuffer* buffer, std::uint32_t bytes) {
  if (buffer->data == nullptr) {
    return ByteBuffer_Alloc(buffer, bytes) == 0;
  }
  // Never shrinks: asking for 10 bytes on a 64-byte buffer leaves size 64, while asking for 100
  // reallocates it to 100.
  return buffer->size >= bytes || ByteBuffer_Resize(buffer, bytes) == 0;
}
