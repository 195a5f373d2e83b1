/*
 * Compares and cuts Big5 byte strings without splitting a two-byte character. A lead byte followed
 * by any byte is stepped over as a pair, and only single bytes are case-folded.
 */
#include "platform/big5_bytes.h"

namespace plat {

namespace {
unsigned char FoldAscii(unsigned char byte) {
  return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}
}  // namespace

bool Big5EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto left = static_cast<unsigned char>(a[i]);
    const auto right = static_cast<unsigned char>(b[i]);
    // A lead byte in the last position has no trail, so it is treated as a single byte. FoldAscii
    // leaves it unchanged because it is at least 0x81.
    if (IsBig5Lead(left) && i + 1 < a.size()) {
      // The pair must match exactly: its trail byte is no letter.
      if (left != right || a[i + 1] != b[i + 1]) {
        return false;
      }
      ++i;
      continue;
    }
    if (FoldAscii(left) != FoldAscii(right)) {
      return false;
    }
  }
  return true;
}

// Example: "A" followed by a lead and trail pair with maxBytes 2 gives 1, because taking the pair
// would reach 3 bytes. A lone lead byte at the end counts as one byte.
std::size_t Big5CutLength(std::string_view text, std::size_t maxBytes) {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t width =
        IsBig5Lead(static_cast<unsigned char>(text[end])) && end + 1 < text.size() ? 2 : 1;
    if (end + width > maxBytes) {
      break;
    }
    end += width;
  }
  return end;
}

}  // namespace plat
