// What one movie frame costs the game's frame: the video buffer decodes the
// next 640 x 400 MPEG-4 frame into RGB565 and the renderer stretches it into
// (0, 50)-(800, 550) of the headless display. Reported as a whole shown frame
// (decode, conversion, copy and stretch) and its two halves, as a share of the
// 30 ms frame (the goal is under a tenth) and in frames a second beside the ffmpeg
// tool decoding the same file in the same run, on one thread, alone and with
// the conversion to RGB565: the goal is no slower than the tool with the
// conversion (ours also stretches the picture onto the screen).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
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

// Seconds the ffmpeg tool takes to decode the file `loops` times over, with
// `output` its output options; negative when the tool is missing or fails.
double ToolSeconds(const std::string& path, int loops, const std::string& output) {
  const std::string command = "ffmpeg -nostdin -loglevel error -threads 1 -stream_loop " +
                              std::to_string(loops - 1) + " -i '" + path + "' -an " + output +
                              " -f null - >/dev/null 2>&1";
  const auto start = std::chrono::steady_clock::now();
  const int status = std::system(command.c_str());
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return status == 0 ? elapsed.count() : -1.0;
}

// The tool's frames a second, its start-up taken off: the difference of a
// long run and a short one over the frames between them.
double ToolFramesPerSecond(const std::string& path, const std::string& output) {
  constexpr int kShortLoops = 1;
  constexpr int kLongLoops = 21;
  const double shortRun = ToolSeconds(path, kShortLoops, output);
  const double longRun = ToolSeconds(path, kLongLoops, output);
  if (shortRun < 0 || longRun <= shortRun) {
    return 0.0;
  }
  return (kLongLoops - kShortLoops) * kFrames / (longRun - shortRun);
}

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
  std::chrono::duration<double, std::milli> decoding{0};
  std::chrono::duration<double, std::milli> drawing{0};
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const auto decodeStart = std::chrono::steady_clock::now();
    ByteBuffer* frame = buffer.GetNextFrame();
    if (frame == nullptr) {
      demuxer.Rewind();
      frame = buffer.GetNextFrame();
    }
    const auto drawStart = std::chrono::steady_clock::now();
    decoding += drawStart - decodeStart;
    benchmark::DoNotOptimize(renderer.DrawFrame(frame, destination, 0, 1));
    drawing += std::chrono::steady_clock::now() - drawStart;
  }
  const std::chrono::duration<double, std::milli> elapsed =
      std::chrono::steady_clock::now() - start;
  const double msPerFrame = elapsed.count() / static_cast<double>(state.iterations());
  state.counters["ms_per_frame"] = msPerFrame;
  state.counters["share_of_30ms_percent"] = 100.0 * msPerFrame / kFrameMs;
  state.counters["frames_per_second"] = 1000.0 / msPerFrame;
  // The two halves of a shown frame: decoding with the conversion, and the
  // copy onto the off-screen surface with the stretch onto the screen.
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["decode_convert_ms"] = decoding.count() / iterations;
  state.counters["copy_stretch_ms"] = drawing.count() / iterations;
  // Decoding and converting alone, the part the tool does too.
  const double decodeFps = 1000.0 * iterations / decoding.count();
  state.counters["decode_rgb565_fps"] = decodeFps;
  const double toolDecode = ToolFramesPerSecond(path, "");
  const double toolConvert = ToolFramesPerSecond(path, "-pix_fmt rgb565le");
  if (toolDecode <= 0 || toolConvert <= 0) {
    state.SetLabel("no ffmpeg tool to compare with");
  } else {
    state.counters["ffmpeg_decode_fps"] = toolDecode;
    state.counters["ffmpeg_decode_rgb565_fps"] = toolConvert;
    state.counters["decode_over_ffmpeg_rgb565"] = decodeFps / toolConvert;
  }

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
