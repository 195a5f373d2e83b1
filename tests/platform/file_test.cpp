#include "platform/file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(WindowsPath, SplitsOnBothSeparatorsButNotInsideBig5) {
  // "\xA5\x5C" is one Big5 character whose trail byte is a backslash.
  const auto parts = plat::SplitWindowsPath(".\\map/a\xA5\x5C" "b\\c.dat");
  ASSERT_EQ(parts.size(), 4u);
  EXPECT_EQ(parts[0], ".");
  EXPECT_EQ(parts[1], "map");
  EXPECT_EQ(parts[2], "a\xA5\x5C" "b");
  EXPECT_EQ(parts[3], "c.dat");
}

TEST(WindowsPath, MatchesComponentsCaseInsensitivelyExactFirst) {
  ASSERT_EQ(mkdir("Save", 0755), 0);
  // Two spellings on disk, made directly: the layer itself never creates a
  // second spelling of an existing name.
  for (const char* name : {"Save/Game.DAT", "Save/game.dat"}) {
    std::FILE* file = std::fopen(name, "wb");
    ASSERT_NE(file, nullptr);
    std::fputs(name[5] == 'G' ? "1" : "22", file);
    std::fclose(file);
  }
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(plat::ReadWholeFile(".\\SAVE\\game.dat", bytes));
  EXPECT_EQ(bytes.size(), 2u);
  ASSERT_TRUE(plat::ReadWholeFile("save\\Game.DAT", bytes));
  EXPECT_EQ(bytes.size(), 1u);
  EXPECT_FALSE(plat::FileExists("nothing\\game.dat"));
}

TEST(WindowsPath, CreatesNewFilesInExistingFolders) {
  ASSERT_TRUE(plat::MakeFolder("save"));
  EXPECT_TRUE(plat::MakeFolder("SAVE"));
  plat::File file;
  ASSERT_TRUE(file.Open("Save\\Save00.Img", "wb"));
  EXPECT_EQ(file.Write("KOVA", 4), 4u);
  file.Close();
  EXPECT_TRUE(plat::FileExists("save/save00.img"));
  EXPECT_FALSE(file.Open("missing\\x.img", "wb"));
}

}  // namespace
