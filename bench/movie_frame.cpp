// What one movie frame costs the game's frame: the video buffer decodes the
// next 640 x 400 MPEG-4 frame into RGB565 and the renderer stretches it into
// (0, 50)-(800, 550) of the headless display. Reported as a share of the 30 ms
// frame; the goal is under a tenth.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "datakit/avi_writer.h"
#include "datakit/mpeg4_writer.h"
#include "game/spine/game_movie.h"
#include "movie/avi_demuxer.h"
#include "movie/file_input.h"
#include "movie/video_buffer.h"
#include "movie/video_decoder_wrapper.h"
#include "movie/video_renderer_wrapper.h"
#include "platform/backend.h"
#include "platform/display_device.h"
#include "platform/file.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 400;
constexpr int kFrames = 50;
constexpr double kFrameMs = 30.0;

// Gradients that move from frame to frame, so every frame carries changes.
std::uint32_t Paint(int frame, int x, int y) {
  const auto r = static_cast<std::uint32_t>((x + 4 * frame) & 255);
  const auto g = static_cast<std::uint32_t>((y + 2 * frame) & 255);
  const auto b = static_cast<std::uint32_t>((x ^ y) & 255);
  return r << 16 | g << 8 | b;
}

void BM_MovieFrame(benchmark::State& state) {
  plat::Backend_InitAs(plat::BackendKind::Headless);
  const std::string path =
      (std::filesystem::temp_directory_path() / "quorvel_bench_movie_frame.avi").string();
  const datakit::AviFile file = datakit::BuildAvi(datakit::Mpeg4AviRecipe(
      kWidth, kHeight, "DIVX", datakit::EncodeMpeg4Chunks({kWidth, kHeight, kFrames, Paint})));
  if (!plat::WriteWholeFile(path, file.bytes)) {
    state.SkipWithError("cannot write the movie");
    return;
  }
  std::unique_ptr<plat::DisplayDevice> device = plat::CreateDisplayDevice();
  device->SetDisplayMode(800, 600, 16);
  plat::SurfaceRef primary = device->CreatePrimary();

  FileInput input;
  AviDemuxer demuxer;
  VideoDecoderWrapper decoder;
  VideoRendererWrapper renderer(device.get(), primary);
  DefaultVideoBuffer buffer;
  int windowToken = 0;
  auto* window = reinterpret_cast<plat::WindowHandle>(&windowToken);
  if (input.Open(path.c_str(), 1) != MEDIA_OK || demuxer.Attach(&input) != MEDIA_OK ||
      decoder.Attach(&demuxer) != MEDIA_OK ||
      VideoRendererWrapper_OpenFormat(&renderer, window, kWidth, kHeight,
                                      decoder.GetPreferredFormat()) != MEDIA_OK ||
      decoder.SetOutputFormat(renderer.GetPixelFormat()) != MEDIA_OK ||
      buffer.Attach(&decoder) != MEDIA_OK) {
    state.SkipWithError("the movie does not open");
    return;
  }

  const MovieRect destination{0, 50, 800, 550};
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    ByteBuffer* frame = buffer.GetNextFrame();
    if (frame == nullptr) {
      demuxer.Rewind();
      frame = buffer.GetNextFrame();
    }
    benchmark::DoNotOptimize(renderer.DrawFrame(frame, destination, 0, 1));
  }
  const std::chrono::duration<double, std::milli> elapsed =
      std::chrono::steady_clock::now() - start;
  const double msPerFrame = elapsed.count() / static_cast<double>(state.iterations());
  state.counters["ms_per_frame"] = msPerFrame;
  state.counters["share_of_30ms_percent"] = 100.0 * msPerFrame / kFrameMs;

  buffer.Detach();
  decoder.Detach();
  demuxer.Detach();
  input.Close();
  std::filesystem::remove(path);
  plat::Backend_Shutdown();
}
BENCHMARK(BM_MovieFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
