// The seventeen table loaders: the first byte picks the table, the rest is its
// file (written under its name, since the loaders open files by name); then
// every row is read through the checked lookups the game reads rows by.
#include "datakit/tables/game_script_writer.h"
#include "datakit/tables/table_writer.h"
#include "game/tables/game_tables.h"
#include "game/tables/table_file.h"
#include "game/tables/table_loaders.h"
#include "platform/file.h"
#include "targets/fuzz_session.h"
#include "targets/fuzz_target.h"

namespace {

// Selectors: rows of GAME_TABLE_LOADERS.
constexpr std::uint8_t kSceneTable = 0;
constexpr std::uint8_t kWaveTable = 1;
constexpr std::uint8_t kGameScript = 7;
constexpr std::uint8_t kMonsterGroup = 10;
constexpr std::uint8_t kLevelUpData = 14;

void InitializeTables() {
  FuzzSession_Start();
  plat::MakeFolder("_Debug");
}

// What the game reads rows through; a lookup outside its table answers null.
void ReadEveryRow() {
  for (std::int32_t row = -1; row <= SCENE_TABLE_CAPACITY; ++row) {
    FindMonsterGroup(row);
    FindAniSet(row);
    FindToolFunction(row);
    FindWaveFileName(row);
  }
  for (std::int32_t growthClass = -1; growthClass <= GROWTH_CLASS_COUNT; ++growthClass) {
    for (std::int32_t level = -1; level <= LEVEL_UP_ROWS_PER_CLASS; ++level) {
      FindLevelUpGain(growthClass, level);
    }
  }
}

bool RunTables(std::span<const std::uint8_t> input) {
  FuzzSession_BeginInput();
  FuzzInput pieces(input);
  const GameTableLoader& loader = GAME_TABLE_LOADERS[pieces.TakeByte() % GAME_TABLE_COUNT];
  if (!plat::WriteWholeFile(TableFileName(loader.txtName), pieces.Rest())) {
    return false;
  }
  const bool accepted = loader.load(loader.txtName);
  ReadEveryRow();
  ResetGameTables();
  return accepted;
}

std::vector<FuzzSeed> TablesSeeds() {
  SceneRecord scenes[2]{};
  scenes[0].mapTextId = 100;
  scenes[1].mapTextId = 101;
  WaveRecord waves[2]{};
  datakit::SetRecordText(waves[0].fileName, "wav\\1001.wav");
  datakit::SetRecordText(waves[1].fileName, std::string(64, 'w'));  // no terminator
  MonsterGroupRecord groups[1]{};
  LevelUpGainRecord gains[3]{};
  datakit::GameScriptFile scripts;
  const std::int32_t words[] = {0, 0, 1};
  scripts.SetWords(3, words);
  return {
      WithSelector(kSceneTable, datakit::CountedTableBytes<SceneRecord>(scenes)),
      WithSelector(kWaveTable, datakit::BlockTableBytes<WaveRecord>(waves, WAVE_TABLE_CAPACITY)),
      WithSelector(kMonsterGroup, datakit::CountedTableBytes<MonsterGroupRecord>(groups)),
      WithSelector(kLevelUpData, datakit::BlockTableBytes<LevelUpGainRecord>(
                                     gains, GROWTH_CLASS_COUNT * LEVEL_UP_ROWS_PER_CLASS)),
      WithSelector(kGameScript, scripts.Bytes()),
  };
}

}  // namespace

extern const FuzzTarget FUZZ_TABLES{"tables", InitializeTables, RunTables, TablesSeeds};
