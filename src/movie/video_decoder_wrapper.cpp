/*
 * Owns both concrete video decoders for the wrapper's whole life and routes every call to the one
 * Attach selected. The player therefore sees a single decoder whatever the stream's codec.
 */
#include "movie/video_decoder_wrapper.h"

#include "movie/media_wrapper.h"

VideoDecoderWrapper::VideoDecoderWrapper()
    : mpeg4_(new OpenDivxVideoDecoder), vfw_(new VfwVideoDecoder) {}

VideoDecoderWrapper::~VideoDecoderWrapper() {
  // Both are deleted whatever was selected, since the wrapper owns them.
  delete vfw_;
  delete mpeg4_;
}

const char* VideoDecoderWrapper::GetName() {
  return selected_ != nullptr ? selected_->GetName() : "Video Decoder Wrapper";
}

int VideoDecoderWrapper::Attach(MediaComponent* upstream) {
  // The MPEG-4 decoder is offered first and Video for Windows second. If neither accepts,
  // selected_ is null and every later call gets its fixed answer.
  selected_ = AttachFirstAccepting<VideoDecoder>(upstream, mpeg4_, vfw_);
  return selected_ != nullptr ? MEDIA_OK : MEDIA_FAILED;
}

int VideoDecoderWrapper::Detach() {
  // Only the selected decoder is detached, and clearing the selection returns GetName to the
  // wrapper's own name.
  if (selected_ != nullptr) {
    selected_->Detach();
    selected_ = nullptr;
  }
  return MEDIA_OK;
}

// With nothing selected every operation answers its fixed value.
std::uint32_t VideoDecoderWrapper::GetFlags() {
  return selected_ != nullptr ? selected_->GetFlags() : 0;
}

std::uint32_t VideoDecoderWrapper::GetFrameBytes() {
  return selected_ != nullptr ? selected_->GetFrameBytes() : 0;
}

int VideoDecoderWrapper::GetPreferredFormat() {
  return selected_ != nullptr ? selected_->GetPreferredFormat() : 0;
}

int VideoDecoderWrapper::IsRgbOutput() {
  return selected_ != nullptr ? selected_->IsRgbOutput() : 0;
}

int VideoDecoderWrapper::SetOutputFormat(int pixelFormat) {
  return selected_ != nullptr ? selected_->SetOutputFormat(pixelFormat) : MEDIA_FAILED;
}

int VideoDecoderWrapper::SetPostProcessing(int level) {
  return selected_ != nullptr ? selected_->SetPostProcessing(level) : MEDIA_FAILED;
}

int VideoDecoderWrapper::GetPostProcessing() {
  return selected_ != nullptr ? selected_->GetPostProcessing() : 0;
}

int VideoDecoderWrapper::DecodeFrame(ByteBuffer* frame, int parameter) {
  return selected_ != nullptr ? selected_->DecodeFrame(frame, parameter) : MEDIA_FAILED;
}

int VideoDecoderWrapper::SkipFrame(ByteBuffer* frame, int parameter) {
  return selected_ != nullptr ? selected_->SkipFrame(frame, parameter) : MEDIA_FAILED;
}
