#pragma once
// Conversions that hold values a hostile movie makes too large at the nearest
// end of the range instead of overflowing.
#include <algorithm>
#include <cstdint>
#include <limits>

inline std::int32_t ClampToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Truncates toward zero, holding values beyond +-limit at the nearest end; NaN
// gives 0.
inline std::int64_t TruncateClamped(double value, double limit) {
  if (value != value) {
    return 0;
  }
  return static_cast<std::int64_t>(std::clamp(value, -limit, limit));
}

inline std::int32_t TruncateToInt32(double value) {
  return static_cast<std::int32_t>(
      TruncateClamped(value, static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}
