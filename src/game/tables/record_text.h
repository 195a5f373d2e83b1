#pragma once
// Stored records are copied from the files byte for byte, so the host must
// share their little-endian order; and their texts are fixed-size char fields
// that need not hold a terminator.
#include <bit>
#include <cstddef>
#include <string_view>

static_assert(std::endian::native == std::endian::little,
              "table records are read as stored, little-endian");

// The text of a fixed-size field: up to its first zero byte, never past its end.
template <std::size_t N>
std::string_view RecordText(const char (&field)[N]) {
  std::size_t length = 0;
  while (length < N && field[length] != '\0') {
    ++length;
  }
  return std::string_view(field, length);
}
