// How well the real backend's WaitMessageUntil keeps a 30 ms frame: how late
// it returns after the deadline (it must never return before it), and how much
// processor time an idle frame costs. Runs on the SDL backend; without a
// display SDL's dummy video driver is used.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/window.h"

namespace {

using Clock = std::chrono::steady_clock;

plat::LResult Proc(plat::WindowHandle hwnd, std::uint32_t message, plat::WParam wParam,
                   plat::LParam lParam) {
  return plat::DefWindowProc(hwnd, message, wParam, lParam);
}

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The moment the millisecond clock reaches `deadline` (it counts the steady
// clock's milliseconds).
Clock::time_point DeadlineTime(std::uint32_t deadline) {
  const auto nowMs =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch());
  const auto ahead =
      static_cast<std::int32_t>(deadline - static_cast<std::uint32_t>(nowMs.count()));
  return Clock::time_point(nowMs + std::chrono::milliseconds(ahead));
}

void BM_IdleFrameWait(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", std::getenv("DISPLAY") != nullptr ? "x11" : "dummy", 0);
  plat::Backend_InitAs(plat::BackendKind::Sdl);
  plat::CreateMainWindow("frame wait", 805, 625, Proc);
  // Let the window's own start-up messages pass.
  plat::Message message;
  while (plat::PeekMessage(message)) {
    plat::GetMessage(message);
    plat::DispatchMessage(message);
  }

  const std::uint32_t periodMs = static_cast<std::uint32_t>(state.range(0));
  double totalLateUs = 0;
  double worstLateUs = 0;
  std::int64_t early = 0;
  std::int64_t frames = 0;
  const double processorStart = ProcessorSeconds();
  const auto wallStart = Clock::now();
  for (auto _ : state) {
    const std::uint32_t deadline = plat::TimeMs() + periodMs;
    const Clock::time_point due = DeadlineTime(deadline);
    while (plat::WaitMessageUntil(deadline)) {
      plat::GetMessage(message);
      plat::DispatchMessage(message);
    }
    const double lateUs = std::chrono::duration<double, std::micro>(Clock::now() - due).count();
    early += lateUs < 0 ? 1 : 0;
    totalLateUs += lateUs;
    worstLateUs = std::max(worstLateUs, lateUs);
    ++frames;
  }
  const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
  state.counters["late_mean_us"] = totalLateUs / static_cast<double>(frames);
  state.counters["late_max_us"] = worstLateUs;
  state.counters["early_frames"] = static_cast<double>(early);
  state.counters["cpu_percent"] = 100.0 * (ProcessorSeconds() - processorStart) / wall;
  plat::Backend_Shutdown();
}

BENCHMARK(BM_IdleFrameWait)->Arg(30)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
