/*
 * Checks the platform's private profile functions against a real test.ini in the working
 * directory, which the calls reach through the path .\\test.ini. WriteHostFile and ReadHostFile
 * work on the raw bytes outside those functions, so a test can seed a file, call the profile API
 * and compare the exact result. The cases cover the stored form of 4-byte values, case-insensitive
 * lookups, edits that keep unrelated lines, defaults and cutting values to a buffer.
 */
#include "platform/profile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr const char* kIni = ".\\test.ini";

void WriteHostFile(const std::string& bytes) {
  std::FILE* file = std::fopen("test.ini", "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

std::string ReadHostFile() {
  std::FILE* file = std::fopen("test.ini", "rb");
  if (file == nullptr) {
    // A marker that no expected content equals, so an absent file fails the comparison.
    return "<missing>";
  }
  std::string bytes;
  char buffer[256];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0) {
    bytes.append(buffer, got);
  }
  std::fclose(file);
  return bytes;
}

TEST(ProfileStruct, WritesInt32AsUpperCaseHexWithSum) {
  struct Case {
    std::int32_t value;
    const char* stored;
  };
  // Each stored form is the value's four bytes in memory order as upper-case hex, then the low
  // byte of their sum: 0x12345678 gives 78 56 34 12, and 0x78+0x56+0x34+0x12 = 0x114, so 14.
  const Case cases[] = {
      {0, "0000000000"},  {1, "0100000001"},          {20, "1400000014"},
      {-1, "FFFFFFFFFC"}, {0x12345678, "7856341214"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(plat::WritePrivateProfileStruct("Program Options", "Gamma", &c.value, 4, kIni));
    char text[32];
    plat::GetPrivateProfileString("Program Options", "Gamma", "", text, sizeof(text), kIni);
    EXPECT_STREQ(text, c.stored);
    // No case expects 12345, so a read that writes nothing cannot pass.
    std::int32_t back = 12345;
    EXPECT_TRUE(plat::GetPrivateProfileStruct("Program Options", "Gamma", &back, 4, kIni));
    EXPECT_EQ(back, c.value);
  }
}

TEST(ProfileStruct, ReadsOnlyWellFormedValues) {
  struct Case {
    const char* stored;
    bool reads;
    std::int32_t value;
  };
  const Case cases[] = {
      {"1400000014", true, 20},
      {"1400000015", false, 0},    // wrong sum
      {"14000000", false, 0},      // no sum
      {"140000001400", false, 0},  // too long
      {"", false, 0},
      {"1400000G14", false, 0},     // not a digit
      {"ffffffffFc", true, -1},     // lower case reads back
      {"  0100000001  ", true, 1},  // blanks around the value are no part of it
  };
  for (const Case& c : cases) {
    WriteHostFile(std::string("[Program Options]\r\nMusic=") + c.stored + "\r\n");
    // Each rejected form must leave 7 in place.
    std::int32_t level = 7;
    EXPECT_EQ(plat::GetPrivateProfileStruct("Program Options", "Music", &level, 4, kIni), c.reads)
        << c.stored;
    EXPECT_EQ(level, c.reads ? c.value : 7) << c.stored;
  }
}

TEST(ProfileFile, NamesMatchWithoutCaseAndWritingKeepsOtherLines) {
  WriteHostFile(
      "; settings\r\n"
      "[Alias]\r\n"
      "VD1=D:\\data\r\n"
      "\r\n"
      "[Program Options]\r\n"
      "GameName = \"Demo\" \r\n"
      "other=1\n"
      "Odd line without equals\r\n");
  char text[64];
  // 4 is the length of Demo, with the quotes and blanks dropped, found through an upper-case path.
  EXPECT_EQ(plat::GetPrivateProfileString("program options", "GAMENAME", "x", text, sizeof(text),
                                          ".\\TEST.INI"),
            4u);
  EXPECT_STREQ(text, "Demo");

  ASSERT_TRUE(plat::WritePrivateProfileString("PROGRAM OPTIONS", "gamename", "New", kIni));
  ASSERT_TRUE(plat::WritePrivateProfileString("Alias", "VD2", "E:\\", kIni));
  ASSERT_TRUE(plat::WritePrivateProfileString("Extra", "Key", "v", kIni));
  // A rewritten key becomes key=value in the caller's case, a new key follows its section's last
  // entry before the blank line, and a new section goes at the end.
  EXPECT_EQ(ReadHostFile(),
            "; settings\r\n"
            "[Alias]\r\n"
            "VD1=D:\\data\r\n"
            "VD2=E:\\\r\n"
            "\r\n"
            "[Program Options]\r\n"
            "gamename=New\r\n"
            "other=1\n"
            "Odd line without equals\r\n"
            "[Extra]\r\n"
            "Key=v\r\n");
}

TEST(ProfileFile, MissingFileGivesDefaultsAndWriteCreatesIt) {
  char text[8];
  // The 8-byte buffer keeps seven characters plus the terminator.
  EXPECT_EQ(plat::GetPrivateProfileString("S", "K", "fallback", text, sizeof(text), kIni), 7u);
  EXPECT_STREQ(text, "fallbac");  // cut to the buffer
  EXPECT_EQ(plat::GetPrivateProfileInt("S", "K", 42, kIni), 42);
  ASSERT_TRUE(plat::WritePrivateProfileString("S", "K", "-17x", kIni));
  EXPECT_EQ(ReadHostFile(), "[S]\r\nK=-17x\r\n");
  // The integer read takes the leading -17 and stops at x.
  EXPECT_EQ(plat::GetPrivateProfileInt("s", "k", 42, kIni), -17);
}

TEST(ProfileFile, CutsValuesWithoutSplittingBig5Pairs) {
  // 中文 is A4 A4 A4 E5; a 4-byte buffer holds three bytes, so one character.
  WriteHostFile("[S]\r\nK=\xA4\xA4\xA4\xE5\r\n");
  char text[4];
  // Three usable bytes hold only half of the second pair, so the cut falls after two.
  EXPECT_EQ(plat::GetPrivateProfileString("S", "K", "", text, sizeof(text), kIni), 2u);
  EXPECT_STREQ(text, "\xA4\xA4");
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
