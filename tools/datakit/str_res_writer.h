#pragma once
// Writes text-resource files ("StrRes.bin"): a 32-byte header with the entry
// count at byte 4 and the version at byte 8, one {length, offset} entry per
// string, then the text area of Big5 bytes without terminators.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace datakit {

struct StrResFile {
  std::int32_t version = 1;
  // Entry i is text-resource number i; an empty string is an empty entry.
  std::vector<std::string> texts;

  // Sets text `number`, growing the table with empty entries as needed.
  void Set(int number, std::string text);
};

std::vector<std::uint8_t> BuildStrRes(const StrResFile& file);
bool WriteStrRes(const std::filesystem::path& path, const StrResFile& file);

}  // namespace datakit
