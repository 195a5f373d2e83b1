#pragma once
// Movies with real MPEG-4 pictures for the video tests: every frame is four
// quadrants of known colours, encoded with the data kit's MPEG-4 writer, so a
// decoded frame can be checked at the quadrants' centres (the codec is lossy:
// within a tolerance).
#include <cstdint>
#include <string_view>
#include <vector>

#include "datakit/avi_writer.h"
#include "datakit/mpeg4_writer.h"
#include "movie/byte_buffer.h"
#include "movie_fixture.h"

namespace video_test {

inline constexpr int kMovieWidth = 64;
inline constexpr int kMovieHeight = 48;

// 0x00RRGGBB of quadrant 0 top left, 1 top right, 2 bottom left, 3 bottom right.
std::uint32_t QuadrantColour(int frame, int quadrant);

// `frames` frames of the quadrant pattern at width x height, one chunk each,
// with `bFrames` B-frames between the others.
std::vector<datakit::AviChunk> PatternChunks(
    int width, int height, int frames,
    datakit::VideoEncoding encoding = datakit::VideoEncoding::Mpeg4, int bFrames = 0);
// The pattern movie as a file: its header says headerWidth x headerHeight.
std::vector<std::uint8_t> PatternMovie(std::vector<datakit::AviChunk> chunks,
                                       std::string_view fourCC = "DIVX",
                                       int headerWidth = kMovieWidth,
                                       int headerHeight = kMovieHeight);

// The pattern movie at the fixture's size with a stream handler and a format
// compression of its own (files often carry, say, "divx" and "DIV3").
std::vector<std::uint8_t> PatternMovieTagged(std::vector<datakit::AviChunk> chunks,
                                             std::string_view handler,
                                             std::string_view compression);

// Pixel (x, y) (y 0 the top row) of a bottom-up frame in a VideoPixelFormat
// code's RGB layout, as 0x00RRGGBB with every channel widened to 8 bits.
std::uint32_t FramePixel(const ByteBuffer& frame, int code, int width, int height, int x, int y);

// Every channel within `tolerance` of the other's.
bool NearColour(std::uint32_t a, std::uint32_t b, int tolerance = 28);

// Checks the four quadrant centres of a decoded frame against frame `frame`
// of the pattern.
void ExpectPatternFrame(const ByteBuffer& decoded, int code, int width, int height, int frame);

}  // namespace video_test
