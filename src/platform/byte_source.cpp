/*
 * Reads exact byte ranges by position from memory or from an open file. Both check the range
 * against the size before touching any data. The file source remembers where the file stands so
 * that reads in sequence skip the seek.
 */
#include "platform/byte_source.h"

#include <cstring>

namespace plat {

bool MemorySource::ReadAt(std::uint64_t position, void* out, std::size_t bytes) {
  // Compares bytes with size - position instead of position + bytes, which could overflow. Reading
  // zero bytes at the very end succeeds.
  if (position > bytes_.size() || bytes > bytes_.size() - position) {
    return false;
  }
  if (bytes != 0) {
    std::memcpy(out, bytes_.data() + position, bytes);
  }
  return true;
}

bool FileSource::Open(std::string_view name) {
  size_ = 0;
  at_ = 0;
  if (!file_.Open(name, "rb")) {
    return false;
  }
  const std::int64_t size = file_.Size();
  if (size < 0) {
    file_.Close();
    return false;
  }
  size_ = static_cast<std::uint64_t>(size);
  return true;
}

bool FileSource::ReadAt(std::uint64_t position, void* out, std::size_t bytes) {
  if (!file_.IsOpen() || position > size_ || bytes > size_ - position) {
    return false;
  }
  // Seeks only when the file is not already at the position.
  if (position != at_ && !file_.Seek(static_cast<std::int64_t>(position), SeekFrom::Begin)) {
    return false;
  }
  const std::size_t got = file_.Read(out, bytes);
  // Advances by what was actually read, even on a short read, so the next read seeks if it needs
  // to.
  at_ = position + got;
  return got == bytes;
}

}  // namespace plat
