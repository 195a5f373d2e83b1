/*
 * Converts UTF-8 text to Big5 bytes with a single iconv call, stopping the program with a message
 * when no converter exists or some character cannot be converted.
 */
#include "big5.h"

#include <iconv.h>

#include <cstdio>
#include <cstdlib>

namespace datakit {

std::string Big5(std::string_view utf8) {
  iconv_t converter = iconv_open("BIG5", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    std::fprintf(stderr, "datakit: no UTF-8 to Big5 converter\n");
    std::abort();
  }
  std::string in(utf8);
  // Twice the input plus four bytes gives the single iconv call more room than a Big5 result
  // needs.
  std::string out(in.size() * 2 + 4, '\0');
  char* source = in.data();
  std::size_t sourceLeft = in.size();
  char* target = out.data();
  std::size_t targetLeft = out.size();
  const std::size_t result = iconv(converter, &source, &sourceLeft, &target, &targetLeft);
  iconv_close(converter);
  if (result == static_cast<std::size_t>(-1)) {
    std::fprintf(stderr, "datakit: \"%s\" has no Big5 form\n", in.c_str());
    std::abort();
  }
  // targetLeft is the unused tail of the buffer, so cutting it off leaves exactly the converted
  // bytes.
  out.resize(out.size() - targetLeft);
  return out;
}

}  // namespace datakit
