#pragma once
// AcmWrapper ("ACM Wrapper"): the audio decoder tried first, which would
// convert any stream a system compression manager can decode. No such manager
// exists here, so it refuses every stream after preparing its format, and the
// decoder wrapper goes on to the MP3 decoder. The conversion itself is left out.
#include "movie/media_interfaces.h"
#include "movie/pcm_ring.h"

// A Layer-3 format whose extra size is not 12 gets the standard 12 extra bytes
// written into the stream's stored format.
void AcmWrapper_RewriteLayer3Format(AudioFormatBlock* format);

class AcmWrapper final : public AudioDecoder {
 public:
  MediaComponentType GetType() override { return COMPONENT_AUDIO_DECODER; }
  const char* GetName() override { return "ACM Wrapper"; }
  // Takes a demuxer's stream format, rewriting a Layer-3 one, then refuses:
  // there is no compression manager to ask for the format's size.
  int Attach(MediaComponent* upstream) override;
  int Detach() override;
  std::uint32_t GetFlags() override { return 0; }
  int Control(int, int) override { return MEDIA_FAILED; }

  // Null: no stream is ever opened.
  const WaveFormat* GetOutputFormat() override { return nullptr; }
  // Empties the ring (nothing converted is ever pending).
  int Reset() override;
  std::uint32_t Read(std::uint8_t*, std::uint32_t) override { return 0; }

 private:
  MediaDemuxer* demuxer_ = nullptr;  // remembered while attaching, kept by nothing else
  RingBuffer ring_;
};
