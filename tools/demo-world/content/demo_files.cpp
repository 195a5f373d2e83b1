#include "demo-world/content/demo_files.h"

namespace datakit {

const char* FindDemoText(std::initializer_list<std::span<const DemoText>> lists, std::int32_t id) {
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
  return name != nullptr && WritePictureFile(outDir + "\\" + name, frames);
}

PictureFrame SolidFrame(std::int32_t width, std::int32_t height, std::uint16_t colour, bool alpha) {
  PictureFrame frame;
  frame.width = width;
  frame.height = height;
  frame.pixels.assign(static_cast<std::size_t>(width) * height, colour);
  if (alpha) {
    frame.alpha.assign(frame.pixels.size(), 128);
  }
  return frame;
}

}  // namespace datakit
