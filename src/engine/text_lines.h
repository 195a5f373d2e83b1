#pragma once
// Plain-text reading: one line at a time from a file, and one blank-separated
// token of a line. Bytes pass through unchanged (Big5 stays Big5).
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/file.h"

// Reads bytes from the stream up to a line feed, which is consumed and stored
// as the terminator. 0 when a line feed ended the line; -1 when the stream
// ended first (what was read is still stored and terminated). A line longer
// than the buffer keeps its first size - 1 bytes and the rest of it is
// skipped, so the next call starts on the next line; an empty buffer stores
// nothing.
std::int32_t ReadTextLine(plat::File& stream, std::span<char> buffer);

// Copies token n (0 the first) of the text, tokens being separated by runs of
// blanks and tabs, into the buffer as a terminated string, cut to size - 1
// bytes. True when there is such a token; otherwise the buffer holds an empty
// string. An empty buffer stores nothing.
bool GetNthToken(std::string_view text, std::int32_t n, std::span<char> buffer);
