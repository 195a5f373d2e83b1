#include "platform/headless/presented_frame.h"

#include <utility>
#include <vector>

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
  // Rows appended to the kept buffer: no pixel is written twice, and a frame
  // of the last one's size allocates nothing.
  g_lastFrame.pixels.clear();
  for (int y = 0; y < height; ++y) {
    const std::uint16_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitchPixels;
    g_lastFrame.pixels.insert(g_lastFrame.pixels.end(), row, row + width);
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
  // The pixel buffer keeps its memory for the next run's frames.
  std::vector<std::uint16_t> buffer = std::move(g_lastFrame.pixels);
  buffer.clear();
  g_lastFrame = PresentedFrame{};
  g_lastFrame.pixels = std::move(buffer);
  g_watcher = nullptr;
}

void WatchPresentedFrames(PresentedFrameWatcher watcher) {
  g_watcher = std::move(watcher);
}

}  // namespace plat::headless
