#pragma once
// AcmWrapper ("ACM Wrapper"): the audio decoder tried first. It converts any
// stream a system sound converter decodes (platform/audio_codec.h: PCM, MS
// and IMA ADPCM) into the PCM format of the stream's rate, through a source
// buffer of whole blocks, a destination buffer and a ring of 128,000 bytes.
// MPEG audio is left to the MP3 decoder, which the decoder wrapper tries next.
#include <cstdint>
#include <optional>
#include <vector>

#include "movie/audio_stream_reader.h"
#include "movie/media_interfaces.h"
#include "movie/pcm_ring.h"
#include "platform/audio_codec.h"

// A Layer-3 format whose extra size is not 12 gets the standard 12 extra bytes
// written into the stream's stored format.
void AcmWrapper_RewriteLayer3Format(AudioFormatBlock* format);

// The source buffer: 2,048 bytes less what is not a whole block, at least
// eight blocks.
std::uint32_t AcmWrapper_SourceBytes(std::uint32_t blockAlign);

class AcmWrapper final : public AudioDecoder {
 public:
  AcmWrapper() = default;
  ~AcmWrapper();

  MediaComponentType GetType() override { return COMPONENT_AUDIO_DECODER; }
  // The converter's name while a stream is open, cut to 128 characters.
  const char* GetName() override;
  // Takes a demuxer's stream when a converter opens for it (a Layer-3 format
  // is rewritten first, then refused).
  int Attach(MediaComponent* upstream) override;
  int Detach() override;
  std::uint32_t GetFlags() override { return 0; }
  int Control(int, int) override { return MEDIA_FAILED; }

  const WaveFormat* GetOutputFormat() override;
  // Empties the ring and drops what waited to go in.
  int Reset() override;
  // Pieces of 16,384 bytes, each after converting until the ring is full; the
  // read that meets the stream's end gives its last sound, then silence; 0
  // once all was given or without a stream.
  std::uint32_t Read(std::uint8_t* destination, std::uint32_t bytes) override;

 private:
  void Close();
  void FillRing();

  MediaDemuxer* demuxer_ = nullptr;
  plat::AudioCodec* codec_ = nullptr;
  std::uint32_t blockAlign_ = 0;
  std::uint32_t pending_ = 0;  // converted bytes that did not fit in the ring yet
  std::vector<std::uint8_t> source_;
  std::vector<std::uint8_t> destination_;
  std::optional<WaveFormat> format_;
  AudioStreamReader reader_;
  RingBuffer ring_;
  char name_[MEDIA_NAME_CHARACTERS + 1] = {};
};
