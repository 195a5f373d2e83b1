#pragma once
// Writes MPEG-4 Part 2 video the movie decoder reads, with libavcodec's MPEG-4
// encoder: frames drawn by code, tagged "DIVX", without B-frames unless asked
// and with a key frame every 12, one AVI "00dc" chunk per frame in the order
// they are decoded (key frames flagged 0x10 in the index), and AVI recipes
// that carry them.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "datakit/avi_writer.h"

namespace datakit {

// The colour 0x00RRGGBB of pixel (x, y) of frame `frame`, the top row being y 0.
using Mpeg4Painter = std::function<std::uint32_t(int frame, int x, int y)>;

// MPEG-4 Part 2 by default; the other codecs a movie may be in, for the
// system codecs' tests.
enum class VideoEncoding { Mpeg4, MsMpeg4V2, MsMpeg4V3, Mjpeg };

struct Mpeg4Video {
  int width = 0;  // even sizes: the encoder's colour planes are half size
  int height = 0;
  int frames = 0;
  Mpeg4Painter paint;
  VideoEncoding encoding = VideoEncoding::Mpeg4;
  // B-frames between the others (MPEG-4 Part 2 only), as XviD and DivX 5
  // files usually have.
  int bFrames = 0;
};

// One chunk per frame, in order; empty when the encoder refuses the video.
std::vector<AviChunk> EncodeMpeg4Chunks(const Mpeg4Video& video);

// One video stream of `chunks` at 25 frames a second whose header says
// headerWidth x headerHeight, with `fourCC` as the stream's handler and as the
// format's compression.
AviRecipe Mpeg4AviRecipe(int headerWidth, int headerHeight, std::string_view fourCC,
                         std::vector<AviChunk> chunks);

}  // namespace datakit
