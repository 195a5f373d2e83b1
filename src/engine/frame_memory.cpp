/*
 * Keeps the process-wide count of bytes held by picture frames. Each FrameMemoryHold adds to it in
 * Take and subtracts its own share in Release.
 */
#include "engine/frame_memory.h"

namespace {

// Frames are loaded, realised and freed on the window thread only.
std::uint64_t g_frameMemoryHeld = 0;

}  // namespace

std::uint64_t FrameMemory_Held() {
  return g_frameMemoryHeld;
}

FrameMemoryHold& FrameMemoryHold::operator=(FrameMemoryHold&& other) noexcept {
  if (this != &other) {
    Release();
    bytes_ = std::exchange(other.bytes_, 0);
  }
  return *this;
}

bool FrameMemoryHold::Take(std::uint64_t bytes) {
  // Tests bytes against the budget minus what is held, which stays non-negative, so a huge request
  // is refused instead of overflowing held + bytes.
  if (bytes > PICTURE_MEMORY_BUDGET - g_frameMemoryHeld) {
    return false;
  }
  g_frameMemoryHeld += bytes;
  bytes_ += bytes;
  return true;
}

void FrameMemoryHold::Release() {
  g_frameMemoryHeld -= bytes_;
  bytes_ = 0;
}
