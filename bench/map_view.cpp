// The map view's per-frame copies and the background's decoding: the 800x600
// window copied from a 1600x1200 background next to memcpy of the same rows
// (aim: within 1.2x), the tinted copy next to the bare tint kernel (within
// 1.1x), and a 1920x1440 JPEG background decoded into a surface next to
// libjpeg-turbo's own decoding of it to BGR rows (at most 30 % more).
#include "game/world/map_view.h"

#include <benchmark/benchmark.h>
#include <jpeglib.h>

#include <cstdio>  // jpeglib.h needs FILE
#include <cstring>
#include <memory>
#include <vector>

#include "datakit/jpeg_writer.h"
#include "engine/pic_frame.h"
#include "engine/pixel_funcs.h"
#include "engine/surface.h"
#include "game/world/field.h"
#include "game/world/jpeg_picture.h"
#include "platform/headless/headless_display.h"

namespace {

constexpr std::size_t kScreenBytes = 800 * 600 * 2;
constexpr std::int32_t kLightRow = 60;

struct Setup {
  std::unique_ptr<plat::DisplayDevice> device = plat::headless::CreateHeadlessDisplay();
  MapView view;
  Surface screen;
  std::vector<std::uint8_t> jpeg;

  Setup() {
    InitPixelFunctions(true);
    MapView_Construct(view, device.get());
    auto background = std::make_unique<Surface>();
    Surface_Construct(*background, device.get());
    Surface_Create(*background, 1600, 1200, SURFACE_CAPS_ANY);
    Surface_Fill(*background, 0x7BEF);
    view.picture->width = 1600;
    view.picture->height = 1200;
    view.picture->surface = std::move(background);
    view.cameraX = 400;
    view.cameraY = 300;
    Surface_Construct(screen, device.get());
    Surface_Create(screen, 800, 600, SURFACE_CAPS_ANY);
    datakit::JpegImage image{1920, 1440, 3, {}};
    image.samples.resize(1920 * 1440 * 3);
    for (std::size_t i = 0; i < image.samples.size(); ++i) {
      image.samples[i] =
          static_cast<std::uint8_t>((i / 3 % 1920) / 8 + (i / 5760) / 6 + i % 3 * 40);
    }
    jpeg = datakit::EncodeJpeg(image, 90);
  }
};

Setup& TheSetup() {
  static Setup setup;
  return setup;
}

void ScreenBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kScreenBytes);
}

// The window's 600 rows of 1,600 bytes, copied from the background as they
// lie in it: the same bytes the map view copies.
void MemcpyWindowRows(benchmark::State& state) {
  Setup& s = TheSetup();
  SurfaceLock source;
  SurfaceLock target;
  Surface_Lock(*s.view.picture->surface, source);
  Surface_Lock(s.screen, target);
  const auto* from =
      reinterpret_cast<const std::uint8_t*>(source.pixels) + 300 * source.pitchBytes + 400 * 2;
  auto* to = reinterpret_cast<std::uint8_t*>(target.pixels);
  for (auto _ : state) {
    for (int y = 0; y < 600; ++y) {
      std::memcpy(to + y * target.pitchBytes, from + y * source.pitchBytes, 1600);
    }
    benchmark::ClobberMemory();
  }
  Surface_Unlock(s.screen);
  Surface_Unlock(*s.view.picture->surface);
  ScreenBytes(state);
}
BENCHMARK(MemcpyWindowRows);

void MapViewDraw(benchmark::State& state) {
  Setup& s = TheSetup();
  for (auto _ : state) {
    MapView_Draw(s.view, s.screen);
    benchmark::ClobberMemory();
  }
  ScreenBytes(state);
}
BENCHMARK(MapViewDraw);

void BareTintRect(benchmark::State& state) {
  Setup& s = TheSetup();
  SurfaceLock source;
  SurfaceLock target;
  Surface_Lock(*s.view.picture->surface, source);
  Surface_Lock(s.screen, target);
  const LightRow light = g_LightTable[kLightRow];
  for (auto _ : state) {
    g_PixelFuncs.tintRect(target.pixels, target.pitchBytes / 2,
                          source.pixels + 300 * source.pitchBytes / 2 + 400, source.pitchBytes / 2,
                          light.r, light.g, light.b, 800, 600);
    benchmark::ClobberMemory();
  }
  Surface_Unlock(s.screen);
  Surface_Unlock(*s.view.picture->surface);
  ScreenBytes(state);
}
BENCHMARK(BareTintRect);

void MapViewDrawTinted(benchmark::State& state) {
  Setup& s = TheSetup();
  for (auto _ : state) {
    MapView_DrawTinted(s.view, s.screen, kLightRow);
    benchmark::ClobberMemory();
  }
  ScreenBytes(state);
}
BENCHMARK(MapViewDrawTinted);

void LibjpegDecodeBgr(benchmark::State& state) {
  Setup& s = TheSetup();
  for (auto _ : state) {
    // The decoded image needs its own memory, as the game's does.
    std::unique_ptr<std::uint8_t[]> bgr(new std::uint8_t[1920 * 1440 * 3]);
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, s.jpeg.data(), static_cast<unsigned long>(s.jpeg.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGR;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = bgr.get() + info.output_scanline * 1920 * 3;
      jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    benchmark::DoNotOptimize(bgr.get());
  }
}
BENCHMARK(LibjpegDecodeBgr)->Unit(benchmark::kMillisecond);

void LoadJpegBackground(benchmark::State& state) {
  Setup& s = TheSetup();
  for (auto _ : state) {
    Surface surface;
    Surface_Construct(surface, s.device.get());
    FrameMemoryHold surfaceMemory;
    benchmark::DoNotOptimize(LoadJpegPictureFromBytes(s.jpeg, surface, surfaceMemory));
    Surface_Destruct(surface);
  }
}
BENCHMARK(LoadJpegBackground)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
