#pragma once
// The seventeen table loaders. Each takes the table's ".txt" name (see
// TableFileName) and returns false when its file cannot be read or holds less
// than it should; a missing file leaves the table as it was.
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

// Loads the seventeen tables from the folder "_Debug", in the order above. A
// table that fails keeps its contents and the others still load, so it
// always returns true.
bool LoadGameTables();
