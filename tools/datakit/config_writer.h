#pragma once
// Writes configuration files ("zefconfig.ini"): [Program Options] with the
// title and the levels stored as profile structures (the four bytes as
// upper-case hex, then the low byte of their sum), and [Alias] with VD1.
// A setting left unset is not written.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace datakit {

struct ConfigFile {
  std::optional<std::string> gameName;  // Big5
  std::optional<std::int32_t> playMovie;
  std::optional<std::int32_t> gamma;
  std::optional<std::int32_t> music;
  std::optional<std::int32_t> sound;
  std::optional<std::int32_t> autoSave;
  std::optional<std::string> dataFolder;  // [Alias] VD1, Big5
};

// "1400000014" for 20: how a 4-byte profile structure is stored.
std::string ProfileStructText(std::int32_t value);

std::string BuildConfigText(const ConfigFile& config);
bool WriteConfigFile(const std::filesystem::path& path, const ConfigFile& config);

}  // namespace datakit
