#pragma once
// The seventeen table loaders. Each takes the table's ".txt" name (see
// TableFileName) and returns false when its file cannot be read or holds less
// than it should; a missing file leaves the table as it was.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

bool LoadSceneTable(std::string_view txtName);
bool LoadWaveTable(std::string_view txtName);
bool LoadMagicTable(std::string_view txtName);
bool LoadShopTable(std::string_view txtName);
bool LoadToolTable(std::string_view txtName);
bool LoadEventObjectTable(std::string_view txtName);  // the table file named "item"
bool LoadAniTable(std::string_view txtName);
// Frees every animation script first, so a missing file leaves them all empty.
bool LoadGameScript(std::string_view txtName);
// The same for "GameScript.dat" already read whole.
bool ParseGameScript(std::span<const std::uint8_t> file);
bool LoadNpcTable(std::string_view txtName);
bool LoadFightTable(std::string_view txtName);
bool LoadMonsterGroup(std::string_view txtName);
// Zeroes the journal first, so a missing file leaves it empty.
bool LoadEventTable(std::string_view txtName);
bool LoadToolFunctionTable(std::string_view txtName);
bool LoadLevelUpTable(std::string_view txtName);
bool LoadLevelUpData(std::string_view txtName);
bool LoadPeopleTable(std::string_view txtName);
bool LoadVigorTable(std::string_view txtName);

// Each loader with the name the game gives it, in the order above.
struct GameTableLoader {
  std::string_view txtName;
  bool (*load)(std::string_view txtName);
};
inline constexpr std::size_t GAME_TABLE_COUNT = 17;
extern const std::array<GameTableLoader, GAME_TABLE_COUNT> GAME_TABLE_LOADERS;

// Loads the seventeen tables from the folder "_Debug", in that order. A
// table that fails keeps its contents and the others still load, so it
// always returns true.
bool LoadGameTables();
