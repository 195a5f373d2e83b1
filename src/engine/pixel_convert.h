#pragma once
// Whole-rectangle pixel conversions and copies. Pitches count bytes; the
// conversions may work in place (dst equal to src).
#include <cstdint>

// pixel := red and green moved up one bit; the new lowest green bit is 0. Only
// width div 4 groups of four are converted per row: the last width mod 4
// pixels stay as they are.
void ConvertRect555To565(void* dst, std::int32_t dstPitch, const void* src, std::int32_t srcPitch,
                         std::int32_t width, std::int32_t height);
// pixel := red and the top five green bits moved down one bit; every pixel.
void ConvertRect565To555(void* dst, std::int32_t dstPitch, const void* src, std::int32_t srcPitch,
                         std::int32_t width, std::int32_t height);
// 600 rows of 800 pixels, each side advancing by its own pitch.
void CopyScreen800x600(void* dst, std::int32_t dstPitch, const void* src, std::int32_t srcPitch);
