/*
 * Owns both concrete decoders for its whole life and forwards every call to whichever one Attach
 * selected. When none is selected, each call returns a fixed fallback.
 */
#include "movie/audio_decoder_wrapper.h"

#include "movie/media_wrapper.h"

AudioDecoderWrapper::AudioDecoderWrapper()
    : acmWrapper_(new AcmWrapper), mp3Decoder_(new Mp3AudioDecoder) {}

AudioDecoderWrapper::~AudioDecoderWrapper() {
  delete mp3Decoder_;
  delete acmWrapper_;
}

const char* AudioDecoderWrapper::GetName() {
  return selected_ != nullptr ? selected_->GetName() : "Audio Decoder Wrapper";
}

int AudioDecoderWrapper::Attach(MediaComponent* upstream) {
  // The ACM wrapper is offered the stream first and the MP3 decoder second.
  selected_ = AttachFirstAccepting<AudioDecoder>(upstream, acmWrapper_, mp3Decoder_);
  return selected_ != nullptr ? MEDIA_OK : MEDIA_FAILED;
}

int AudioDecoderWrapper::Detach() {
  if (selected_ != nullptr) {
    // Only the selected decoder is detached. The other one was never attached.
    selected_->Detach();
    selected_ = nullptr;
  }
  return MEDIA_OK;
}

const WaveFormat* AudioDecoderWrapper::GetOutputFormat() {
  return selected_ != nullptr ? selected_->GetOutputFormat() : nullptr;
}

int AudioDecoderWrapper::Reset() {
  return selected_ != nullptr ? selected_->Reset() : MEDIA_FAILED;
}

std::uint32_t AudioDecoderWrapper::Read(std::uint8_t* destination, std::uint32_t bytes) {
  return selected_ != nullptr ? selected_->Read(destination, bytes) : 0;
}
