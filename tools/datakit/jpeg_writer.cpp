/*
 * Produces JPEG data for map backgrounds. It makes flat test images, compresses samples with
 * libjpeg into a memory buffer, can rewrite the stated frame size in a finished stream, and writes
 * an encoded image to a file.
 */
#include "datakit/jpeg_writer.h"

#include <jpeglib.h>

#include <cstdio>  // jpeglib.h needs FILE
#include <cstdlib>

#include "platform/file.h"

namespace datakit {

JpegImage FlatJpegImage(std::int32_t width, std::int32_t height, std::uint32_t colour) {
  JpegImage image;
  image.width = width;
  image.height = height;
  // Red, green and blue come from the low, middle and high bytes, so 0x000000FF gives pure red; a
  // width times height of zero or less leaves the samples empty.
  for (std::int32_t i = 0; i < width * height; ++i) {
    image.samples.push_back(static_cast<std::uint8_t>(colour));
    image.samples.push_back(static_cast<std::uint8_t>(colour >> 8));
    image.samples.push_back(static_cast<std::uint8_t>(colour >> 16));
  }
  return image;
}

std::vector<std::uint8_t> EncodeJpeg(const JpegImage& image, int quality) {
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * image.channels;
  if (image.width <= 0 || image.height <= 0 ||
      (image.channels != 1 && image.channels != 3 && image.channels != 4) ||
      image.samples.size() != rowBytes * image.height) {
    return {};
  }
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);  // the kit's own images never fail
  jpeg_create_compress(&info);
  // jpeg_mem_dest allocates and grows the buffer itself, filling in stream and streamBytes once
  // compression finishes.
  unsigned char* stream = nullptr;
  unsigned long streamBytes = 0;
  jpeg_mem_dest(&info, &stream, &streamBytes);
  info.image_width = static_cast<JDIMENSION>(image.width);
  info.image_height = static_cast<JDIMENSION>(image.height);
  info.input_components = image.channels;
  info.in_color_space = image.channels == 1   ? JCS_GRAYSCALE
                        : image.channels == 3 ? JCS_RGB
                                              : JCS_CMYK;
  jpeg_set_defaults(&info);
  // TRUE forces baseline-compatible quantisation tables.
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // next_scanline is the number of rows already written, so it gives the next row's offset; the
    // const_cast only fits libjpeg's row type.
    JSAMPROW row = const_cast<JSAMPROW>(image.samples.data() + info.next_scanline * rowBytes);
    jpeg_write_scanlines(&info, &row, 1);
  }
  // The buffer and its size are complete only after the finish call, so the copy comes after it.
  jpeg_finish_compress(&info);
  std::vector<std::uint8_t> bytes(stream, stream + streamBytes);
  jpeg_destroy_compress(&info);
  // The memory destination's buffer is freed with free, after it has been copied out.
  std::free(stream);
  return bytes;
}

std::vector<std::uint8_t> JpegWithSides(std::vector<std::uint8_t> stream, std::uint16_t width,
                                        std::uint16_t height) {
  constexpr std::uint8_t kBaselineFrame = 0xC0;
  constexpr std::uint8_t kStartOfScan = 0xDA;
  // After the start-of-image marker every segment is a marker and its length.
  for (std::size_t at = 2; at + 9 <= stream.size() && stream[at] == 0xFF;
       at += 2 + (std::size_t{stream[at + 2]} << 8 | stream[at + 3])) {
    // Compressed data follows the start of scan, so no header segments are looked for past it.
    if (stream[at + 1] == kStartOfScan) {
      break;
    }
    if (stream[at + 1] == kBaselineFrame) {
      // Length, sample precision, then height and width, most significant first.
      stream[at + 5] = static_cast<std::uint8_t>(height >> 8);
      stream[at + 6] = static_cast<std::uint8_t>(height);
      stream[at + 7] = static_cast<std::uint8_t>(width >> 8);
      stream[at + 8] = static_cast<std::uint8_t>(width);
      break;
    }
  }
  return stream;
}

bool WriteJpegFile(std::string_view name, const JpegImage& image, int quality) {
  const std::vector<std::uint8_t> bytes = EncodeJpeg(image, quality);
  // An image that cannot be encoded gives false and writes no file.
  return !bytes.empty() && plat::WriteWholeFile(name, bytes);
}

}  // namespace datakit
