#pragma once
// The player's settings from the configuration file ".\zefconfig.ini", read once
// before the game object exists and written back by the options screens.
#include <cstdint>

inline constexpr const char* CONFIG_FILE_NAME = ".\\zefconfig.ini";
inline constexpr const char* CONFIG_SECTION_OPTIONS = "Program Options";
inline constexpr const char* CONFIG_SECTION_ALIAS = "Alias";
inline constexpr const char* DEFAULT_GAME_NAME = "Quorvel";

struct ConfigOptions {
  // The levels as they were when an options screen opened (restored by Cancel).
  std::int32_t workMusic = 0;
  std::int32_t workSound = 0;
  std::int32_t workAutoSave = 0;
  std::int32_t workGamma = 0;
  // 1 until the opening movie has once played to its end.
  std::int32_t playMovie = 0;
  char gameName[64] = {};
  // Field frames since the last auto-save.
  std::int32_t autoSaveCounter = 0;
  // The levels in force: music, sound and gamma 0-20, auto-save 0 off.
  std::int32_t music = 0;
  std::int32_t sound = 0;
  std::int32_t autoSave = 0;
  std::int32_t gamma = 0;
  // [Alias] VD1, always ending with a backslash.
  char dataFolder[256] = {};
};

// The one configuration, constructed by the program's second statement.
extern ConfigOptions g_Config;

void InitGlobalConfig();

// Reads the file into `config`. Levels missing from the file keep the values the
// object already holds (zero for a fresh one); a missing title is written back.
void ConfigOptions_Construct(ConfigOptions* config);

std::int32_t ConfigOptions_GetPlayMovie(const ConfigOptions* config);
// Sets the flag and writes it to the file at once.
void ConfigOptions_SetPlayMovie(ConfigOptions* config, std::int32_t value);

// Reads the four levels again; a missing or damaged one stays as it is.
void ConfigOptions_Reload(ConfigOptions* config);
void ConfigOptions_CopyToWork(ConfigOptions* config);
void ConfigOptions_CopyFromWork(ConfigOptions* config);
void ConfigOptions_SetDefaults(ConfigOptions* config);
// Writes the four levels; resets the auto-save count when auto-save was
// switched on since the options screen opened.
void ConfigOptions_Save(ConfigOptions* config);

// Back to a fresh, never-read object (tests).
void ConfigOptions_Reset(ConfigOptions* config);
