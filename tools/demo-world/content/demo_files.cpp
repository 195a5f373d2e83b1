/*
 * Writes the demo content's files and paints its placeholder pictures. A file's name is looked up
 * by text id among text tables, joined to the output folder with a backslash, and written as a
 * picture or as an encoded script bank. The painting helpers work on row-major frames whose pixel
 * and alpha planes hold width * height entries each; 128 is the opaque alpha they use.
 */
#include "demo-world/content/demo_files.h"

#include <algorithm>
#include <cmath>

#include "platform/file.h"

namespace datakit {

const char* FindDemoText(std::initializer_list<std::span<const DemoText>> lists, std::int32_t id) {
  // Lists are searched in the order given and entries in table order. The first match wins, so a
  // duplicate id in a later list is never found.
  for (const std::span<const DemoText> list : lists) {
    for (const DemoText& text : list) {
      if (text.id == id) {
        return text.text.data();
      }
    }
  }
  return nullptr;
}

bool WriteNamedPicture(const std::string& outDir,
                       std::initializer_list<std::span<const DemoText>> lists, std::int32_t id,
                       const std::vector<PictureFrame>& frames) {
  const char* name = FindDemoText(lists, id);
  // Short-circuits, so nothing is written without a name. A name that holds a subfolder needs that
  // folder to exist already.
  return name != nullptr && WritePictureFile(outDir + "\\" + name, frames);
}

bool WriteScriptBankFile(const std::string& path, ScriptBankBuilder& builder) {
  ScriptBankImage bank;
  std::vector<std::string> errors;
  // The build errors are collected in a local list and dropped; only the false return reports
  // them. Encoding and writing run only after a successful build.
  return builder.Build(bank, errors) && plat::WriteWholeFile(path, EncodeScriptBank(bank));
}

bool WriteNamedScriptBank(const std::string& outDir,
                          std::initializer_list<std::span<const DemoText>> lists, std::int32_t id,
                          ScriptBankBuilder& builder) {
  const char* name = FindDemoText(lists, id);
  return name != nullptr && WriteScriptBankFile(outDir + "\\" + name, builder);
}

PictureFrame NewAlphaFrame(std::int32_t width, std::int32_t height) {
  PictureFrame frame;
  frame.width = width;
  frame.height = height;
  // The width is widened to size_t before multiplying, so the count is not formed in 32 bits.
  frame.pixels.assign(static_cast<std::size_t>(width) * height, 0);
  // Every pixel starts black and fully clear.
  frame.alpha.assign(frame.pixels.size(), 0);
  return frame;
}

void FillAlphaRect(PictureFrame& frame, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                   std::int32_t y1, std::uint16_t colour, std::uint8_t alpha) {
  // The rectangle is half-open and clamped to the frame. For example, (-5, 2) - (10, 4) on a frame
  // 8 pixels wide paints x 0-7 on rows 2 and 3; an empty or inverted rectangle paints nothing.
  for (std::int32_t y = std::max(0, y0); y < std::min(frame.height, y1); ++y) {
    for (std::int32_t x = std::max(0, x0); x < std::min(frame.width, x1); ++x) {
      frame.pixels[static_cast<std::size_t>(y) * frame.width + x] = colour;
      frame.alpha[static_cast<std::size_t>(y) * frame.width + x] = alpha;
    }
  }
}

void FillAlphaDisc(PictureFrame& frame, double cx, double cy, double radius, std::uint16_t colour,
                   std::uint8_t alpha) {
  for (std::int32_t y = 0; y < frame.height; ++y) {
    for (std::int32_t x = 0; x < frame.width; ++x) {
      // The test is on pixel centres. With cx = cy = 2 and radius 1, pixels (1, 1), (1, 2), (2, 1)
      // and (2, 2) are painted, since each centre lies about 0.71 away. The whole frame is scanned
      // whatever the radius.
      if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius) {
        const std::size_t at = static_cast<std::size_t>(y) * frame.width + x;
        frame.pixels[at] = colour;
        frame.alpha[at] = alpha;
      }
    }
  }
}

PictureFrame SolidFrame(std::int32_t width, std::int32_t height, std::uint16_t colour, bool alpha) {
  PictureFrame frame;
  frame.width = width;
  frame.height = height;
  frame.pixels.assign(static_cast<std::size_t>(width) * height, colour);
  if (alpha) {
    // Without alpha the plane stays empty, and DrawDemoWords then skips alpha writes.
    frame.alpha.assign(frame.pixels.size(), 128);
  }
  return frame;
}

PictureFrame RimmedFrame(std::int32_t width, std::int32_t height, std::uint16_t face,
                         std::uint16_t rim, std::uint8_t alpha) {
  PictureFrame frame = NewAlphaFrame(width, height);
  // The whole frame is painted as rim at alpha 128, then the face covers all but the outer pixel
  // on each side. A frame 2 pixels wide or less has no face, and with alpha 0 the face keeps its
  // colour but is clear.
  FillAlphaRect(frame, 0, 0, width, height, rim);
  FillAlphaRect(frame, 1, 1, width - 1, height - 1, face, alpha);
  return frame;
}

}  // namespace datakit
