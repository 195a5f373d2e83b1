/*
 * Loads the settings from the profile file into g_Config and writes them back. Construct reads the
 * title, the data folder and the movie flag, then the four levels through Reload. An options
 * screen copies the levels into the work fields on opening and back again on cancel. Save writes
 * the levels and compares auto-save with its work copy, so it relies on the copy taken when the
 * screen opened.
 */
#include "engine/config_options.h"

#include <cstring>
#include <string_view>

#include "platform/big5_bytes.h"
#include "platform/profile.h"

ConfigOptions g_Config;

namespace {

bool ReadLevel(const char* key, std::int32_t& level) {
  // The value is read into a local so a failed read leaves the caller's level untouched.
  std::int32_t value = 0;
  if (!plat::GetPrivateProfileStruct(CONFIG_SECTION_OPTIONS, key, &value, sizeof(value),
                                     CONFIG_FILE_NAME)) {
    return false;
  }
  level = value;
  return true;
}

void WriteLevel(const char* key, std::int32_t level) {
  plat::WritePrivateProfileStruct(CONFIG_SECTION_OPTIONS, key, &level, sizeof(level),
                                  CONFIG_FILE_NAME);
}

// Whether the last character (not merely the last byte: a Big5 trail byte may
// be 0x5C) is a backslash.
bool EndsWithBackslash(std::string_view text) {
  std::size_t last = std::string_view::npos;
  // The loop steps two bytes after a Big5 lead, so `last` is where the final character starts.
  // Example: a lead byte followed by a 0x5C trail gives last = size - 2, hence false.
  for (std::size_t i = 0; i < text.size(); i += plat::IsBig5Lead(text[i]) ? 2 : 1) {
    last = i;
  }
  return last != std::string_view::npos && last == text.size() - 1 && text[last] == '\\';
}

void ReadDataFolder(ConfigOptions* config) {
  char* folder = config->dataFolder;
  plat::GetPrivateProfileString(CONFIG_SECTION_ALIAS, "VD1", "", folder, sizeof(config->dataFolder),
                                CONFIG_FILE_NAME);
  std::string_view value(folder);
  if (EndsWithBackslash(value)) {
    return;
  }
  // Room for the backslash and the terminator, cut on a character boundary.
  const std::size_t keep = plat::Big5CutLength(value, sizeof(config->dataFolder) - 2);
  // keep is at most 254, so the backslash and terminator land within the 256 bytes.
  folder[keep] = '\\';
  folder[keep + 1] = '\0';
}

}  // namespace

void InitGlobalConfig() {
  ConfigOptions_Construct(&g_Config);
}

void ConfigOptions_Construct(ConfigOptions* config) {
  config->autoSaveCounter = 0;
  plat::GetPrivateProfileString(CONFIG_SECTION_OPTIONS, "GameName", "", config->gameName,
                                sizeof(config->gameName), CONFIG_FILE_NAME);
  // An empty title, whether missing or blank in the file, is replaced by DEFAULT_GAME_NAME and
  // stored back.
  if (config->gameName[0] == '\0') {
    std::strcpy(config->gameName, DEFAULT_GAME_NAME);
    plat::WritePrivateProfileString(CONFIG_SECTION_OPTIONS, "GameName", config->gameName,
                                    CONFIG_FILE_NAME);
  }
  ReadDataFolder(config);
  // A missing PlayMovie key means the movie is still to be played.
  if (!ReadLevel("PlayMovie", config->playMovie)) {
    config->playMovie = 1;
  }
  // The levels are read last, after the title, folder and movie flag.
  ConfigOptions_Reload(config);
}

std::int32_t ConfigOptions_GetPlayMovie(const ConfigOptions* config) {
  return config->playMovie;
}

void ConfigOptions_SetPlayMovie(ConfigOptions* config, std::int32_t value) {
  config->playMovie = value;
  WriteLevel("PlayMovie", value);
}

void ConfigOptions_Reload(ConfigOptions* config) {
  ReadLevel("Gamma", config->gamma);
  ReadLevel("Music", config->music);
  ReadLevel("Sound", config->sound);
  ReadLevel("AutoSave", config->autoSave);
}

void ConfigOptions_CopyToWork(ConfigOptions* config) {
  config->workMusic = config->music;
  config->workSound = config->sound;
  config->workAutoSave = config->autoSave;
  config->workGamma = config->gamma;
}

void ConfigOptions_CopyFromWork(ConfigOptions* config) {
  config->music = config->workMusic;
  config->sound = config->workSound;
  config->autoSave = config->workAutoSave;
  config->gamma = config->workGamma;
}

void ConfigOptions_SetDefaults(ConfigOptions* config) {
  config->gamma = 20;
  config->music = 10;
  config->sound = 20;
  config->autoSave = 1;
}

void ConfigOptions_Save(ConfigOptions* config) {
  WriteLevel("Gamma", config->gamma);
  WriteLevel("Music", config->music);
  WriteLevel("Sound", config->sound);
  WriteLevel("AutoSave", config->autoSave);
  // Only a switch from off to on since the screen opened restarts the count at 0; leaving
  // auto-save on keeps the running count.
  if (config->autoSave != 0 && config->workAutoSave == 0) {
    config->autoSaveCounter = 0;
  }
}

// Value-initialises every field, including the work copies and both strings.
void ConfigOptions_Reset(ConfigOptions* config) {
  *config = ConfigOptions{};
}
