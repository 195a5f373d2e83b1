#pragma once
// Files that open with a block of int32 lengths, one for each numbered item,
// followed by the items whose length is above 0, in number order: how much of
// such a file the block names (the block itself while it is not all there).
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/byte_reader.h"

inline std::uint64_t NamedLengthBlockBytes(std::span<const std::uint8_t> start, std::size_t items,
                                           std::size_t bytesPerUnit) {
  const std::uint64_t blockBytes = std::uint64_t{items} * sizeof(std::int32_t);
  ByteReader reader(start);
  std::uint64_t units = 0;
  std::int32_t length = 0;
  for (std::size_t i = 0; i < items; ++i) {
    if (!reader.ReadI32(length)) {
      return blockBytes;
    }
    units += length > 0 ? static_cast<std::uint64_t>(length) : 0;
  }
  return blockBytes + units * bytesPerUnit;
}
