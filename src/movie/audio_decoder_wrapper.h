#pragma once
// AudioDecoderWrapper ("Audio Decoder Wrapper"): the movie's audio decoder.
// Attaching offers the demuxer to the ACM wrapper first, then to the MP3
// decoder, and forwards to the first that accepts.
#include "movie/audio_acm_wrapper.h"
#include "movie/media_interfaces.h"
#include "movie/mp3_audio_decoder.h"

class AudioDecoderWrapper final : public AudioDecoder {
 public:
  AudioDecoderWrapper();
  ~AudioDecoderWrapper();

  MediaComponentType GetType() override { return COMPONENT_AUDIO_DECODER; }
  const char* GetName() override;
  int Attach(MediaComponent* upstream) override;
  int Detach() override;
  std::uint32_t GetFlags() override { return 0; }
  int Control(int, int) override { return MEDIA_FAILED; }

  // With none selected: null, 1 and 0 bytes.
  const WaveFormat* GetOutputFormat() override;
  int Reset() override;
  std::uint32_t Read(std::uint8_t* destination, std::uint32_t bytes) override;

 private:
  AcmWrapper* acmWrapper_ = nullptr;
  Mp3AudioDecoder* mp3Decoder_ = nullptr;
  AudioDecoder* selected_ = nullptr;
};
