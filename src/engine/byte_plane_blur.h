#pragma once
// Smoothing of an 8-bit plane (an alpha plane, say), rows packed `width` bytes
// apart.
#include <cstdint>

// In place, row by row from the top and left to right: each byte of columns 1
// to width - 3 and rows 1 to height - 3 := (8 x itself + its eight
// neighbours) >> 4, so the neighbours above and to the left are already
// smoothed when it is worked out. Column width - 2, the border and planes
// under 4 x 4 stay as they are.
void Blur3x3Bytes(std::uint8_t* plane, std::int32_t width, std::int32_t height);
