/*
 * Checks how TableFileName turns the .txt name given to a table loader into the file opened: its
 * last three characters become "dat" whatever they were, and a name shorter than three characters
 * maps to an empty name, which ReadTableFile refuses.
 */
#include "game/tables/table_file.h"

#include <gtest/gtest.h>

namespace {
namespace QUORVEL_UNITY_FILE {

struct NameCase {
  const char* given;
  const char* opened;
};

TEST(TableFileName, ReplacesTheLastThreeCharactersWithDat) {
  const NameCase cases[] = {
      {"_Debug\\SceneTable.txt", "_Debug\\SceneTable.dat"},
      {"_Debug\\X.txt", "_Debug\\X.dat"},
      {"_Debug\\item.abc", "_Debug\\item.dat"},  // whatever the extension was
      {"_Debug\\People", "_Debug\\Peodat"},      // even with no extension
      {"txt", "dat"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(TableFileName(c.given), c.opened) << c.given;
  }
}

TEST(TableFileName, NameShorterThanAnExtensionOpensNothing) {
  EXPECT_EQ(TableFileName("ab"), "");
  std::vector<std::uint8_t> bytes;
  EXPECT_FALSE(ReadTableFile("ab", plat::FirstBytes(64), bytes));
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
