#pragma once
// Which libavcodec decoder serves a movie stream's compression (its four
// characters, first in the low byte), by libavformat's own table of the tags
// AVI files carry, in any letter case: every tag it maps to MPEG-4 Part 2,
// to one of the Microsoft MPEG-4 versions or to Motion JPEG. Both the MPEG-4
// library's entry and the system video codecs choose their decoder here.
#include <cstdint>

namespace plat {

struct VideoCodecChoice {
  int codecId;  // an AVCodecID
  const char* description;
};

// Null when the tag names no codec the movie decoders serve.
const VideoCodecChoice* VideoCodec_ForTag(std::uint32_t tag);

// The choice for the MPEG-4 library: the compression's own codec, or MPEG-4
// Part 2 (the library's stream) when the compression names none.
const VideoCodecChoice& VideoCodec_ForMpeg4Library(std::uint32_t tag);

}  // namespace plat
