#pragma once
// Writes event-script bank files: int32 length[1000] in words (0 for an
// absent script), then the words of every present script in ascending order.
#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace datakit {

inline constexpr int BANK_SCRIPTS = 1000;

struct ScriptBankImage {
  // Script i's words; an empty script is absent.
  std::array<std::vector<std::int32_t>, BANK_SCRIPTS> scripts;
};

std::vector<std::uint8_t> EncodeScriptBank(const ScriptBankImage& bank);
bool WriteScriptBank(const std::filesystem::path& path, const ScriptBankImage& bank);

}  // namespace datakit
