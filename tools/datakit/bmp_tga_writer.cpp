/*
 * Assembles BMP and TGA file images in memory with ByteWriter, writing every header field straight
 * from the arguments without checking it against the pixel bytes that follow.
 */
#include "datakit/bmp_tga_writer.h"

#include "datakit/byte_writer.h"

namespace datakit {

std::vector<std::uint8_t> BmpFileBytes(std::int32_t width, std::int32_t height, std::uint16_t bits,
                                       const std::vector<std::uint8_t>& rowsBottomUp,
                                       const std::vector<std::uint8_t>& palette) {
  ByteWriter w;
  // A 14-byte file header and a 40-byte info header come before the palette; with a 256-entry
  // palette of 1024 bytes the pixels start at 1078.
  const std::uint32_t pixelOffset = 54 + static_cast<std::uint32_t>(palette.size());
  w.Text("BM");
  // The file size field: for example 54 header bytes, no palette and three padded rows of 12 bytes
  // give 90.
  w.U32(pixelOffset + static_cast<std::uint32_t>(rowsBottomUp.size()));
  w.U32(0);
  w.U32(pixelOffset);
  w.U32(40);
  w.I32(width);
  w.I32(height);
  w.U16(1);
  w.U16(bits);
  // Compression (0, uncompressed), image size, both resolutions and both colour counts: six 4-byte
  // fields, all zero.
  w.Zeros(24);
  w.Bytes(palette.data(), palette.size());
  w.Bytes(rowsBottomUp.data(), rowsBottomUp.size());
  return w.Data();
}

std::vector<std::uint8_t> TgaFileBytes(std::uint16_t width, std::uint16_t height,
                                       std::span<const std::uint8_t> pixelsBottomUp) {
  ByteWriter w;
  w.U8(0);  // no id
  w.U8(0);  // no colour map
  w.U8(2);  // uncompressed true colour
  // The five colour-map specification bytes and the 4-byte x and y origin, all zero.
  w.Zeros(9);
  w.U16(width);
  w.U16(height);
  // 32 bits per pixel; a descriptor of 0 declares no attribute bits and a bottom-left origin,
  // which matches rows given bottom-up.
  w.U8(32);
  w.U8(0);
  w.Bytes(pixelsBottomUp.data(), pixelsBottomUp.size());
  return w.Data();
}

}  // namespace datakit
