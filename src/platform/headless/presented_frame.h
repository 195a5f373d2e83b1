#pragma once
// The headless display hands every presented frame here, so tests and the
// headless runner can read or capture what a player would have seen.
#include <cstdint>
#include <functional>
#include <vector>

namespace plat::headless {

struct PresentedFrame {
  std::vector<std::uint16_t> pixels;  // width x height, packed rows
  int width = 0;
  int height = 0;
  bool is565 = true;
  std::uint64_t count = 0;   // frames presented since the last reset
  std::uint32_t timeMs = 0;  // the clock when it was presented
};

// pitchPixels is the distance between rows of `pixels`, in pixels.
void RecordPresentedFrame(const std::uint16_t* pixels, int width, int height, int pitchPixels,
                          bool is565);
const PresentedFrame& LastPresentedFrame();
// Also clears the watcher.
void ResetPresentedFrames();

// Called with each frame as it is recorded, for a test that looks at every
// step of a transition presenting many frames in one call; empty: none.
using PresentedFrameWatcher = std::function<void(const PresentedFrame& frame)>;
void WatchPresentedFrames(PresentedFrameWatcher watcher);

}  // namespace plat::headless
