/*
 * Decodes MPEG audio from the demuxer through the decoding library, keeps it in the shared PCM
 * ring and serves reads from that ring. DecodeChunk first drains a frame the library still holds
 * and reads new input only when the library asks for more. FillRing repeats DecodeChunk while the
 * ring can take another output of the last size, and Read passes FillRing to the ring read as its
 * refill. Attach must run first.
 */
#include "movie/mp3_audio_decoder.h"

#include "movie/audio_pcm_format.h"
#include "movie/little_endian.h"
#include "movie/pcm_ring.h"

namespace {

// What each decode call is offered of the output buffer: one frame always fits.
constexpr std::int32_t kDecodeOutputBytes = 16384;

// A count outside the output is taken as nothing decoded.
void KeepInsideOutput(std::int32_t outputSize, std::int32_t* done) {
  // A negative count, or one past the buffer, would otherwise reach the ring write as a wrong
  // length once it is cast to unsigned.
  if (*done < 0 || *done > outputSize) {
    *done = 0;
  }
}

}  // namespace

Mp3AudioDecoder::Mp3AudioDecoder(const Mp3DecodeCalls& calls) : calls_(calls) {}

Mp3AudioDecoder::~Mp3AudioDecoder() {
  calls_.exit(&state_);
}

int Mp3AudioDecoder_DecodeChunk(Mp3AudioDecoder* decoder, std::uint8_t* output,
                                std::int32_t outputSize, std::int32_t* done) {
  if (decoder->lastResult_ == plat::MP3_OK) {
    // A frame came, so more may wait inside the decoder.
    decoder->lastResult_ =
        decoder->calls_.decode(&decoder->state_, nullptr, 0, output, outputSize, done);
    KeepInsideOutput(outputSize, done);
    if (decoder->lastResult_ != plat::MP3_NEED_MORE) {
      return 1;
    }
  }
  // The library still needs input, or it held nothing more. The reader pulls the next input from
  // the demuxer into input_. A read of 0 means the stream is used up, and no decode is made.
  const std::uint32_t read = decoder->reader_.Read(decoder->demuxer_, decoder->input_.data());
  if (read == 0) {
    return 0;
  }
  decoder->lastResult_ =
      decoder->calls_.decode(&decoder->state_, decoder->input_.data(),
                             static_cast<std::int32_t>(read), output, outputSize, done);
  KeepInsideOutput(outputSize, done);
  return 1;
}

int Mp3AudioDecoder::Attach(MediaComponent* upstream) {
  if (upstream == nullptr || upstream->GetType() != COMPONENT_DEMUXER) {
    return MEDIA_FAILED;
  }
  auto* demuxer = static_cast<MediaDemuxer*>(upstream);
  const AudioFormatBlock* format = demuxer->GetAudioFormat(0);
  const std::uint16_t tag = format != nullptr ? ReadLE16(format->bytes) : 0;
  if (tag != AUDIO_TAG_MPEG_LAYER3 && tag != AUDIO_TAG_MPEG) {
    return MEDIA_FAILED;
  }
  demuxer_ = demuxer;
  calls_.init(&state_);
  // Starting at NEED_MORE makes the first chunk read input instead of draining an empty library.
  lastResult_ = plat::MP3_NEED_MORE;
  bytesDone_ = 0;
  reader_.Restart(MP3_INPUT_BYTES, 1);
  PcmRing_Reset();
  input_.assign(MP3_INPUT_BYTES, 0);
  output_.assign(MP3_OUTPUT_BYTES, 0);
  // The first decoded frame is not queued.
  Mp3AudioDecoder_DecodeChunk(this, output_.data(), kDecodeOutputBytes, &bytesDone_);
  // FillRing's first fit test uses the size of this unqueued first output.
  FillRing();
  format_ = AudioPcmOutputFormat(*format);
  return MEDIA_OK;
}

int Mp3AudioDecoder::Detach() {
  demuxer_ = nullptr;
  format_.reset();
  input_ = {};
  output_ = {};
  calls_.exit(&state_);
  return MEDIA_OK;
}

const WaveFormat* Mp3AudioDecoder::GetOutputFormat() {
  return format_.has_value() ? &*format_ : nullptr;
}

int Mp3AudioDecoder::Reset() {
  PcmRing_Reset();
  lastResult_ = plat::MP3_NEED_MORE;
  reader_.Restart(MP3_INPUT_BYTES, 1);
  // Exit then init discards what the library buffered. The ring and the reader restart with it, so
  // no stale sound follows.
  calls_.exit(&state_);
  calls_.init(&state_);
  return MEDIA_OK;
}

// Decodes until the ring has no room for another output of the last size, or
// until the demuxer ran dry.
void Mp3AudioDecoder::FillRing() {
  // The loop stops once the ring would refuse a block of bytesDone_ bytes, so a decoded block is
  // not produced only to be dropped.
  while (PcmRing_IsFull(static_cast<std::uint32_t>(bytesDone_)) == 0) {
    if (Mp3AudioDecoder_DecodeChunk(this, output_.data(), kDecodeOutputBytes, &bytesDone_) == 0) {
      return;
    }
    PcmRing_Write(output_.data(), static_cast<std::uint32_t>(bytesDone_));
  }
}

std::uint32_t Mp3AudioDecoder::Read(std::uint8_t* destination, std::uint32_t bytes) {
  // Nothing is served before Attach set the format, into a null buffer, or for zero bytes.
  if (!format_.has_value() || destination == nullptr || bytes == 0) {
    return 0;
  }
  return ByteRing_ReadToppedUp(PcmRing_Ring(), destination, bytes, MP3_READ_PIECE_BYTES, 0,
                               [this] { FillRing(); });
}
