#pragma once
// InputWrapper ("Input Wrapper"): the movie's input. It selects its file input
// when a file opens, not when attached (it takes no upstream component).
#include "movie/file_input.h"
#include "movie/media_interfaces.h"

class InputWrapper final : public MediaInput {
 public:
  InputWrapper();
  ~InputWrapper();

  MediaComponentType GetType() override { return COMPONENT_INPUT; }
  const char* GetName() override;
  int Attach(MediaComponent*) override { return MEDIA_FAILED; }
  int Detach() override { return MEDIA_FAILED; }
  std::uint32_t GetFlags() override;
  int Control(int, int) override { return MEDIA_FAILED; }

  // Nothing selected: opens through the file input and selects it on success.
  int Open(const char* name, int mode) override;
  std::uint32_t GetTotalSize() override;
  std::uint32_t GetAvailableSize() override;
  std::uint32_t GetReadPosition() override;
  std::uint32_t GetPrebufferSize() override;
  std::uint32_t Read(ByteBuffer* buffer, std::uint32_t bytes) override;
  std::int64_t Seek(std::int64_t offset, int origin) override;
  int ReadLine(ByteBuffer* buffer) override;
  int IsEof() override;
  // Closes the selected input and clears the selection; answers 1.
  int Close() override;

 private:
  FileInput* fileInput_ = nullptr;
  MediaInput* selected_ = nullptr;
};
