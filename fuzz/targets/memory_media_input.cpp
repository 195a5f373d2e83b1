/*
 * Serves a MediaInput's reads, seeks and line reads from a span in memory through one cursor,
 * position_, which Next clamps and advances. endHit_ records a short read and stays set until a
 * successful Seek clears it.
 */
#include "targets/memory_media_input.h"

#include <algorithm>
#include <cstring>

#include "movie/byte_buffer.h"

std::span<const std::uint8_t> MemoryMediaInput::Next(std::size_t bytes) {
  // A seek may leave the position past the end, so the start is clamped. With 10 bytes, position
  // 15 and a request of 4, start is 10 and count is 0, and the end flag is set.
  const std::size_t start = std::min(position_, bytes_.size());
  const std::size_t count = std::min(bytes, bytes_.size() - start);
  if (count < bytes) {
    endHit_ = true;
  }
  position_ = start + count;
  return bytes_.subspan(start, count);
}

std::uint32_t MemoryMediaInput::Read(ByteBuffer* buffer, std::uint32_t bytes) {
  if (buffer == nullptr) {
    return 1;
  }
  if (!ByteBuffer_Grow(buffer, bytes)) {
    return 0;
  }
  const std::span<const std::uint8_t> got = Next(bytes);
  if (!got.empty()) {
    std::memcpy(ByteBuffer_Data(buffer), got.data(), got.size());
  }
  return static_cast<std::uint32_t>(got.size());
}

std::int64_t MemoryMediaInput::Seek(std::int64_t offset, int origin) {
  std::int64_t base = 0;
  switch (origin) {
    case 0:
      break;
    case 1:
      if (offset == 0) {
        return static_cast<std::int64_t>(position_);
      }
      base = static_cast<std::int64_t>(position_);
      break;
    case 2:
      base = static_cast<std::int64_t>(bytes_.size());
      break;
    default:
      return 1;
  }
  // Past the end is allowed, as for a file; before the start is not.
  if (offset < -base) {
    return 1;
  }
  position_ = static_cast<std::size_t>(base + offset);
  endHit_ = false;
  return 0;
}

int MemoryMediaInput::ReadLine(ByteBuffer* buffer) {
  if (buffer == nullptr || ByteBuffer_Size(buffer) == 0) {
    return 0;
  }
  std::uint8_t* line = ByteBuffer_Data(buffer);
  std::uint32_t length = 0;
  // Stops one byte short of the buffer's size to leave room for the terminator; a newline is kept
  // as part of the line.
  while (length + 1 < ByteBuffer_Size(buffer)) {
    const std::span<const std::uint8_t> next = Next(1);
    if (next.empty()) {
      break;
    }
    line[length++] = next[0];
    if (next[0] == '\n') {
      break;
    }
  }
  line[length] = 0;
  return 0;
}
