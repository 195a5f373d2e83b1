#include "movie/audio_acm_wrapper.h"

#include "movie/audio_pcm_format.h"
#include "movie/little_endian.h"

void AcmWrapper_RewriteLayer3Format(AudioFormatBlock* format) {
  std::uint8_t* bytes = format->bytes;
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

int AcmWrapper::Attach(MediaComponent* upstream) {
  if (upstream == nullptr || upstream->GetType() != COMPONENT_DEMUXER) {
    return MEDIA_FAILED;
  }
  demuxer_ = static_cast<MediaDemuxer*>(upstream);
  AudioFormatBlock* format = demuxer_->GetAudioFormat(0);
  if (format == nullptr) {
    return MEDIA_FAILED;
  }
  AcmWrapper_RewriteLayer3Format(format);
  // The next step asks the compression manager for its largest format, and
  // there is none: the stream is refused here.
  return MEDIA_FAILED;
}

int AcmWrapper::Detach() {
  demuxer_ = nullptr;
  return MEDIA_OK;
}

int AcmWrapper::Reset() {
  RingBuffer_Reset(&ring_);
  return MEDIA_OK;
}
