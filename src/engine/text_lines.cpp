/*
 * Reads a file one line at a time and splits a line into tokens separated by blanks or tabs. Both
 * results go into caller buffers as terminated strings cut to fit.
 */
#include "engine/text_lines.h"

#include <algorithm>
#include <cstddef>

namespace {

bool IsSeparator(char c) {
  return c == ' ' || c == '\t';
}

// Stores text into the buffer as a terminated string cut to fit.
void StoreTerminated(std::string_view text, std::span<char> buffer) {
  if (buffer.empty()) {
    return;
  }
  const std::size_t length = std::min(text.size(), buffer.size() - 1);
  std::copy_n(text.data(), length, buffer.data());
  buffer[length] = '\0';
}

}  // namespace

std::int32_t ReadTextLine(plat::File& stream, std::span<char> buffer) {
  std::size_t stored = 0;
  // room keeps one byte for the terminator. Bytes beyond it are still read and dropped, so the
  // stream is left just past the line feed.
  const std::size_t room = buffer.empty() ? 0 : buffer.size() - 1;
  std::int32_t result = -1;
  char c = 0;
  while (stream.Read(&c, 1) == 1) {
    if (c == '\n') {
      // Only the line feed ends a line, so a line ending in "\r\n" keeps its carriage return.
      result = 0;
      break;
    }
    if (stored < room) {
      buffer[stored++] = c;
    }
  }
  if (!buffer.empty()) {
    buffer[stored] = '\0';
  }
  return result;
}

bool GetNthToken(std::string_view text, std::int32_t n, std::span<char> buffer) {
  std::size_t at = 0;
  // Each pass skips leading separators and then one token. A negative n runs no pass and returns
  // false with an empty buffer.
  for (std::int32_t index = 0; index <= n; ++index) {
    while (at < text.size() && IsSeparator(text[at])) {
      ++at;
    }
    if (at == text.size()) {
      break;
    }
    const std::size_t start = at;
    while (at < text.size() && !IsSeparator(text[at])) {
      ++at;
    }
    if (index == n) {
      StoreTerminated(text.substr(start, at - start), buffer);
      return true;
    }
  }
  StoreTerminated({}, buffer);
  return false;
}
