#pragma once
// The three JPEG calls the map reader makes: init, read the parameters of a
// stream, read its whole image, free. The whole image arrives as B, G, R bytes
// per pixel, top row first, rows unpadded; a grey stream is expanded to three
// equal bytes. A decoder keeps the stream whose parameters it read last.
//
// Streams are outside input: a damaged stream, one cut short (libjpeg itself
// only warns) and one of neither 1 nor 3 channels fail their read. Reading the
// parameters allocates nothing of the image's size, whatever sides the header
// names (libjpeg reads up to 65,500 a side): the image's buffer is the
// caller's, to be had, or refused, once the sides are known.
#include <cstdint>
#include <span>
#include <string_view>

namespace plat {

struct JpegParams {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t channels = 0;  // 1 grey, 3 colour, anything else can not be read whole
};

struct JpegDecoder;

// A new decoder; null when it cannot be made.
JpegDecoder* Jpeg_Init();
// Reads the file by its Windows-style name, then its parameters as below.
bool Jpeg_ReadParams(JpegDecoder* jpeg, std::string_view fileName, JpegParams& out);
// Keeps a copy of the stream and reads its header. False (out unchanged, and
// no stream kept) for a stream that is not a readable JPEG.
bool Jpeg_ReadParamsFromBytes(JpegDecoder* jpeg, std::span<const std::uint8_t> stream,
                              JpegParams& out);
// Decodes the kept stream into `bgr`, which must hold exactly width x height
// x 3 bytes. False without a kept stream, for a buffer of another size, for a
// channel count other than 1 or 3 and for a damaged or cut stream (the buffer
// then holds whatever was decoded).
bool Jpeg_ReadWholeImage(JpegDecoder* jpeg, std::span<std::uint8_t> bgr);
// Frees the decoder (null: nothing). The result of the call.
bool Jpeg_Free(JpegDecoder* jpeg);

}  // namespace plat
