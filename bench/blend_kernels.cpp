// Every blend kernel over a full 800x600 frame: the SSE2 one, the AVX2 one
// where the processor has AVX2, and the scalar reference,
// each also as a multiple of memcpy of the same frame in the same run (the
// ceiling). Alphas are mixed: a quarter 0, a quarter 128, the rest partial, in
// short runs, as in pictures.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/pixel_kernels.h"
#include "engine/pixel_kernels_avx2.h"
#include "engine/pixel_reference.h"
#include "platform/cpu.h"
#include "same_run_ratios.h"

namespace {

// With kPixels in size_t, the frame is 480,000 pixels, or 960,000 bytes at two bytes per pixel.
constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr std::size_t kPixels = static_cast<std::size_t>(kWidth) * kHeight;

// The destination, source and alpha planes of one packed frame, each row 800 entries, filled once
// from a fixed seed so every kernel and every run sees the same input.
struct Frame {
  std::vector<std::uint16_t> dst;
  std::vector<std::uint16_t> src;
  std::vector<std::uint8_t> alpha;

  Frame() : dst(kPixels), src(kPixels), alpha(kPixels) {
    std::mt19937 rng(1);
    // With chance 1 in 4 per pixel, the run changes to 0 (kind 0), 128 (kind 1) or rng() % 129
    // (kinds 2 and 3). A run therefore lasts four pixels on average, and alphas stay in 0..128.
    std::uint8_t run = 64;
    for (std::size_t i = 0; i < kPixels; ++i) {
      dst[i] = static_cast<std::uint16_t>(rng());
      src[i] = static_cast<std::uint16_t>(rng());
      if (rng() % 4 == 0) {
        const unsigned kind = rng() % 4;
        run = kind == 0 ? 0 : kind == 1 ? 128 : static_cast<std::uint8_t>(rng() % 129);
      }
      alpha[i] = run;
    }
  }
};

// One frame shared by all the benchmarks, built on first use before the timed loop. That is why
// memcpy and the kernels touch the same buffers.
Frame& TheFrame() {
  static Frame frame;
  return frame;
}

// Keeps the destination writes observable and reports two bytes per pixel per iteration, the same
// count for every benchmark including memcpy, so the throughputs compare directly.
void Finish(benchmark::State& state, const Frame& f) {
  benchmark::DoNotOptimize(f.dst.data());
  benchmark::ClobberMemory();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(kPixels * 2));
}

// Overwrites the shared dst with src, so the destination a kernel reads depends on which
// benchmarks ran before it.
void Memcpy(benchmark::State& state) {
  Frame& f = TheFrame();
  for (auto _ : state) {
    std::memcpy(f.dst.data(), f.src.data(), kPixels * 2);
    benchmark::ClobberMemory();
  }
  Finish(state, f);
}
BENCHMARK(Memcpy)->Name("memcpy");

// Each wrapper runs one kernel type over the whole frame and passes kWidth as every stride,
// because the planes are packed rows of 800.
template <AlphaKernel Kernel>
void Alpha(benchmark::State& state) {
  Frame& f = TheFrame();
  for (auto _ : state) {
    Kernel(f.dst.data(), kWidth, f.src.data(), kWidth, f.alpha.data(), kWidth, kWidth, kHeight);
    benchmark::ClobberMemory();
  }
  Finish(state, f);
}

// The factors 100, 90 and 80 are fixed and the same for every set, so reference and SIMD timings
// run on the same arguments.
template <AlphaFactorKernel Kernel>
void AlphaFactors(benchmark::State& state) {
  Frame& f = TheFrame();
  for (auto _ : state) {
    Kernel(f.dst.data(), kWidth, f.src.data(), kWidth, f.alpha.data(), kWidth, kWidth, kHeight, 100,
           90, 80);
    benchmark::ClobberMemory();
  }
  Finish(state, f);
}

template <AlphaTintAddKernel Kernel>
void AlphaTintAdd(benchmark::State& state) {
  Frame& f = TheFrame();
  for (auto _ : state) {
    Kernel(f.dst.data(), kWidth, f.src.data(), kWidth, f.alpha.data(), kWidth, kWidth, kHeight, 100,
           90, 80, 64);
    benchmark::ClobberMemory();
  }
  Finish(state, f);
}

template <AlphaFadeKernel Kernel>
void AlphaFade(benchmark::State& state) {
  Frame& f = TheFrame();
  for (auto _ : state) {
    Kernel(f.dst.data(), kWidth, f.src.data(), kWidth, f.alpha.data(), kWidth, kWidth, kHeight, 16);
    benchmark::ClobberMemory();
  }
  Finish(state, f);
}

// Uses no alpha plane. 0x1234 is passed unchanged to every set.
template <KeyedLitKernel Kernel>
void KeyedLit(benchmark::State& state) {
  Frame& f = TheFrame();
  for (auto _ : state) {
    Kernel(f.dst.data(), kWidth, f.src.data(), kWidth, 100, 90, 80, kWidth, kHeight, 0x1234);
    benchmark::ClobberMemory();
  }
  Finish(state, f);
}

template <TintRectKernel Kernel>
void TintRectFrame(benchmark::State& state) {
  Frame& f = TheFrame();
  for (auto _ : state) {
    Kernel(f.dst.data(), kWidth, f.src.data(), kWidth, 100, 90, 80, kWidth, kHeight);
    benchmark::ClobberMemory();
  }
  Finish(state, f);
}

// In place, with factors 128 so the frame does not fade to black over the run.
template <TintRowKernel Kernel>
void TintRowFrame(benchmark::State& state) {
  Frame& f = TheFrame();
  for (auto _ : state) {
    // The whole packed frame is handled as a single 480,000-pixel row, which fits the int32 count.
    Kernel(f.dst.data(), 128, 128, 128, static_cast<std::int32_t>(kPixels));
    benchmark::ClobberMemory();
  }
  Finish(state, f);
}

template <TintRowCopyKernel Kernel>
void TintRowCopyFrame(benchmark::State& state) {
  Frame& f = TheFrame();
  for (auto _ : state) {
    // Reads src and writes dst as one 480,000-pixel row, so the source frame is never changed.
    Kernel(f.dst.data(), f.src.data(), 100, 90, 80, static_cast<std::int32_t>(kPixels));
    benchmark::ClobberMemory();
  }
  Finish(state, f);
}

// Once per 800-pixel row, as the cross-fade calls it.
template <BlendRowConstKernel Kernel>
void BlendRowConstFrame(benchmark::State& state) {
  Frame& f = TheFrame();
  for (auto _ : state) {
    for (int y = 0; y < kHeight; ++y) {
      // Row y starts at y × 800, so the last of the 600 rows starts at 479,200.
      Kernel(f.dst.data() + y * kWidth, f.src.data() + y * kWidth, 64, kWidth);
    }
    benchmark::ClobberMemory();
  }
  Finish(state, f);
}

// Every kernel of one set (namespace) on the frame, in 565, and `alpha` in 555.
#define QUORVEL_REGISTER_SET(prefix, Set)                                                       \
  benchmark::RegisterBenchmark(prefix "BlitAlphaMask565", Alpha<Set::BlitAlphaMask565>);        \
  benchmark::RegisterBenchmark(prefix "BlitAlphaMask555", Alpha<Set::BlitAlphaMask555>);        \
  benchmark::RegisterBenchmark(prefix "BlitAlphaMaskCopyOpaque565",                             \
                               Alpha<Set::BlitAlphaMaskCopyOpaque565>);                         \
  benchmark::RegisterBenchmark(prefix "BlitAlphaMaskLit565",                                    \
                               AlphaFactors<Set::BlitAlphaMaskLit565>);                         \
  benchmark::RegisterBenchmark(prefix "BlitAlphaMaskTint565",                                   \
                               AlphaFactors<Set::BlitAlphaMaskTint565>);                        \
  benchmark::RegisterBenchmark(prefix "BlitAlphaMaskTintAdd565",                                \
                               AlphaTintAdd<Set::BlitAlphaMaskTintAdd565>);                     \
  benchmark::RegisterBenchmark(prefix "BlitAlphaMaskFade565",                                   \
                               AlphaFade<Set::BlitAlphaMaskFade565>);                           \
  benchmark::RegisterBenchmark(prefix "BlitKeyedLit565", KeyedLit<Set::BlitKeyedLit565>);       \
  benchmark::RegisterBenchmark(prefix "TintRect565", TintRectFrame<Set::TintRect565>);          \
  benchmark::RegisterBenchmark(prefix "TintRow565", TintRowFrame<Set::TintRow565>);             \
  benchmark::RegisterBenchmark(prefix "TintRowCopy565", TintRowCopyFrame<Set::TintRowCopy565>); \
  benchmark::RegisterBenchmark(prefix "BlendRowConstAlpha565",                                  \
                               BlendRowConstFrame<Set::BlendRowConstAlpha565>)

// The reference, the SSE2 set, and the AVX2 set where the processor runs it.
void RegisterKernels() {
  // Each name carries its set as a prefix, such as reference/TintRow565. MemcpyBaseline does not
  // look at the prefix.
  QUORVEL_REGISTER_SET("reference/", pixel_ref);
  // The empty second argument turns Set::Kernel into ::Kernel, so this set is the kernels declared
  // at global scope.
  QUORVEL_REGISTER_SET("sse2/", );
#if QUORVEL_AVX2_KERNELS
  // Registered only when the build has the AVX2 kernels and the running processor reports AVX2, so
  // the binary also runs on processors without it.
  if (plat::CpuHasAvx2()) {
    QUORVEL_REGISTER_SET("avx2/", pixel_avx2);
  }
#endif
}

#undef QUORVEL_REGISTER_SET

// Gives bench_ratio::Main the baseline for each name. Every kernel gets memcpy, and memcpy itself
// gets an empty name.
std::string MemcpyBaseline(const std::string& name) {
  return name == "memcpy" ? "" : "memcpy";
}

}  // namespace

int main(int argc, char** argv) {
  // Registration is done at run time because it depends on the processor check, and it comes
  // before the benchmarks are handed to bench_ratio::Main.
  RegisterKernels();
  return bench_ratio::Main(argc, argv, MemcpyBaseline);
}
