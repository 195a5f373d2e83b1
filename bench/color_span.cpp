// The masked colour-span blend of glyph rows, the portable one and the wide
// one, over a frame's worth of 800-pixel rows whose weights are mostly 0 with
// runs of coverage, as glyph rows are.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/color_span_fast.h"
#include "engine/pixel_funcs.h"

namespace {

constexpr int kWidth = 800;
constexpr int kRows = 600;

struct Rows {
  std::vector<std::uint16_t> pixels;
  std::vector<std::uint8_t> weights;

  Rows() : pixels(static_cast<std::size_t>(kWidth) * kRows), weights(pixels.size()) {
    std::mt19937 rng(3);
    std::uint8_t run = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      pixels[i] = static_cast<std::uint16_t>(rng());
      if (rng() % 6 == 0) {
        run = rng() % 2 == 0 ? 0 : static_cast<std::uint8_t>(rng());
      }
      weights[i] = run;
    }
  }
};

template <void (*Blend)(std::uint16_t*, std::uint16_t, const std::uint8_t*, std::int32_t)>
void Span(benchmark::State& state) {
  InitPixelFunctions(true);
  Rows rows;
  for (auto _ : state) {
    for (int y = 0; y < kRows; ++y) {
      const std::size_t at = static_cast<std::size_t>(y) * kWidth;
      Blend(rows.pixels.data() + at, 0xFFFF, rows.weights.data() + at, kWidth);
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kWidth * kRows * 2);
  ResetPixelFuncs();
}

BENCHMARK(Span<BlendColorSpanMasked>)->Name("portable/BlendColorSpanMasked");
BENCHMARK(Span<BlendColorSpanMaskedMmx>)->Name("wide/BlendColorSpanMaskedMmx");

}  // namespace

BENCHMARK_MAIN();
