#include "platform/headless/presented_frame.h"

#include <cstddef>
#include <cstring>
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
  // Into the kept buffer: no pixel is written twice, and a frame of the last
  // one's size allocates nothing. Unpadded rows are one copy: over a frame of
  // the same size by memcpy (the sanitizers' memmove, which assign uses,
  // copies byte by byte), else assigned.
  const auto rowPixels = static_cast<std::size_t>(width);
  if (pitchPixels == width && width > 0 && height > 0) {
    const std::size_t count = rowPixels * static_cast<std::size_t>(height);
    if (g_lastFrame.pixels.size() == count) {
      std::memcpy(g_lastFrame.pixels.data(), pixels, count * sizeof(std::uint16_t));
    } else {
      g_lastFrame.pixels.assign(pixels, pixels + count);
    }
  } else {
    g_lastFrame.pixels.clear();
    for (int y = 0; y < height; ++y) {
      const std::uint16_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitchPixels;
      g_lastFrame.pixels.insert(g_lastFrame.pixels.end(), row, row + rowPixels);
    }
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
