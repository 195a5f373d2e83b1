#pragma once
// The system's video codecs, reached the way a codec manager is: a codec is
// opened for a stream's compression (its four characters, first in the low
// byte), started for an output layout, and decompresses one chunk at a time
// into a bottom-up frame of the stream's size. libavcodec stands behind them:
// MPEG-4 Part 2, the Microsoft MPEG-4 versions and Motion JPEG, under every
// tag libavformat knows them by (platform/video_codec_tags.h).
#include <cstdint>

#include "platform/video_decode_result.h"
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
// layout); a null output only decodes (a chunk being skipped). Refused when
// the codec was not begun or refused the chunk; Held when a codec that puts
// B-frames in order owes this chunk's picture until the next chunk.
VideoDecodeResult VideoCodec_Decompress(VideoCodec* codec, const void* data, std::uint32_t size,
                                        std::uint8_t* output);
// After the last chunk: a picture the codec still holds, into `output`.
VideoDecodeResult VideoCodec_Drain(VideoCodec* codec, std::uint8_t* output);

}  // namespace plat
