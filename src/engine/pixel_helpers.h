#pragma once
// Small pixel operations beside the kernel table: halving, word fills, byte
// copies and a floating-point blend of two 555 pixels. Like the kernels they
// work on memory the caller has locked and clipped, and trust their sizes.
#include <cstddef>
#include <cstdint>

// dst := (src >> 1) & the table's half mask, which halves every channel of the
// display's format. Only n div 4 groups of four are halved; the last n mod 4
// pixels stay as they are. Reads the table, so it runs after
// InitPixelFunctions. dst may equal src.
void HalveRow(std::uint16_t* dst, const std::uint16_t* src, std::int32_t n);
// The same for every row of a rectangle; pitches count pixels.
void HalveRect(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
               std::int32_t srcPitch, std::int32_t width, std::int32_t height);

// Copies n bytes (nothing for n < 1); the two blocks do not overlap.
void CopyQwords(void* dst, const void* src, std::int32_t n);

// Stores value into n consecutive words; nothing for a null pointer or n < 1.
void FillWords(std::uint16_t* dst, std::uint16_t value, std::int32_t n);

// Blends two 555 pixels by a weight out of 255 in floating point: each channel,
// widened to 0-248, becomes (p1 x w + p0 x (255 - w)) / 255, truncated and
// held to 0-255, and the three are packed with PackRgb555.
std::uint16_t BlendRgb555(std::uint16_t p0, std::uint16_t p1, std::int32_t weight);
