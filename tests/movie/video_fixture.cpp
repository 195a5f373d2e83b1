/*
 * Builds MPEG-4 test movies whose frames are four flat-coloured quadrants, and checks decoded
 * frames against them. QuadrantColour feeds both sides. PatternChunks draws each frame from it
 * before encoding. ExpectPatternFrame samples each quadrant's centre through FramePixel, which
 * widens a bottom-up RGB pixel to 0x00RRGGBB, and compares it with the expected colour using
 * NearColour. PatternMovie and PatternMovieTagged wrap the chunks in an AVI file.
 */
#include "video_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "datakit/mpeg4_writer.h"
#include "movie/media_formats.h"

namespace video_test {

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr std::uint32_t kColours[] = {0xE02020, 0x20C040, 0x2040E0, 0xE0E020,
                                      0x20D0D0, 0xD020D0, 0x808080, 0xF0F0F0};
constexpr int kColourCount = sizeof kColours / sizeof kColours[0];

// Channel c (0 blue, 1 green, 2 red) of a 0x00RRGGBB colour.
int Channel(std::uint32_t colour, int c) {
  return static_cast<int>((colour >> (8 * c)) & 0xFF);
}

// A channel of `bits` bits widened to 8.
std::uint32_t Widen(std::uint32_t value, int bits) {
  // Copies the top bits of the value into the new low bits so the full range reaches 255: 5-bit 31
  // gives (31 << 3) | (31 >> 2) = 248 | 7 = 255.
  return (value << (8 - bits)) | (value >> (2 * bits - 8));
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace

std::uint32_t QuadrantColour(int frame, int quadrant) {
  // Each frame starts three colours further on, modulo eight: frame 1 quadrant 2 is index 5.
  return QUORVEL_UNITY_FILE::kColours[(frame * 3 + quadrant) % QUORVEL_UNITY_FILE::kColourCount];
}

std::vector<datakit::AviChunk> PatternChunks(int width, int height, int frames,
                                             datakit::VideoEncoding encoding, int bFrames) {
  datakit::Mpeg4Video video{width,
                            height,
                            frames,
                            [width, height](int frame, int x, int y) {
                              // The bottom half adds 2 and the right half adds 1: at 64 x 48,
                              // pixel (40, 30) is quadrant 3.
                              const int quadrant = (y >= height / 2 ? 2 : 0) + (x >= width / 2);
                              return QuadrantColour(frame, quadrant);
                            },
                            encoding,
                            bFrames};
  std::vector<datakit::AviChunk> chunks = datakit::EncodeMpeg4Chunks(video);
  // A wrong chunk count is reported without stopping the test, and the chunks are returned anyway.
  EXPECT_EQ(chunks.size(), static_cast<std::size_t>(frames));
  return chunks;
}

std::vector<std::uint8_t> PatternMovie(std::vector<datakit::AviChunk> chunks,
                                       std::string_view fourCC, int headerWidth, int headerHeight) {
  return datakit::BuildAvi(
             datakit::Mpeg4AviRecipe(headerWidth, headerHeight, fourCC, std::move(chunks)))
      .bytes;
}

std::vector<std::uint8_t> PatternMovieTagged(std::vector<datakit::AviChunk> chunks,
                                             std::string_view handler,
                                             std::string_view compression) {
  datakit::AviRecipe recipe =
      datakit::Mpeg4AviRecipe(kMovieWidth, kMovieHeight, handler, std::move(chunks));
  // The handler becomes the recipe's four-character code; the first stream's format is then
  // replaced with a 24-bit one carrying the separate compression tag.
  recipe.streams[0].format = datakit::AviVideoFormat(kMovieWidth, kMovieHeight, 24, compression);
  return datakit::BuildAvi(recipe).bytes;
}

std::uint32_t FramePixel(const ByteBuffer& frame, int code, int width, int height, int x, int y) {
  const int bytes = code == PIXFMT_RGB24 ? 3 : code == PIXFMT_RGB32 ? 4 : 2;
  // Rows are stored bottom-up: at 64 x 48 in RGB24, (16, 12) sits at (35 x 64 + 16) x 3 = 6768.
  const std::size_t offset =
      (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) +
       static_cast<std::size_t>(x)) *
      static_cast<std::size_t>(bytes);
  EXPECT_LE(offset + static_cast<std::size_t>(bytes), frame.size);
  const std::uint8_t* p = frame.data + offset;
  if (bytes >= 3) {
    // Bytes run blue, green, red; the fourth RGB32 byte is ignored.
    return static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[0];
  }
  const std::uint32_t pixel = static_cast<std::uint32_t>(p[0] | p[1] << 8);
  using QUORVEL_UNITY_FILE::Widen;
  if (code == PIXFMT_RGB565) {
    return Widen(pixel >> 11, 5) << 16 | Widen((pixel >> 5) & 63, 6) << 8 | Widen(pixel & 31, 5);
  }
  // Any other 2-byte code is read as 555, with the top bit ignored.
  return Widen((pixel >> 10) & 31, 5) << 16 | Widen((pixel >> 5) & 31, 5) << 8 |
         Widen(pixel & 31, 5);
}

bool NearColour(std::uint32_t a, std::uint32_t b, int tolerance) {
  using QUORVEL_UNITY_FILE::Channel;
  for (int c = 0; c < 3; ++c) {
    if (std::abs(Channel(a, c) - Channel(b, c)) > tolerance) {
      return false;
    }
  }
  return true;
}

void ExpectPatternFrame(const ByteBuffer& decoded, int code, int width, int height, int frame) {
  for (int quadrant = 0; quadrant < 4; ++quadrant) {
    // At 64 x 48 the sampled centres are (16, 12), (48, 12), (16, 36) and (48, 36).
    const int x = width / 4 + (quadrant % 2) * width / 2;
    const int y = height / 4 + (quadrant / 2) * height / 2;
    const std::uint32_t got = FramePixel(decoded, code, width, height, x, y);
    EXPECT_TRUE(NearColour(got, QuadrantColour(frame, quadrant)))
        << "frame " << frame << " quadrant " << quadrant << ": got " << std::hex << got
        << ", drawn " << QuadrantColour(frame, quadrant);
  }
}

}  // namespace video_test
