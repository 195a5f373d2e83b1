/*
 * Maps a four-character compression tag to one of a fixed list of served decoders by asking
 * libavformat which codec its AVI tag table names, then finding that codec in kServed. The
 * pointers returned point into that static table, so they stay valid for the program's life.
 */
#include "platform/video_codec_tags.h"

extern "C" {
#include <libavcodec/codec_id.h>
#include <libavformat/avformat.h>
}

namespace plat {

namespace {

constexpr VideoCodecChoice kServed[] = {
    {AV_CODEC_ID_MPEG4, "MPEG-4 Part 2 video codec"},
    {AV_CODEC_ID_MSMPEG4V3, "Microsoft MPEG-4 video codec V3"},
    {AV_CODEC_ID_MSMPEG4V2, "Microsoft MPEG-4 video codec V2"},
    {AV_CODEC_ID_MSMPEG4V1, "Microsoft MPEG-4 video codec V1"},
    {AV_CODEC_ID_MJPEG, "Motion JPEG video codec"},
};

}  // namespace

const VideoCodecChoice* VideoCodec_ForTag(std::uint32_t tag) {
  // The table matches a tag exactly first, then in any letter case.
  const AVCodecTag* const tables[] = {avformat_get_riff_video_tags(), nullptr};
  // A tag the table does not know gives AV_CODEC_ID_NONE, which matches no entry.
  const AVCodecID id = av_codec_get_id(tables, tag);
  for (const VideoCodecChoice& choice : kServed) {
    if (choice.codecId == id) {
      return &choice;
    }
  }
  return nullptr;
}

const VideoCodecChoice& VideoCodec_ForMpeg4Library(std::uint32_t tag) {
  const VideoCodecChoice* choice = VideoCodec_ForTag(tag);
  // Falls back to the first entry, MPEG-4 Part 2.
  return choice != nullptr ? *choice : kServed[0];
}

}  // namespace plat
