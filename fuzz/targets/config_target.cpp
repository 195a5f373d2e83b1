// The configuration: the profile functions take a file name on every call and
// may write "GameName" back, so the input is written as the configuration
// file, then read as the program's start reads it and again as the options
// screens reload it.
#include "datakit/config_writer.h"
#include "engine/config_options.h"
#include "platform/file.h"
#include "targets/fuzz_session.h"
#include "targets/fuzz_target.h"

namespace {

// Reading a configuration never fails: what is missing or damaged keeps its value.
bool RunConfig(std::span<const std::uint8_t> input) {
  FuzzSession_BeginInput();
  if (!plat::WriteWholeFile(CONFIG_FILE_NAME, input)) {
    return false;
  }
  ConfigOptions config;
  ConfigOptions_Construct(&config);
  ConfigOptions_Reload(&config);
  return true;
}

FuzzSeed Text(const datakit::ConfigFile& config) {
  const std::string text = datakit::BuildConfigText(config);
  return {text.begin(), text.end()};
}

std::vector<FuzzSeed> ConfigSeeds() {
  datakit::ConfigFile full;
  full.gameName = "Quorvel";
  full.playMovie = 0;
  full.gamma = 20;
  full.music = 10;
  full.sound = 20;
  full.autoSave = 1;
  full.dataFolder = "D:\\\xB9\xCF\\";  // Big5 with a 0x5C trail byte
  datakit::ConfigFile levelsOnly;
  levelsOnly.music = 3;
  levelsOnly.autoSave = 0;
  return {Text(full), Text(levelsOnly)};
}

}  // namespace

extern const FuzzTarget FUZZ_CONFIG{"config", FuzzSession_Start, RunConfig, ConfigSeeds};
