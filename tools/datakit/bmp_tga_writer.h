#pragma once
// Writes the common picture formats the surface loaders read: uncompressed
// BMP ("BM", 54-byte header, an optional palette, rows bottom-up padded to 4
// bytes) and uncompressed 32-bit TGA (18-byte header, rows bottom-up). Sizes
// and depths are written as given, so tests can describe files the loaders
// refuse.
#include <cstdint>
#include <span>
#include <vector>

namespace datakit {

// `rowsBottomUp` holds the padded rows as they are stored; `palette` the
// 4-byte entries (blue, green, red, unused) of an 8-bit file, or nothing.
std::vector<std::uint8_t> BmpFileBytes(std::int32_t width, std::int32_t height, std::uint16_t bits,
                                       const std::vector<std::uint8_t>& rowsBottomUp,
                                       const std::vector<std::uint8_t>& palette);

// `pixelsBottomUp`: blue, green, red, alpha per pixel, rows bottom-up.
std::vector<std::uint8_t> TgaFileBytes(std::uint16_t width, std::uint16_t height,
                                       std::span<const std::uint8_t> pixelsBottomUp);

}  // namespace datakit
