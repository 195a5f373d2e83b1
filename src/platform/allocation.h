#pragma once
// Memory whose size comes from outside data (a file's counts and sides): a
// request the system cannot meet becomes a failed result for the loader that
// asked, never the end of the program.
#include <cstddef>
#include <new>
#include <stdexcept>
#include <vector>

namespace plat {

// Runs `allocate` (which makes or grows something); false when memory ran out
// or the size was beyond what a container can hold.
template <typename Allocate>
bool TryAllocate(Allocate&& allocate) {
  try {
    allocate();
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
}

template <typename T>
bool TryResize(std::vector<T>& values, std::size_t count) {
  return TryAllocate([&] { values.resize(count); });
}

template <typename T>
bool TryAssign(std::vector<T>& values, std::size_t count, const T& value) {
  return TryAllocate([&] { values.assign(count, value); });
}

}  // namespace plat
