#pragma once
// The system's video codecs, reached the way a codec manager is: a codec is
// opened for a stream's compression (its four characters, first in the low
// byte), started for an output layout, and decompresses one chunk at a time
// into a bottom-up frame of the stream's size. libavcodec stands behind them:
// MPEG-4 Part 2 (XVID, DX50, FMP4, DIVX, MP4V), the Microsoft MPEG-4
// versions 3 (DIV3, MP43, DIV4) and 2 (MP42), and Motion JPEG (MJPG), the
// letters in either case.
#include <cstdint>

#include "platform/video_pixels.h"

namespace plat {

struct VideoCodec;

// A codec for the compression at width x height; null when none decodes it
// or the size is none a frame may have.
VideoCodec* VideoCodec_Open(std::uint32_t compression, std::int32_t width, std::int32_t height);
void VideoCodec_Close(VideoCodec* codec);
// What the codec calls itself.
const char* VideoCodec_Description(const VideoCodec* codec);
// Starts decompressing into `pixels` (every layout is written).
bool VideoCodec_Begin(VideoCodec* codec, VideoPixels pixels);
void VideoCodec_End(VideoCodec* codec);
// Decompresses one chunk into `output` (width x height pixels of the begun
// layout); a null output only decodes (a chunk being skipped). False when the
// codec was not begun or refused the chunk.
bool VideoCodec_Decompress(VideoCodec* codec, const void* data, std::uint32_t size,
                           std::uint8_t* output);

}  // namespace plat
