#pragma once
// Mp3AudioDecoder ("MPEG-1 Layer III Audio Decoder"): decodes MPEG audio
// (format tags 0x55 and 0x50) pulled from the demuxer in reads of 16,384
// bytes, keeps the PCM in the shared PcmRing and hands it out in the amounts
// asked for. The ring is topped up before every read, so one refill never
// waits for more than the decoding of the data in hand.
#include <cstdint>
#include <optional>
#include <vector>

#include "movie/audio_stream_reader.h"
#include "movie/media_interfaces.h"
#include "platform/mp3_decoder.h"

// The decoding library's three calls; tests give a scripted stand-in.
struct Mp3DecodeCalls {
  void (*init)(plat::Mp3State* state) = plat::InitMP3;
  void (*exit)(plat::Mp3State* state) = plat::ExitMP3;
  int (*decode)(plat::Mp3State* state, const std::uint8_t* input, std::int32_t inputBytes,
                std::uint8_t* output, std::int32_t outputSize,
                std::int32_t* done) = plat::decodeMP3;
};

inline constexpr std::uint32_t MP3_INPUT_BYTES = 16384;
inline constexpr std::uint32_t MP3_OUTPUT_BYTES = 65536;
// Reads of this size or more are served in pieces of it.
inline constexpr std::uint32_t MP3_READ_PIECE_BYTES = 32768;

class Mp3AudioDecoder;
// One decode call's worth: 1 when a call was made (its output in `output`,
// `done` bytes), 0 when the demuxer has nothing left. Input is read 16,384
// bytes at a time, the stream's last bytes in smaller pieces. A frame still
// inside the decoder is taken before more input is read.
int Mp3AudioDecoder_DecodeChunk(Mp3AudioDecoder* decoder, std::uint8_t* output,
                                std::int32_t outputSize, std::int32_t* done);

class Mp3AudioDecoder final : public AudioDecoder {
 public:
  explicit Mp3AudioDecoder(const Mp3DecodeCalls& calls = {});
  ~Mp3AudioDecoder();

  MediaComponentType GetType() override { return COMPONENT_AUDIO_DECODER; }
  const char* GetName() override { return "MPEG-1 Layer III Audio Decoder"; }
  // Takes a demuxer with an MPEG audio stream and prefills the ring; the first
  // frame decoded is not queued.
  int Attach(MediaComponent* upstream) override;
  int Detach() override;
  std::uint32_t GetFlags() override { return 0; }
  int Control(int, int) override { return MEDIA_FAILED; }

  const WaveFormat* GetOutputFormat() override;
  // Drops everything decoded and restarts the decoder; the demuxer's audio
  // position stays where it is.
  int Reset() override;
  // `bytes` once the ring was topped up: the read that meets the stream's end
  // gives its last sound followed by silence; 0 once all was given.
  std::uint32_t Read(std::uint8_t* destination, std::uint32_t bytes) override;

 private:
  friend int Mp3AudioDecoder_DecodeChunk(Mp3AudioDecoder* decoder, std::uint8_t* output,
                                         std::int32_t outputSize, std::int32_t* done);
  void FillRing();

  Mp3DecodeCalls calls_;
  MediaDemuxer* demuxer_ = nullptr;
  std::optional<WaveFormat> format_;
  std::vector<std::uint8_t> input_;
  std::vector<std::uint8_t> output_;
  plat::Mp3State state_;
  int lastResult_ = plat::MP3_NEED_MORE;
  std::int32_t bytesDone_ = 0;
  AudioStreamReader reader_;
};
