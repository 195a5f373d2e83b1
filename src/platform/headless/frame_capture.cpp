#include "platform/headless/frame_capture.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace plat::headless {

namespace {

// A 5- or 6-bit channel widened to 8 bits so that full intensity stays 255.
std::uint8_t Widen5(unsigned value) {
  return static_cast<std::uint8_t>(value << 3 | value >> 2);
}
std::uint8_t Widen6(unsigned value) {
  return static_cast<std::uint8_t>(value << 2 | value >> 4);
}

void ToRgb(std::uint16_t pixel, bool is565, std::uint8_t* rgb) {
  if (is565) {
    rgb[0] = Widen5(pixel >> 11 & 0x1F);
    rgb[1] = Widen6(pixel >> 5 & 0x3F);
  } else {
    rgb[0] = Widen5(pixel >> 10 & 0x1F);
    rgb[1] = Widen5(pixel >> 5 & 0x1F);
  }
  rgb[2] = Widen5(pixel & 0x1F);
}

// libpng reports errors by longjmp, so this function keeps no C++ objects
// that need destroying.
bool WriteRows(std::FILE* file, const PresentedFrame& frame, std::uint8_t* row) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) {
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, info == nullptr ? nullptr : &info);
    return false;
  }
  png_init_io(png, file);
  // Captures are written by the hundred in a run and read back once: the
  // fastest compression, no row filters (the screens' flat runs still pack).
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width),
               static_cast<png_uint_32>(frame.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < frame.height; ++y) {
    const std::uint16_t* source = &frame.pixels[static_cast<std::size_t>(y) * frame.width];
    for (int x = 0; x < frame.width; ++x) {
      ToRgb(source[x], frame.is565, &row[static_cast<std::size_t>(x) * 3]);
    }
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WriteFramePng(const std::string& path, const PresentedFrame& frame, std::string& error) {
  if (frame.width <= 0 || frame.height <= 0 ||
      frame.pixels.size() !=
          static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height)) {
    error = "no frame has been presented";
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    error = "cannot create " + path;
    return false;
  }
  std::vector<std::uint8_t> row(static_cast<std::size_t>(frame.width) * 3);
  bool ok = WriteRows(file, frame, row.data());
  ok = std::fclose(file) == 0 && ok;
  if (!ok) {
    error = "cannot write " + path;
  }
  return ok;
}

}  // namespace plat::headless
