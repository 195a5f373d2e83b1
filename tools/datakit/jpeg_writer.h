#pragma once
// JPEG streams for map backgrounds (the game reads ".tcs" and ".jpg" names
// alike), compressed by libjpeg-turbo: baseline, no restart markers.
#include <cstdint>
#include <string_view>
#include <vector>

namespace datakit {

struct JpegImage {
  std::int32_t width = 0;
  std::int32_t height = 0;
  // 3: R, G, B per pixel; 1: grey; 4: C, M, Y, K (a stream the game refuses).
  std::int32_t channels = 3;
  std::vector<std::uint8_t> samples;  // width x height x channels, rows top first
};

// A flat image of one colour (0x00BBGGRR) in three channels.
JpegImage FlatJpegImage(std::int32_t width, std::int32_t height, std::uint32_t colour);

// The compressed stream; empty when the image's samples do not match its size.
std::vector<std::uint8_t> EncodeJpeg(const JpegImage& image, int quality = 95);
// The stream with the sides its baseline frame header names replaced and its
// data left as it is (a header that names more than its data holds).
// Unchanged when the header segments before the scan hold no such frame.
std::vector<std::uint8_t> JpegWithSides(std::vector<std::uint8_t> stream, std::uint16_t width,
                                        std::uint16_t height);
// Written by a Windows-style name, making no folders.
bool WriteJpegFile(std::string_view name, const JpegImage& image, int quality = 95);

}  // namespace datakit
