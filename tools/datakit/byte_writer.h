#pragma once
// Little-endian byte building for the data kit's writers.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace datakit {

class ByteWriter {
 public:
  void U8(std::uint8_t value) { bytes_.push_back(value); }
  void U16(std::uint16_t value) { Little(value, 2); }
  void U32(std::uint32_t value) { Little(value, 4); }
  void I16(std::int16_t value) { Little(static_cast<std::uint16_t>(value), 2); }
  void I32(std::int32_t value) { Little(static_cast<std::uint32_t>(value), 4); }
  void Bytes(const void* data, std::size_t count) {
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes_.insert(bytes_.end(), first, first + count);
  }
  void Text(std::string_view text) { Bytes(text.data(), text.size()); }
  void Zeros(std::size_t count) { bytes_.insert(bytes_.end(), count, 0); }
  // A fixed-layout record written exactly as it is laid out in memory.
  template <typename Record>
  void RecordBytes(const Record& record) {
    Bytes(&record, sizeof(Record));
  }
  // Overwrites four bytes at `offset` (for counts and lengths known later).
  void PatchU32(std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
      bytes_[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
  }

  std::size_t Size() const { return bytes_.size(); }
  const std::vector<std::uint8_t>& Data() const { return bytes_; }

 private:
  void Little(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
      bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
  }

  std::vector<std::uint8_t> bytes_;
};

}  // namespace datakit
