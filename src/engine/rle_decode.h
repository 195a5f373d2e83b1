#pragma once
// Decoders of the run-length packed rows of picture files. A control byte c
// below 128 is a literal; c of 128 and above repeats the next value c & 127
// times. Runs never reach past the end of a row: a run that would is cut at
// the row end. A stream that ends before every row is complete fails.
#include <cstdint>
#include <span>

// 16-bit pixels: a literal is c as the high byte and the next byte as the low
// one; a run value is the next two bytes, little-endian. Rows are dstPitch
// pixels apart.
bool DecodeRle16(std::span<const std::uint8_t> stream, std::uint16_t* dst, std::int32_t dstPitch,
                 std::int32_t width, std::int32_t rows);

// Bytes: a literal is c itself; a run value is the next byte. Rows are packed,
// width bytes apart.
bool DecodeRle8(std::span<const std::uint8_t> stream, std::uint8_t* dst, std::int32_t width,
                std::int32_t rows);
