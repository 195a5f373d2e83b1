/*
 * Implements file reading for the movie on a plat::File and tracks end of file in endHit_ itself
 * rather than asking the file. Open, Seek and Close clear the flag, a short Read sets it, and
 * IsEof reports it.
 */
#include "movie/file_input.h"

int FileInput::Open(const char* name, int) {
  // Closing first lets Open be called again on an input that is already open; a failed open leaves
  // the input closed.
  file_.Close();
  endHit_ = false;
  if (name == nullptr || !file_.Open(name, "rb")) {
    return MEDIA_FAILED;
  }
  return MEDIA_OK;
}

std::uint32_t FileInput::Read(ByteBuffer* buffer, std::uint32_t bytes) {
  if (buffer == nullptr || !file_.IsOpen()) {
    return 1;
  }
  if (!ByteBuffer_Grow(buffer, bytes)) {
    // When the buffer cannot grow, the answer is 0 bytes read and the file position does not move.
    return 0;
  }
  const std::size_t got = file_.Read(ByteBuffer_Data(buffer), bytes);
  // Any short read, including 0 bytes at the end, sets the end flag.
  if (got < bytes) {
    endHit_ = true;
  }
  return static_cast<std::uint32_t>(got);
}

std::int64_t FileInput::Seek(std::int64_t offset, int origin) {
  if (!file_.IsOpen()) {
    return 1;
  }
  plat::SeekFrom from = plat::SeekFrom::Begin;
  switch (origin) {
    case 0:
      break;
    case 1:
      // Seek(0, 1) answers the position instead of moving, the only case that returns a position
      // rather than 0 or 1.
      if (offset == 0) {
        return file_.Tell();
      }
      from = plat::SeekFrom::Current;
      break;
    case 2:
      from = plat::SeekFrom::End;
      break;
    default:
      return 1;
  }
  if (!file_.Seek(offset, from)) {
    return 1;
  }
  // Any successful seek clears the flag, even one to the end; only a later short read sets it
  // again.
  endHit_ = false;
  return 0;
}

int FileInput::ReadLine(ByteBuffer* buffer) {
  if (!file_.IsOpen()) {
    return 1;
  }
  if (buffer == nullptr || ByteBuffer_Size(buffer) == 0) {
    return 0;
  }
  std::uint8_t* line = ByteBuffer_Data(buffer);
  std::uint32_t length = 0;
  // Testing length + 1 keeps the last byte for the terminator: a 4-byte buffer holds at most 3
  // bytes of line.
  while (length + 1 < ByteBuffer_Size(buffer)) {
    if (file_.Read(line + length, 1) != 1) {
      endHit_ = true;
      break;
    }
    if (line[length++] == '\n') {
      break;
    }
  }
  line[length] = 0;
  return 0;
}

int FileInput::IsEof() {
  return file_.IsOpen() ? static_cast<int>(endHit_) : 1;
}

int FileInput::Close() {
  if (!file_.IsOpen()) {
    return MEDIA_FAILED;
  }
  file_.Close();
  endHit_ = false;
  return MEDIA_OK;
}
