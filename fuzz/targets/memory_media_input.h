#pragma once
// A movie input over bytes in memory, answering as the file input does, so the
// AVI target feeds the demuxer without a file.
#include <cstdint>
#include <span>

#include "movie/media_interfaces.h"

class MemoryMediaInput final : public MediaInput {
 public:
  explicit MemoryMediaInput(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  ~MemoryMediaInput() = default;

  MediaComponentType GetType() override { return COMPONENT_INPUT; }
  const char* GetName() override { return "Memory Input"; }
  int Attach(MediaComponent*) override { return MEDIA_FAILED; }
  int Detach() override { return MEDIA_FAILED; }
  std::uint32_t GetFlags() override { return 0; }
  int Control(int, int) override { return MEDIA_FAILED; }

  // Always open: the bytes are there from the start.
  int Open(const char*, int) override { return MEDIA_OK; }
  std::uint32_t GetTotalSize() override { return 1; }
  std::uint32_t GetAvailableSize() override { return 1; }
  std::uint32_t GetReadPosition() override { return 1; }
  std::uint32_t GetPrebufferSize() override { return 1; }
  std::uint32_t Read(ByteBuffer* buffer, std::uint32_t bytes) override;
  std::int64_t Seek(std::int64_t offset, int origin) override;
  int ReadLine(ByteBuffer* buffer) override;
  int IsEof() override { return static_cast<int>(endHit_); }
  int Close() override { return MEDIA_OK; }

 private:
  // The bytes from the position on, at most `bytes` of them.
  std::span<const std::uint8_t> Next(std::size_t bytes);

  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
  bool endHit_ = false;
};
