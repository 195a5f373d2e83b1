/*
 * Implements the Windows profile calls by reading the whole INI file into lines on every call,
 * locating a section and key with Find, and for writes rebuilding the file from those lines with
 * only one line changed or added. ReadValue serves all three readers: the string reader cuts and
 * terminates the value, the integer reader parses leading decimal digits, and the structure reader
 * decodes hexadecimal bytes checked by a trailing sum byte that the structure writer appends.
 * Nothing is cached, so each call sees the file as it is now.
 */
#include "platform/profile.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/big5_bytes.h"
#include "platform/file.h"

namespace plat {

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kLineEnd = "\r\n";

// Strips only spaces and tabs; an all-blank text gives an empty view.
std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) {
    return {};
  }
  const std::size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// One line of the file: its text and the line end that followed it ("\r\n",
// "\n" or nothing on a last line without one), kept so rewriting changes only
// the line that is set.
struct Line {
  std::string text;
  std::string end;
};

// A missing or unreadable file yields no lines, so readers fall back to their defaults and a write
// starts a new file. For example "a=1\r\nb=2" becomes {"a=1", "\r\n"} and {"b=2", ""}.
std::vector<Line> ReadLines(const char* fileName) {
  std::vector<std::uint8_t> bytes;
  std::vector<Line> lines;
  if (!ReadWholeFile(fileName, bytes)) {
    return lines;
  }
  const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  std::size_t start = 0;
  while (start < all.size()) {
    const std::size_t newline = all.find('\n', start);
    Line line;
    if (newline == std::string_view::npos) {
      line.text = all.substr(start);
      start = all.size();
    } else {
      std::size_t textEnd = newline;
      // Only a carriage return just before the newline belongs to the line end; the start check
      // keeps an empty "\n" line from looking before its own start.
      if (textEnd > start && all[textEnd - 1] == '\r') {
        --textEnd;
      }
      line.text = all.substr(start, textEnd - start);
      line.end = all.substr(textEnd, newline + 1 - textEnd);
      start = newline + 1;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

bool WriteLines(const char* fileName, const std::vector<Line>& lines) {
  std::string all;
  for (const Line& line : lines) {
    all += line.text;
    all += line.end;
  }
  return WriteWholeFile(fileName,
                        std::span(reinterpret_cast<const std::uint8_t*>(all.data()), all.size()));
}

// The name of a "[name]" line, or nothing when the line is no section header.
bool SectionName(std::string_view text, std::string_view& name) {
  const std::string_view line = Trim(text);
  // A '[' without any ']' is not a header; text after the first ']' is ignored.
  if (line.size() < 2 || line.front() != '[') {
    return false;
  }
  const std::size_t close = line.find(']');
  if (close == std::string_view::npos) {
    return false;
  }
  name = Trim(line.substr(1, close - 1));
  return true;
}

// The key and value of a "key=value" line.
bool KeyValue(std::string_view text, std::string_view& key, std::string_view& value) {
  // Splits at the first '=', so a value may contain '='; a line with an empty key is not a key
  // line.
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) {
    return false;
  }
  key = Trim(text.substr(0, equals));
  value = Trim(text.substr(equals + 1));
  return !key.empty();
}

// Where a key lives in the lines: the section header's index (-1 when the
// section is missing), the key's line (-1 when missing) and the last line of
// the section that is not blank.
struct Place {
  int section = -1;
  int key = -1;
  int lastFilled = -1;
};

Place Find(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
  Place place;
  bool inside = false;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    std::string_view name;
    if (SectionName(lines[i].text, name)) {
      if (place.section >= 0) {
        break;  // only the first section of that name counts
      }
      inside = Big5EqualNoCase(name, section);
      if (inside) {
        place.section = i;
        // Starting lastFilled at the header lets a key added to an empty section go directly under
        // it.
        place.lastFilled = i;
      }
      continue;
    }
    if (!inside) {
      continue;
    }
    // Trailing blank lines are not counted, so an added key goes before them and the gap before
    // the next header stays.
    if (!Trim(lines[i].text).empty()) {
      place.lastFilled = i;
    }
    std::string_view lineKey;
    std::string_view value;
    // Only the first matching key line counts; later duplicates are never read or rewritten.
    if (place.key < 0 && KeyValue(lines[i].text, lineKey, value) && Big5EqualNoCase(lineKey, key)) {
      place.key = i;
    }
  }
  return place;
}

bool ReadValue(const char* section, const char* key, const char* fileName, std::string& value) {
  const std::vector<Line> lines = ReadLines(fileName);
  const Place place = Find(lines, section, key);
  if (place.key < 0) {
    return false;
  }
  std::string_view lineKey;
  std::string_view text;
  KeyValue(lines[static_cast<std::size_t>(place.key)].text, lineKey, text);
  // Quotes are removed only when both ends hold the same one: 'abc' gives abc, but 'abc" stays as
  // it is.
  if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
      text.back() == text.front()) {
    text = text.substr(1, text.size() - 2);
  }
  value = text;
  return true;
}

// The value of one hexadecimal digit in either case, or -1 for any other character.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  return -1;
}

}  // namespace

std::uint32_t GetPrivateProfileString(const char* section, const char* key,
                                      const char* defaultValue, char* out, std::uint32_t outSize,
                                      const char* fileName) {
  if (outSize == 0) {
    return 0;
  }
  std::string value;
  if (!ReadValue(section, key, fileName, value)) {
    value = defaultValue == nullptr ? "" : defaultValue;
  }
  // One byte of outSize is kept for the terminator.
  const std::size_t length = Big5CutLength(value, outSize - 1);
  std::memcpy(out, value.data(), length);
  out[length] = '\0';
  return static_cast<std::uint32_t>(length);
}

bool WritePrivateProfileString(const char* section, const char* key, const char* value,
                               const char* fileName) {
  std::vector<Line> lines = ReadLines(fileName);
  const Place place = Find(lines, section, key);
  // The key is written with the caller's spelling, replacing the file's letter case on that line.
  const std::string newLine = std::string(key) + "=" + value;
  if (place.key >= 0) {
    lines[static_cast<std::size_t>(place.key)].text = newLine;
  } else if (place.section >= 0) {
    Line& previous = lines[static_cast<std::size_t>(place.lastFilled)];
    // A last line without a line end gets one, so the new line does not join onto it.
    if (previous.end.empty()) {
      previous.end = kLineEnd;
    }
    lines.insert(lines.begin() + place.lastFilled + 1, Line{newLine, std::string(kLineEnd)});
  } else {
    if (!lines.empty() && lines.back().end.empty()) {
      lines.back().end = kLineEnd;
    }
    lines.push_back(Line{"[" + std::string(section) + "]", std::string(kLineEnd)});
    lines.push_back(Line{newLine, std::string(kLineEnd)});
  }
  return WriteLines(fileName, lines);
}

int GetPrivateProfileInt(const char* section, const char* key, int defaultValue,
                         const char* fileName) {
  std::string value;
  if (!ReadValue(section, key, fileName, value)) {
    return defaultValue;
  }
  // Reads "-12abc" as -12; "abc", "-" and an empty value give defaultValue.
  std::size_t at = 0;
  const bool negative = !value.empty() && value[0] == '-';
  if (negative) {
    at = 1;
  }
  if (at >= value.size() || value[at] < '0' || value[at] > '9') {
    return defaultValue;
  }
  std::int64_t number = 0;
  for (; at < value.size() && value[at] >= '0' && value[at] <= '9'; ++at) {
    number = number * 10 + (value[at] - '0');
    // The cap is 2^31 so that "-2147483648" negates to INT_MIN; a positive value that large is
    // brought down to INT_MAX below.
    if (number > 0x80000000LL) {
      number = 0x80000000LL;  // saturate rather than overflow
    }
  }
  number = negative ? -number : number;
  if (number > 0x7FFFFFFFLL) {
    number = 0x7FFFFFFFLL;
  }
  return static_cast<int>(number);
}

bool GetPrivateProfileStruct(const char* section, const char* key, void* out, std::uint32_t size,
                             const char* fileName) {
  std::string value;
  // The value holds size bytes plus the sum byte, two digits each.
  if (!ReadValue(section, key, fileName, value) ||
      value.size() != 2 * static_cast<std::size_t>(size) + 2) {
    return false;
  }
  std::vector<std::uint8_t> bytes(size + 1);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const int high = HexDigit(value[2 * i]);
    const int low = HexDigit(value[2 * i + 1]);
    if (high < 0 || low < 0) {
      return false;
    }
    bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
  }
  // The sum wraps at 256, matching the writer's byte.
  std::uint8_t sum = 0;
  for (std::uint32_t i = 0; i < size; ++i) {
    sum = static_cast<std::uint8_t>(sum + bytes[i]);
  }
  if (sum != bytes[size]) {
    return false;
  }
  std::memcpy(out, bytes.data(), size);
  return true;
}

bool WritePrivateProfileStruct(const char* section, const char* key, const void* data,
                               std::uint32_t size, const char* fileName) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  std::string value;
  std::uint8_t sum = 0;
  char digits[3];
  // Runs size + 1 times, the last writing the sum: bytes 01 FF give "01FF00", as 0x01 + 0xFF wraps
  // to 0x00.
  for (std::uint32_t i = 0; i <= size; ++i) {
    const std::uint8_t byte = i < size ? bytes[i] : sum;
    sum = static_cast<std::uint8_t>(sum + byte);
    std::snprintf(digits, sizeof(digits), "%02X", byte);
    value += digits;
  }
  return WritePrivateProfileString(section, key, value.c_str(), fileName);
}

}  // namespace plat
