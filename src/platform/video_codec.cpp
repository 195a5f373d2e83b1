/*
 * Wraps one VideoStreamDecoder behind the opaque handle of the codec-manager style calls. Open
 * picks the decoder from the compression tag; Begin sets the output layout and must come before
 * Decompress or Drain, which refuse until then and again after End. Every call writes tightly
 * packed rows, passing stride 0 to the decoder.
 */
#include "platform/video_codec.h"

#include <memory>

#include "platform/video_codec_tags.h"
#include "platform/video_stream_decoder.h"

namespace plat {

struct VideoCodec {
  VideoStreamDecoder decoder;
  const char* description = "";
  bool begun = false;
};

VideoCodec* VideoCodec_Open(std::uint32_t compression, std::int32_t width, std::int32_t height) {
  const VideoCodecChoice* known = VideoCodec_ForTag(compression);
  if (known == nullptr) {
    return nullptr;
  }
  auto codec = std::make_unique<VideoCodec>();
  // Bgr24 is only the layout the decoder opens with; Begin replaces it.
  if (!codec->decoder.Open(known->codecId, compression, width, height, VideoPixels::Bgr24)) {
    return nullptr;
  }
  codec->description = known->description;
  // Ownership passes to the caller, who frees it with VideoCodec_Close; the early returns above
  // let the unique_ptr destroy the half-built codec.
  return codec.release();
}

void VideoCodec_Close(VideoCodec* codec) {
  delete codec;
}

const char* VideoCodec_Description(const VideoCodec* codec) {
  return codec != nullptr ? codec->description : "";
}

bool VideoCodec_Begin(VideoCodec* codec, VideoPixels pixels) {
  if (codec == nullptr) {
    return false;
  }
  codec->decoder.SetPixels(pixels);
  codec->begun = true;
  return true;
}

void VideoCodec_End(VideoCodec* codec) {
  if (codec != nullptr) {
    codec->begun = false;
  }
}

VideoDecodeResult VideoCodec_Decompress(VideoCodec* codec, const void* data, std::uint32_t size,
                                        std::uint8_t* output) {
  if (codec == nullptr || !codec->begun) {
    return VideoDecodeResult::Refused;
  }
  return codec->decoder.Decode(data, size, output, 0);
}

VideoDecodeResult VideoCodec_Drain(VideoCodec* codec, std::uint8_t* output) {
  if (codec == nullptr || !codec->begun) {
    return VideoDecodeResult::Refused;
  }
  return codec->decoder.Drain(output, 0);
}

}  // namespace plat
