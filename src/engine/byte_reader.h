#pragma once
// The one checked little-endian reader for data read from files: every read
// is bounded by the buffer, and a read past its end fails instead of reading on.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Position() const { return position_; }
  std::size_t Remaining() const { return bytes_.size() - position_; }
  bool Seek(std::size_t position) {
    if (position > bytes_.size()) {
      return false;
    }
    position_ = position;
    return true;
  }
  bool Skip(std::size_t count) { return count <= Remaining() && Seek(position_ + count); }

  bool ReadU8(std::uint8_t& out) { return ReadLittleEndian(out); }
  bool ReadU16(std::uint16_t& out) { return ReadLittleEndian(out); }
  bool ReadU32(std::uint32_t& out) { return ReadLittleEndian(out); }
  bool ReadI16(std::int16_t& out) { return ReadLittleEndian(out); }
  bool ReadI32(std::int32_t& out) { return ReadLittleEndian(out); }

  bool ReadBytes(void* destination, std::size_t count) {
    if (count > Remaining()) {
      return false;
    }
    if (count > 0) {
      std::memcpy(destination, bytes_.data() + position_, count);
    }
    position_ += count;
    return true;
  }

  // A fixed-layout record read as it is stored.
  template <typename Record>
  bool ReadRecord(Record& out) {
    return ReadBytes(&out, sizeof(Record));
  }

 private:
  template <typename T>
  bool ReadLittleEndian(T& out) {
    if (sizeof(T) > Remaining()) {
      return false;
    }
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
      value |= static_cast<std::uint64_t>(bytes_[position_ + i]) << (8 * i);
    }
    out = static_cast<T>(value);
    position_ += sizeof(T);
    return true;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};
