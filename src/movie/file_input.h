#pragma once
// FileInput ("FILE Input"): the movie's byte access to a file on disk. The
// whole file is there from the start, so it never reports itself growing.
// Not thread-safe: the demuxer serialises its uses.
#include <cstdint>

#include "movie/media_interfaces.h"
#include "platform/file.h"

class FileInput final : public MediaInput {
 public:
  FileInput() = default;
  // Deleting the input closes its file.
  ~FileInput() = default;

  MediaComponentType GetType() override { return COMPONENT_INPUT; }
  const char* GetName() override { return "FILE Input"; }
  int Attach(MediaComponent*) override { return MEDIA_FAILED; }
  int Detach() override { return MEDIA_FAILED; }
  std::uint32_t GetFlags() override { return 0; }
  int Control(int, int) override { return MEDIA_FAILED; }

  // Forgets any earlier file; every mode opens the file for binary reading.
  int Open(const char* name, int mode) override;
  std::uint32_t GetTotalSize() override { return 1; }
  std::uint32_t GetAvailableSize() override { return 1; }
  std::uint32_t GetReadPosition() override { return 1; }
  std::uint32_t GetPrebufferSize() override { return 1; }
  // Grows the buffer to `bytes` when smaller; a failed grow reads nothing (0).
  std::uint32_t Read(ByteBuffer* buffer, std::uint32_t bytes) override;
  std::int64_t Seek(std::int64_t offset, int origin) override;
  // Bytes up to and including a newline, at most the buffer's size less one,
  // then a terminating zero.
  int ReadLine(ByteBuffer* buffer) override;
  // Non-zero once a read came up short of the end of the file.
  int IsEof() override;
  int Close() override;

 private:
  plat::File file_;
  bool endHit_ = false;
};
