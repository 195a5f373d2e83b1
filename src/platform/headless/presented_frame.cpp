#include "platform/headless/presented_frame.h"

#include <cstring>
#include <utility>

#include "platform/clock.h"

namespace plat::headless {

namespace {
PresentedFrame g_lastFrame;
PresentedFrameWatcher g_watcher;
}  // namespace

void RecordPresentedFrame(const std::uint16_t* pixels, int width, int height, int pitchPixels,
                          bool is565) {
  g_lastFrame.width = width;
  g_lastFrame.height = height;
  g_lastFrame.is565 = is565;
  g_lastFrame.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    std::memcpy(&g_lastFrame.pixels[static_cast<std::size_t>(y) * width],
                pixels + static_cast<std::ptrdiff_t>(y) * pitchPixels,
                static_cast<std::size_t>(width) * sizeof(std::uint16_t));
  }
  ++g_lastFrame.count;
  g_lastFrame.timeMs = TimeMs();
  if (g_watcher) {
    g_watcher(g_lastFrame);
  }
}

const PresentedFrame& LastPresentedFrame() {
  return g_lastFrame;
}

void ResetPresentedFrames() {
  g_lastFrame = PresentedFrame{};
  g_watcher = nullptr;
}

void WatchPresentedFrames(PresentedFrameWatcher watcher) {
  g_watcher = std::move(watcher);
}

}  // namespace plat::headless
