#pragma once
// Bytes read by their position, from a file or from memory, so that a reader
// can step over what it does not need instead of reading its way through it:
// a file's size is no measure of what its format names.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/file.h"

namespace plat {

class ByteSource {
 public:
  virtual std::uint64_t Size() const = 0;
  // Exactly `bytes` bytes from `position`; false, with `out` undefined, when
  // they are not all there.
  virtual bool ReadAt(std::uint64_t position, void* out, std::size_t bytes) = 0;

 protected:
  ~ByteSource() = default;
};

class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::uint64_t Size() const override { return bytes_.size(); }
  bool ReadAt(std::uint64_t position, void* out, std::size_t bytes) override;

 private:
  std::span<const std::uint8_t> bytes_;
};

// A file opened by its Windows-style name. Reads that follow each other need
// no seek between them.
class FileSource final : public ByteSource {
 public:
  bool Open(std::string_view name);
  std::uint64_t Size() const override { return size_; }
  bool ReadAt(std::uint64_t position, void* out, std::size_t bytes) override;

 private:
  File file_;
  std::uint64_t size_ = 0;
  std::uint64_t at_ = 0;  // where the file stands after the last read
};

}  // namespace plat
