#pragma once
// Pictures for the game tests, written with the data kit: frames of plain
// colours that tell one frame from another.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "datakit/picture_writer.h"
#include "datakit/str_res_writer.h"
#include "engine/pixel_funcs.h"

// `count` frames of one size, each a solid colour of its own (shade
// `firstShade` + i), opaque through an alpha plane.
inline std::vector<datakit::PictureFrame> SolidFrames(std::int32_t count, std::int32_t width,
                                                      std::int32_t height,
                                                      std::int32_t firstShade = 0) {
  std::vector<datakit::PictureFrame> frames;
  const std::size_t size = static_cast<std::size_t>(width) * height;
  for (std::int32_t shade = firstShade; shade < firstShade + count; ++shade) {
    datakit::PictureFrame frame;
    frame.width = width;
    frame.height = height;
    frame.pixels.assign(size, PackRgb565(40 + 13 * shade, 200 - 11 * shade, 90));
    frame.alpha.assign(size, 128);
    frames.push_back(frame);
  }
  return frames;
}

struct NamedPicture {
  std::int32_t id;  // the text resource that names the file
  const char* name;
  std::vector<datakit::PictureFrame> frames;
};

// Writes each picture into the working folder and adds its name to `texts`.
inline bool WriteNamedPictures(std::initializer_list<NamedPicture> pictures,
                               datakit::StrResFile& texts) {
  for (const NamedPicture& picture : pictures) {
    if (!datakit::WritePictureFile(picture.name, picture.frames)) {
      return false;
    }
    texts.Set(picture.id, picture.name);
  }
  return true;
}
