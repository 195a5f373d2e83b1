/*
 * Keeps one frame slot sized by the attached decoder. GetNextFrame decodes into it on demand with
 * the parameter Start stored, and GetCurrentFrame hands back the same slot without decoding.
 */
#include "movie/video_buffer.h"

DefaultVideoBuffer::DefaultVideoBuffer() {
  ByteBuffer_Construct(&slot_);
}

DefaultVideoBuffer::~DefaultVideoBuffer() {
  ByteBuffer_Free(&slot_);
}

int DefaultVideoBuffer::Attach(MediaComponent* upstream) {
  // Cleared first, so a failed attach leaves the buffer detached and GetNextFrame answering null.
  decoder_ = nullptr;
  if (upstream == nullptr || upstream->GetType() != COMPONENT_VIDEO_DECODER) {
    return MEDIA_FAILED;
  }
  auto* decoder = static_cast<VideoDecoder*>(upstream);
  const std::uint32_t bytes = decoder->GetFrameBytes();
  // A slot kept from an earlier attach may be smaller than these frames:
  // allocating never replaces a held block, so it goes first.
  ByteBuffer_Free(&slot_);
  // A decoder that reports no frame size is refused.
  if (bytes == 0 || ByteBuffer_Alloc(&slot_, bytes) != 0) {
    return MEDIA_FAILED;
  }
  decoder_ = decoder;
  return MEDIA_OK;
}

int DefaultVideoBuffer::Detach() {
  if (decoder_ != nullptr) {
    ByteBuffer_Free(&slot_);
    decoder_ = nullptr;
  }
  return MEDIA_OK;
}

int DefaultVideoBuffer::Start(int parameter) {
  parameter_ = parameter;
  return MEDIA_FAILED;
}

ByteBuffer* DefaultVideoBuffer::GetNextFrame() {
  if (decoder_ == nullptr || decoder_->DecodeFrame(&slot_, parameter_) != MEDIA_OK) {
    return nullptr;
  }
  return &slot_;
}

ByteBuffer* DefaultVideoBuffer::GetCurrentFrame() {
  return decoder_ != nullptr ? &slot_ : nullptr;
}

int DefaultVideoBuffer::DropFrame() {
  if (decoder_ != nullptr) {
    std::lock_guard lock(mutex_);
    // The skip's own result is ignored; dropping always answers MEDIA_OK.
    decoder_->SkipFrame(&slot_, parameter_);
  }
  return MEDIA_OK;
}
