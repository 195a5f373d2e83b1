/*
 * Binds each global table to its file layout: counted loaders for files that start with a record
 * count, block loaders for files that are one fixed block, and a list pairing every loader with
 * its "_Debug" name, which LoadGameTables walks in order. The asserts fix each block table's byte
 * size, so changing a record or a capacity fails to build.
 */
#include "game/tables/table_loaders.h"

#include "game/tables/game_tables.h"
#include "game/tables/table_file.h"

// The block tables' files are exactly the size of their arrays.
static_assert(sizeof(g_WaveTable) == 64000);
// 1000 animation sets of 1792 bytes each.
static_assert(sizeof(g_AniTable) == 1792000);
static_assert(sizeof(g_EventTable) == 8000);
// 200 int32 entries of 4 bytes.
static_assert(sizeof(g_LevelUpTable) == 800);
// 5 growth classes of 100 rows of 32-byte gain records.
static_assert(sizeof(g_LevelUpData) == 16000);

bool LoadSceneTable(std::string_view txtName) {
  return LoadCountedTable(txtName, g_SceneTable);
}

bool LoadWaveTable(std::string_view txtName) {
  return LoadBlockTable(txtName, g_WaveTable);
}

bool LoadMagicTable(std::string_view txtName) {
  return LoadCountedTable(txtName, g_MagicTable);
}

bool LoadShopTable(std::string_view txtName) {
  return LoadCountedTable(txtName, g_ShopTable);
}

bool LoadToolTable(std::string_view txtName) {
  return LoadCountedTable(txtName, g_ToolTable);
}

bool LoadEventObjectTable(std::string_view txtName) {
  return LoadCountedTable(txtName, g_EventObjectTable);
}

bool LoadAniTable(std::string_view txtName) {
  return LoadBlockTable(txtName, g_AniTable);
}

bool LoadNpcTable(std::string_view txtName) {
  return LoadCountedTable(txtName, g_NPCTable);
}

bool LoadFightTable(std::string_view txtName) {
  return LoadCountedTable(txtName, g_FightTable);
}

bool LoadMonsterGroup(std::string_view txtName) {
  return LoadCountedTable(txtName, g_MonsterGroup);
}

bool LoadEventTable(std::string_view txtName) {
  // Zeroing first makes every row the file does not reach all-zero instead of keeping its earlier
  // contents.
  g_EventTable.fill({});
  return LoadBlockTable(txtName, g_EventTable);
}

bool LoadToolFunctionTable(std::string_view txtName) {
  return LoadCountedTable(txtName, g_ToolFunctionTable);
}

bool LoadLevelUpTable(std::string_view txtName) {
  return LoadBlockTable(txtName, g_LevelUpTable);
}

bool LoadLevelUpData(std::string_view txtName) {
  // LoadBlockTable would treat each inner 100-row array as one record; spanning the whole nested
  // array with the gain record's size gives 500 records of 32 bytes, so a short file is cut at a
  // gain-record boundary. Class 0 fills bytes 0-3199, class 1 the next 3200.
  return LoadBlockRecords(txtName, std::as_writable_bytes(std::span(g_LevelUpData)),
                          sizeof(LevelUpGainRecord));
}

bool LoadPeopleTable(std::string_view txtName) {
  return LoadCountedTable(txtName, g_People);
}

bool LoadVigorTable(std::string_view txtName) {
  return LoadCountedTable(txtName, g_VigorTable);
}

// Each name is passed through TableFileName, so "_Debug\\SceneTable.txt" opens
// "_Debug\\SceneTable.dat"; "item.txt" feeds the event-object table.
const std::array<GameTableLoader, GAME_TABLE_COUNT> GAME_TABLE_LOADERS = {{
    {"_Debug\\SceneTable.txt", LoadSceneTable},
    {"_Debug\\WaveTable.txt", LoadWaveTable},
    {"_Debug\\MagicTable.txt", LoadMagicTable},
    {"_Debug\\ShopTable.txt", LoadShopTable},
    {"_Debug\\ToolTable.txt", LoadToolTable},
    {"_Debug\\item.txt", LoadEventObjectTable},
    {"_Debug\\anitable.txt", LoadAniTable},
    {"_Debug\\GameScript.txt", LoadGameScript},
    {"_Debug\\NPCTable.txt", LoadNpcTable},
    {"_Debug\\FightTable.txt", LoadFightTable},
    {"_Debug\\MonsterGroup.txt", LoadMonsterGroup},
    {"_Debug\\eventtable.txt", LoadEventTable},
    {"_Debug\\ToolFunctionTable.txt", LoadToolFunctionTable},
    {"_Debug\\LevelUpTable.txt", LoadLevelUpTable},
    {"_Debug\\LevelUpData.txt", LoadLevelUpData},
    {"_Debug\\People.txt", LoadPeopleTable},
    {"_Debug\\VigorTable.txt", LoadVigorTable},
}};

bool LoadGameTables() {
  for (const GameTableLoader& table : GAME_TABLE_LOADERS) {
    table.load(table.txtName);
  }
  return true;
}
