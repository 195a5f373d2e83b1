/*
 * Builds the configuration text in INI form with CRLF line ends, storing each numeric level as a
 * profile-structure hex string, and writes it as binary so those line ends reach the file
 * unchanged.
 */
#include "config_writer.h"

#include <cstdio>
#include <fstream>

namespace datakit {

namespace {

void AddLine(std::string& text, const char* key, const std::string& value) {
  text += key;
  text += '=';
  text += value;
  text += "\r\n";
}

// An unset level adds no line at all, so the key is missing from the file rather than written
// empty.
void AddLevel(std::string& text, const char* key, const std::optional<std::int32_t>& level) {
  if (level) {
    AddLine(text, key, ProfileStructText(*level));
  }
}

}  // namespace

// Each of the four bytes, lowest first, becomes two upper-case hex digits, followed by the low
// byte of their sum: 20 gives 14 00 00 00 plus 14, and -1 gives FF four times with sum 0x3FC, so
// "FFFFFFFFFC".
std::string ProfileStructText(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  std::string text;
  unsigned sum = 0;
  // Two hex digits and the terminator that snprintf writes.
  char digits[3];
  for (int i = 0; i < 4; ++i) {
    const unsigned byte = (bits >> (8 * i)) & 0xFF;
    sum += byte;
    std::snprintf(digits, sizeof(digits), "%02X", byte);
    text += digits;
  }
  std::snprintf(digits, sizeof(digits), "%02X", sum & 0xFF);
  return text + digits;
}

std::string BuildConfigText(const ConfigFile& config) {
  std::string text = "[Program Options]\r\n";
  if (config.gameName) {
    AddLine(text, "GameName", *config.gameName);
  }
  AddLevel(text, "PlayMovie", config.playMovie);
  AddLevel(text, "Gamma", config.gamma);
  AddLevel(text, "Music", config.music);
  AddLevel(text, "Sound", config.sound);
  AddLevel(text, "AutoSave", config.autoSave);
  // The [Alias] section header is written only when there is a data folder to put under it.
  if (config.dataFolder) {
    text += "[Alias]\r\n";
    AddLine(text, "VD1", *config.dataFolder);
  }
  return text;
}

bool WriteConfigFile(const std::filesystem::path& path, const ConfigFile& config) {
  const std::string text = BuildConfigText(config);
  // Binary mode keeps "\r\n" as it is; trunc replaces any earlier contents. The result is false
  // when opening or writing failed.
  std::ofstream stream(path, std::ios::binary | std::ios::trunc);
  stream.write(text.data(), static_cast<std::streamsize>(text.size()));
  return static_cast<bool>(stream);
}

}  // namespace datakit
