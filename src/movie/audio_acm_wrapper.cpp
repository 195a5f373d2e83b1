/*
 * Decodes compressed sound through a platform converter into a ring that Read drains. Attach takes
 * stream 0 of a demuxer, rewrites a Layer-3 format if needed and derives the PCM output. It then
 * opens the converter and sizes the source and destination buffers. Read takes its data from the
 * ring and calls FillRing to refill it. FillRing pulls whole-block source reads through the
 * reader, converts them into the destination buffer and moves the result into the ring. pending_
 * carries converted bytes that did not fit in the ring yet. Close clears everything, and Attach
 * calls it first so a second attach starts fresh.
 */
#include "movie/audio_acm_wrapper.h"

#include <algorithm>
#include <cstring>

#include "movie/audio_pcm_format.h"
#include "movie/little_endian.h"

namespace {

constexpr std::uint32_t kSourceBytes = 2048;
constexpr std::uint32_t kLeastSourceBlocks = 8;
constexpr std::uint32_t kReadPieceBytes = 16384;

}  // namespace

void AcmWrapper_RewriteLayer3Format(AudioFormatBlock* format) {
  std::uint8_t* bytes = format->bytes;
  // The early return makes the rewrite happen once. The bytes are written into the demuxer's own
  // format block, so later readers of that format see the 12 extra bytes.
  if (ReadLE16(bytes) != AUDIO_TAG_MPEG_LAYER3 || ReadLE16(bytes + 16) == 12) {
    return;
  }
  WriteLE16(bytes + 16, 12);    // extra size
  WriteLE16(bytes + 18, 1);     // id: MPEG
  WriteLE32(bytes + 20, 2);     // flags: no padding
  WriteLE16(bytes + 24, 313);   // block size
  WriteLE16(bytes + 26, 1);     // frames a block
  WriteLE16(bytes + 28, 1393);  // codec delay
}

std::uint32_t AcmWrapper_SourceBytes(std::uint32_t blockAlign) {
  if (blockAlign == 0) {
    return 0;
  }
  // A block align of 36 gives 2,048 − 32 = 2,016, which beats 8 × 36 = 288. A block align of 1,024
  // gives the eight-block minimum of 8,192.
  return std::max(kSourceBytes - kSourceBytes % blockAlign, kLeastSourceBlocks * blockAlign);
}

AcmWrapper::~AcmWrapper() {
  Close();
}

const char* AcmWrapper::GetName() {
  if (codec_ == nullptr) {
    return "ACM Wrapper";
  }
  // name_ holds one byte more than the copy limit and is zero-initialized, so the name always ends
  // in a zero.
  std::strncpy(name_, plat::AudioCodec_Name(codec_), MEDIA_NAME_CHARACTERS);
  return name_;
}

int AcmWrapper::Attach(MediaComponent* upstream) {
  if (upstream == nullptr || upstream->GetType() != COMPONENT_DEMUXER) {
    return MEDIA_FAILED;
  }
  // Closing first releases the converter and buffers of any earlier stream before this one is
  // taken.
  Close();
  demuxer_ = static_cast<MediaDemuxer*>(upstream);
  AudioFormatBlock* format = demuxer_->GetAudioFormat(0);
  if (format == nullptr) {
    demuxer_ = nullptr;
    return MEDIA_FAILED;
  }
  AcmWrapper_RewriteLayer3Format(format);
  // The output format is derived after the rewrite, from the block as the converter will see it.
  const WaveFormat pcm = AudioPcmOutputFormat(*format);
  const std::uint8_t* bytes = format->bytes;
  plat::AudioStreamFormat stream;
  stream.formatTag = ReadLE16(bytes);
  stream.channels = ReadLE16(bytes + 2);
  stream.samplesPerSecond = ReadLE32(bytes + 4);
  stream.blockAlign = ReadLE16(bytes + AudioFormatBlock::kBlockAlignOffset);
  stream.bitsPerSample = ReadLE16(bytes + 14);
  codec_ = plat::AudioCodec_Open(stream, {pcm.channels, pcm.bitsPerSample});
  const std::uint32_t sourceBytes = AcmWrapper_SourceBytes(stream.blockAlign);
  const std::uint32_t destinationBytes = plat::AudioCodec_DestinationBytes(codec_, sourceBytes);
  // A failure here leaves the wrapper as closed, with no demuxer, no format and no converter.
  if (codec_ == nullptr || destinationBytes == 0) {
    Close();
    return MEDIA_FAILED;
  }
  RingBuffer_Reset(&ring_);
  source_.assign(sourceBytes, 0);
  destination_.assign(destinationBytes, 0);
  blockAlign_ = stream.blockAlign;
  // The reader gets the source size and block align, so its tail pieces stay whole blocks.
  reader_.Restart(sourceBytes, blockAlign_);
  pending_ = 0;
  format_ = pcm;
  return MEDIA_OK;
}

void AcmWrapper::Close() {
  plat::AudioCodec_Close(codec_);
  codec_ = nullptr;
  demuxer_ = nullptr;
  format_.reset();
  source_ = {};
  destination_ = {};
  pending_ = 0;
}

int AcmWrapper::Detach() {
  Close();
  return MEDIA_OK;
}

const WaveFormat* AcmWrapper::GetOutputFormat() {
  return format_.has_value() ? &*format_ : nullptr;
}

int AcmWrapper::Reset() {
  RingBuffer_Reset(&ring_);
  pending_ = 0;
  // The reader starts over at its full read size. The demuxer's position is not touched here.
  reader_.Restart(static_cast<std::uint32_t>(source_.size()), blockAlign_);
  return MEDIA_OK;
}

// Converts source buffers until the ring has no room for what came out, or
// until the stream is all read. What did not fit waits for the next read.
void AcmWrapper::FillRing() {
  for (;;) {
    // pending_ must be moved into the ring before the next conversion, because that conversion
    // overwrites destination_. If the ring cannot take all of it, FillRing stops and keeps
    // pending_ for a later call.
    if (pending_ != 0) {
      if (RingBuffer_IsFull(&ring_, pending_) != 0) {
        return;
      }
      RingBuffer_Write(&ring_, destination_.data(), pending_);
      pending_ = 0;
    }
    const std::uint32_t read = reader_.Read(demuxer_, source_.data());
    if (read == 0) {
      return;
    }
    std::uint32_t used = 0;
    // The converter writes into destination_ and sets pending_ to the number of bytes it produced.
    plat::AudioCodec_Convert(codec_, source_.data(), read, destination_.data(),
                             static_cast<std::uint32_t>(destination_.size()), &used, &pending_);
  }
}

std::uint32_t AcmWrapper::Read(std::uint8_t* destination, std::uint32_t bytes) {
  if (codec_ == nullptr || destination == nullptr || bytes == 0) {
    return 0;
  }
  // Attach sets format_ together with codec_ and Close clears both, so format_ has a value here.
  // Silence is the midpoint: 0x80 for unsigned 8-bit samples and 0 for 16-bit ones.
  const std::uint8_t silence = format_->bitsPerSample == 8 ? 0x80 : 0;
  return ByteRing_ReadToppedUp(&ring_.ring, destination, bytes, kReadPieceBytes, silence,
                               [this] { FillRing(); });
}
