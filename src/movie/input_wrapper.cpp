/*
 * Implements the input wrapper, which owns a FileInput and forwards input operations to it once an
 * Open through it has succeeded. Until then selected_ is null and the queries answer fixed values.
 * Close forwards and clears selected_, so a later Open goes through the file input again.
 */
#include "movie/input_wrapper.h"

InputWrapper::InputWrapper() : fileInput_(new FileInput) {}

InputWrapper::~InputWrapper() {
  delete fileInput_;
}

const char* InputWrapper::GetName() {
  return selected_ != nullptr ? selected_->GetName() : "Input Wrapper";
}

std::uint32_t InputWrapper::GetFlags() {
  return selected_ != nullptr ? selected_->GetFlags() : 0;
}

int InputWrapper::Open(const char* name, int mode) {
  // With an input selected, Open goes straight to it and keeps the selection even when that Open
  // fails.
  if (selected_ != nullptr) {
    return selected_->Open(name, mode);
  }
  // A null name fails here without reaching the file input.
  if (name == nullptr) {
    return MEDIA_FAILED;
  }
  const int result = fileInput_->Open(name, mode);
  if (result == MEDIA_OK) {
    selected_ = fileInput_;
  }
  return result;
}

std::uint32_t InputWrapper::GetTotalSize() {
  return selected_ != nullptr ? selected_->GetTotalSize() : 1;
}

std::uint32_t InputWrapper::GetAvailableSize() {
  return selected_ != nullptr ? selected_->GetAvailableSize() : 1;
}

std::uint32_t InputWrapper::GetReadPosition() {
  return selected_ != nullptr ? selected_->GetReadPosition() : 1;
}

std::uint32_t InputWrapper::GetPrebufferSize() {
  return selected_ != nullptr ? selected_->GetPrebufferSize() : 1;
}

std::uint32_t InputWrapper::Read(ByteBuffer* buffer, std::uint32_t bytes) {
  return selected_ != nullptr ? selected_->Read(buffer, bytes) : 1;
}

std::int64_t InputWrapper::Seek(std::int64_t offset, int origin) {
  return selected_ != nullptr ? selected_->Seek(offset, origin) : 1;
}

int InputWrapper::ReadLine(ByteBuffer* buffer) {
  // Without a selection ReadLine and IsEof answer 0, not the 1 of the other queries, so an input
  // that was never opened does not report end of file.
  return selected_ != nullptr ? selected_->ReadLine(buffer) : 0;
}

int InputWrapper::IsEof() {
  return selected_ != nullptr ? selected_->IsEof() : 0;
}

int InputWrapper::Close() {
  if (selected_ != nullptr) {
    // The selected input's own Close result is dropped; the selection is cleared either way.
    selected_->Close();
    selected_ = nullptr;
  }
  return MEDIA_FAILED;
}
