// Text drawing costs: a full message box of 4 lines x 20 Chinese characters
// per frame (against copying the same box area, the ceiling), and measuring
// and hit-testing a 100-character string. The fonts are the demo world's,
// built from Unifont into a temporary folder.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "datakit/font_builder.h"
#include "engine/fonts.h"
#include "engine/pixel_target.h"
#include "engine/text_draw.h"
#include "engine/text_measure.h"

namespace {

constexpr int kLines = 4;
constexpr int kCharactersPerLine = 20;
constexpr int kMeasuredCharacters = 100;

// `count` distinct common Chinese characters, from 一 (0xA440) on.
std::string ChineseText(int count, int offset = 0) {
  const std::vector<std::uint16_t> codes = datakit::AllBig5Codes();
  auto code = std::lower_bound(codes.begin(), codes.end(), std::uint16_t{0xA440}) + offset;
  std::string text;
  for (int i = 0; i < count && code != codes.end(); ++i, ++code) {
    text += static_cast<char>(*code >> 8);
    text += static_cast<char>(*code & 0xFF);
  }
  return text;
}

std::string MessageBoxText() {
  std::string text;
  for (int line = 0; line < kLines; ++line) {
    text += (line > 0 ? "\n" : "") + ChineseText(kCharactersPerLine, line * kCharactersPerLine);
  }
  return text;
}

// The fonts are loaded once for the whole program, in a folder of their own.
bool LoadBenchmarkFonts() {
  static const bool loaded = [] {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "quorvel-bench-fonts";
    std::filesystem::create_directories(folder);
    if (!datakit::WriteDemoFonts(folder.string(),
                                 MessageBoxText() + ChineseText(kMeasuredCharacters))) {
      return false;
    }
    std::filesystem::current_path(folder);
    LoadFonts(nullptr);
    return g_ChineseFont->loaded != 0 && g_AsciiFont->loaded != 0;
  }();
  return loaded;
}

struct Screen {
  std::vector<std::uint16_t> pixels = std::vector<std::uint16_t>(800 * 600, 0x1234);
  PixelTarget target{pixels.data(), 800, 600, 800, true};
};

template <void (*Draw)(const char*, int, int, const PixelTarget&, std::uint32_t, int, int)>
void BM_DrawMessageBox(benchmark::State& state) {
  if (!LoadBenchmarkFonts()) {
    state.SkipWithError("the fonts could not be built from unifont");
    return;
  }
  Screen screen;
  const std::string text = MessageBoxText();
  for (auto _ : state) {
    Draw(text.c_str(), 80, 420, screen.target, 0x0000FF, 0, 4);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kLines * kCharactersPerLine);
}
BENCHMARK(BM_DrawMessageBox<DrawStringToPixels>)->Name("BM_DrawMessageBox");
BENCHMARK(BM_DrawMessageBox<DrawStringRowsToPixels>)->Name("BM_DrawMessageBoxRows");

// The ceiling: copying the box's glyph area, 4 rows of 20 cells of 16x16.
void BM_CopyMessageBoxArea(benchmark::State& state) {
  Screen screen;
  std::vector<std::uint16_t> source(800 * 600, 0x4321);
  const int width = kCharactersPerLine * 16;
  for (auto _ : state) {
    for (int line = 0; line < kLines; ++line) {
      for (int row = 0; row < 16; ++row) {
        const std::size_t offset = static_cast<std::size_t>(420 + line * 20 + row) * 800 + 80;
        std::memcpy(screen.pixels.data() + offset, source.data() + offset,
                    width * sizeof(std::uint16_t));
      }
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kLines * kCharactersPerLine);
}
BENCHMARK(BM_CopyMessageBoxArea);

void BM_MeasureString(benchmark::State& state) {
  if (!LoadBenchmarkFonts()) {
    state.SkipWithError("the fonts could not be built from unifont");
    return;
  }
  const std::string text = ChineseText(kMeasuredCharacters);
  for (auto _ : state) {
    benchmark::DoNotOptimize(MeasureStringWidth(text.c_str(), 1));
  }
  state.SetItemsProcessed(state.iterations() * kMeasuredCharacters);
}
BENCHMARK(BM_MeasureString);

// The pointer outside the text, so every cell is tested.
void BM_HitTestString(benchmark::State& state) {
  if (!LoadBenchmarkFonts()) {
    state.SkipWithError("the fonts could not be built from unifont");
    return;
  }
  const std::string text = ChineseText(kMeasuredCharacters);
  g_MouseXCopy = 5;
  g_MouseYCopy = 5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(IsMouseOverString(text.c_str(), 0, 100, 1, 0));
  }
  state.SetItemsProcessed(state.iterations() * kMeasuredCharacters);
}
BENCHMARK(BM_HitTestString);

}  // namespace

BENCHMARK_MAIN();
