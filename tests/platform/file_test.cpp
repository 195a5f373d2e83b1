#include "platform/file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

namespace {
namespace QUORVEL_UNITY_FILE {

// The format is asked again after every read and only what it names is read:
// here a first byte that says how many follow it.
TEST(ReadNamedFile, ReadsWhatTheFormatNamesAndNoMore) {
  const std::vector<std::uint8_t> bytes = {3, 10, 11, 12, 99, 99};
  ASSERT_TRUE(plat::WriteWholeFile("counted.bin", bytes));
  const auto counted = [](std::span<const std::uint8_t> start) -> std::uint64_t {
    return start.empty() ? 1 : 1 + start[0];
  };
  std::vector<std::uint8_t> out = {7};
  ASSERT_TRUE(plat::ReadNamedFile("counted.bin", counted, out));
  EXPECT_EQ(out, (std::vector<std::uint8_t>{3, 10, 11, 12}));
  // A file shorter than it names gives what it has; the reader finds it short.
  ASSERT_TRUE(plat::WriteWholeFile("short.bin", std::vector<std::uint8_t>{9, 1}));
  ASSERT_TRUE(plat::ReadNamedFile("short.bin", counted, out));
  EXPECT_EQ(out, (std::vector<std::uint8_t>{9, 1}));
  ASSERT_TRUE(plat::ReadNamedFile("counted.bin", plat::FirstBytes(2), out));
  EXPECT_EQ(out, (std::vector<std::uint8_t>{3, 10}));
  ASSERT_TRUE(plat::ReadWholeFile("counted.bin", out));
  EXPECT_EQ(out, bytes);
  EXPECT_FALSE(plat::ReadNamedFile("none.bin", counted, out));
}

TEST(WindowsPath, SplitsOnBothSeparatorsButNotInsideBig5) {
  // "\xA5\x5C" is one Big5 character whose trail byte is a backslash.
  const auto parts = plat::SplitWindowsPath(
      ".\\map/a\xA5\x5C"
      "b\\c.dat");
  ASSERT_EQ(parts.size(), 4u);
  EXPECT_EQ(parts[0], ".");
  EXPECT_EQ(parts[1], "map");
  EXPECT_EQ(parts[2],
            "a\xA5\x5C"
            "b");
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
  EXPECT_TRUE(plat::WriteWholeFile("empty.dat", {})) << "an empty file is written without a buffer";
  std::vector<std::uint8_t> bytes{1};
  EXPECT_TRUE(plat::ReadWholeFile("EMPTY.DAT", bytes));
  EXPECT_TRUE(bytes.empty());
}

TEST(WindowsPath, FoldersAndTheEmptyNameAreNoFiles) {
  ASSERT_TRUE(plat::MakeFolder("wav"));
  std::vector<std::uint8_t> bytes;
  for (const char* name : {"", ".", "wav", ".\\WAV\\"}) {
    plat::File file;
    EXPECT_FALSE(file.Open(name, "rb")) << '"' << name << '"';
    EXPECT_FALSE(plat::ReadWholeFile(name, bytes)) << '"' << name << '"';
  }
}

void WriteHostFile(const std::string& name, const std::string& bytes) {
  std::FILE* file = std::fopen(name.c_str(), "wb");
  ASSERT_NE(file, nullptr) << name;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

std::string ReadText(std::string_view name) {
  std::vector<std::uint8_t> bytes;
  if (!plat::ReadWholeFile(name, bytes)) {
    return "<missing>";
  }
  return std::string(bytes.begin(), bytes.end());
}

TEST(WindowsPath, FindsBig5NamesUnderTheirUtf8Spelling) {
  // "\xA5\x5C" (功) ends in a backslash byte, and "\xA4\xE5" is 文: on disk
  // the folder and file carry their UTF-8 names. Without a second backslash
  // the name is the one component 功文.dat.
  ASSERT_EQ(mkdir("\xE5\x8A\x9F", 0755), 0);               // 功
  WriteHostFile("\xE5\x8A\x9F/\xE6\x96\x87.dat", "utf8");  // 功/文.dat
  EXPECT_EQ(ReadText(".\\\xA5\\\xA4\xE5.dat"), "<missing>");
  EXPECT_EQ(ReadText("\xA5\x5C\\\xA4\xE5.DAT"), "utf8");
  // A Big5 spelling on disk is an exact match and wins over the UTF-8 one.
  WriteHostFile("\xE5\x8A\x9F/\xA4\xE5.dat", "big5");
  EXPECT_EQ(ReadText("\xA5\x5C\\\xA4\xE5.dat"), "big5");
}

TEST(WindowsPath, ChoosesAmongSpellingsByByteOrderAndSeesNewFiles) {
  ASSERT_EQ(mkdir("data", 0755), 0);
  WriteHostFile("data/map.BIN", "second");
  WriteHostFile("data/Map.bin", "first");
  EXPECT_EQ(ReadText("data\\MAP.BIN"), "first");  // "Map.bin" sorts before "map.BIN"
  // The folder's listing is kept; a name it lacks makes the layer read it again.
  WriteHostFile("data/Later.txt", "later");
  EXPECT_EQ(ReadText("data\\LATER.TXT"), "later");
  // A listed spelling that has gone is not returned.
  ASSERT_EQ(std::remove("data/Map.bin"), 0);
  EXPECT_EQ(ReadText("data\\MAP.BIN"), "second");
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
