#include "platform/video_codec.h"

extern "C" {
#include <libavcodec/codec_id.h>
}

#include <cctype>
#include <cstring>
#include <memory>

#include "platform/video_stream_decoder.h"

namespace plat {

struct VideoCodec {
  VideoStreamDecoder decoder;
  const char* description = "";
  bool begun = false;
};

namespace {

struct KnownCodec {
  const char* fourCC;  // upper case
  AVCodecID id;
  const char* description;
};

constexpr KnownCodec kKnownCodecs[] = {
    {"XVID", AV_CODEC_ID_MPEG4, "MPEG-4 Part 2 video codec"},
    {"DX50", AV_CODEC_ID_MPEG4, "MPEG-4 Part 2 video codec"},
    {"FMP4", AV_CODEC_ID_MPEG4, "MPEG-4 Part 2 video codec"},
    {"DIVX", AV_CODEC_ID_MPEG4, "MPEG-4 Part 2 video codec"},
    {"MP4V", AV_CODEC_ID_MPEG4, "MPEG-4 Part 2 video codec"},
    {"DIV3", AV_CODEC_ID_MSMPEG4V3, "Microsoft MPEG-4 video codec V3"},
    {"MP43", AV_CODEC_ID_MSMPEG4V3, "Microsoft MPEG-4 video codec V3"},
    {"DIV4", AV_CODEC_ID_MSMPEG4V3, "Microsoft MPEG-4 video codec V3"},
    {"MP42", AV_CODEC_ID_MSMPEG4V2, "Microsoft MPEG-4 video codec V2"},
    {"MJPG", AV_CODEC_ID_MJPEG, "Motion JPEG video codec"},
};

const KnownCodec* FindCodec(std::uint32_t compression) {
  char upper[5] = {};
  for (int i = 0; i < 4; ++i) {
    upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(compression >> (8 * i))));
  }
  for (const KnownCodec& codec : kKnownCodecs) {
    if (std::memcmp(codec.fourCC, upper, 4) == 0) {
      return &codec;
    }
  }
  return nullptr;
}

}  // namespace

VideoCodec* VideoCodec_Open(std::uint32_t compression, std::int32_t width, std::int32_t height) {
  const KnownCodec* known = FindCodec(compression);
  if (known == nullptr) {
    return nullptr;
  }
  auto codec = std::make_unique<VideoCodec>();
  if (!codec->decoder.Open(known->id, compression, width, height, VideoPixels::Bgr24)) {
    return nullptr;
  }
  codec->description = known->description;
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

bool VideoCodec_Decompress(VideoCodec* codec, const void* data, std::uint32_t size,
                           std::uint8_t* output) {
  if (codec == nullptr || !codec->begun) {
    return false;
  }
  return codec->decoder.Decode(data, size, output, 0);
}

}  // namespace plat
