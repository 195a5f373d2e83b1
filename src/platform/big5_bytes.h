#pragma once
// Byte-level rules of Big5 text shared by the platform modules: a lead byte
// takes the next byte with it, and letter case folds only on single-byte
// characters (a trail byte may look like an ASCII letter or a backslash).
#include <cstddef>
#include <string_view>

namespace plat {

constexpr bool IsBig5Lead(unsigned char byte) {
  return byte >= 0x81 && byte <= 0xFE;
}

// Whether a and b are the same text when ASCII letters of single-byte
// characters are compared without case.
bool Big5EqualNoCase(std::string_view a, std::string_view b);

// The longest prefix of `text` of at most maxBytes bytes that ends on a
// character boundary.
std::size_t Big5CutLength(std::string_view text, std::size_t maxBytes);

}  // namespace plat
