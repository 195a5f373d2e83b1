// Map backgrounds: a JPEG stream decoded through the platform's JPEG calls
// into a surface (CopyRgb24ToSurface packing it), then copied onto a memory
// surface as the map view copies its window. libjpeg-turbo itself is not
// instrumented: what is fuzzed is our wrapper around it.
#include <vector>

#include "datakit/jpeg_writer.h"
#include "engine/frame_memory.h"
#include "engine/surface.h"
#include "game/world/jpeg_picture.h"
#include "targets/fuzz_session.h"
#include "targets/fuzz_target.h"

namespace {

bool RunJpeg(std::span<const std::uint8_t> input) {
  FuzzSession_BeginInput();
  Surface picture;
  Surface_Construct(picture, FuzzSession_Display());
  FrameMemoryHold pictureMemory;
  const bool accepted = LoadJpegPictureFromBytes(input, picture, pictureMemory);
  if (accepted) {
    Surface window;
    FuzzSession_MakeSurface(window, 32, 32);
    Surface_BltTo(picture, window, -3, 2, 0);
    Surface_Destruct(window);
  }
  Surface_Destruct(picture);
  return accepted;
}

// An odd-sized image whose every pixel differs from its neighbours.
datakit::JpegImage Gradient(std::int32_t width, std::int32_t height, std::int32_t channels) {
  datakit::JpegImage image{width, height, channels, {}};
  for (std::int32_t i = 0; i < width * height * channels; ++i) {
    image.samples.push_back(static_cast<std::uint8_t>(i * 29));
  }
  return image;
}

std::vector<FuzzSeed> JpegSeeds() {
  return {
      datakit::EncodeJpeg(datakit::FlatJpegImage(16, 8, 0x00336699)),
      datakit::EncodeJpeg(Gradient(17, 9, 3), 50),
      datakit::EncodeJpeg(Gradient(5, 3, 1)),
  };
}

}  // namespace

extern const FuzzTarget FUZZ_JPEG{"jpeg", FuzzSession_Start, RunJpeg, JpegSeeds};
