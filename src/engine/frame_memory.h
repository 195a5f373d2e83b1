#pragma once
// The memory that picture frames really hold: the packed streams read at
// load, and the pixels and alpha planes of frames once realised. All frames
// of the program share one budget, taken before each allocation and given
// back when it is freed, so no file, however its records are sized, makes the
// frames take more. A frame that cannot have its share stays without pixels
// and draws nothing; the picture around it still loads.
#include <cstdint>
#include <utility>

// Enough for a screen's pictures with every frame drawn (300 full-screen
// frames of 800 x 600 take 288 MB), and far below what the process may use.
inline constexpr std::uint64_t PICTURE_MEMORY_BUDGET = 320u << 20;

// What all frames hold now.
std::uint64_t FrameMemory_Held();

// One allocation's share of the budget, given back when dropped.
class FrameMemoryHold {
 public:
  FrameMemoryHold() = default;
  ~FrameMemoryHold() { Release(); }
  FrameMemoryHold(FrameMemoryHold&& other) noexcept : bytes_(std::exchange(other.bytes_, 0)) {}
  FrameMemoryHold& operator=(FrameMemoryHold&& other) noexcept;
  FrameMemoryHold(const FrameMemoryHold&) = delete;
  FrameMemoryHold& operator=(const FrameMemoryHold&) = delete;

  // Adds `bytes` to the share; false, with nothing taken, when the budget
  // cannot give them.
  bool Take(std::uint64_t bytes);
  void Release();
  std::uint64_t Bytes() const { return bytes_; }

 private:
  std::uint64_t bytes_ = 0;
};
