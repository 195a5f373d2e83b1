#include "platform/text_encoding.h"

#include <iconv.h>

#include <cerrno>

#include "platform/big5_bytes.h"

namespace plat {

namespace {

constexpr const char* kBig5 = "CP950";
constexpr const char* kUtf8 = "UTF-8";

// Converts `in` from one encoding to another. With `replace` set, a sequence
// that does not convert becomes one '?' (a Big5 pair counts as one sequence)
// and conversion goes on; otherwise the call fails.
bool Convert(const char* to, const char* from, std::string_view in, bool replace, bool fromBig5,
             std::string& out) {
  iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    return false;
  }
  std::string result;
  char buffer[256];
  char* input = const_cast<char*>(in.data());
  std::size_t inputLeft = in.size();
  bool ok = true;
  while (inputLeft > 0) {
    char* output = buffer;
    std::size_t outputLeft = sizeof(buffer);
    const std::size_t done = iconv(converter, &input, &inputLeft, &output, &outputLeft);
    result.append(buffer, static_cast<std::size_t>(output - buffer));
    if (done != static_cast<std::size_t>(-1)) {
      continue;
    }
    if (errno == E2BIG) {
      continue;
    }
    if (!replace) {
      ok = false;
      break;
    }
    // Skip the bad sequence: a Big5 pair or one UTF-8 code point.
    std::size_t skip = 1;
    const auto first = static_cast<unsigned char>(*input);
    if (fromBig5) {
      skip = IsBig5Lead(first) && inputLeft >= 2 ? 2 : 1;
    } else {
      while (skip < inputLeft && (static_cast<unsigned char>(input[skip]) & 0xC0) == 0x80) {
        ++skip;
      }
    }
    result += '?';
    input += skip;
    inputLeft -= skip;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(converter);
  if (ok) {
    out = std::move(result);
  }
  return ok;
}

}  // namespace

std::string Big5ToUtf8(std::string_view big5) {
  std::string out;
  Convert(kUtf8, kBig5, big5, true, true, out);
  return out;
}

std::string Utf8ToBig5(std::string_view utf8) {
  std::string out;
  Convert(kBig5, kUtf8, utf8, true, false, out);
  return out;
}

bool TryBig5ToUtf8(std::string_view big5, std::string& out) {
  return Convert(kUtf8, kBig5, big5, false, true, out);
}

bool TryUtf8ToBig5(std::string_view utf8, std::string& out) {
  return Convert(kBig5, kUtf8, utf8, false, false, out);
}

}  // namespace plat
