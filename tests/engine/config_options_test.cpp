/*
 * Checks how ConfigOptions reads, fills in and writes the program's profile file: the game title,
 * the movie flag, the gamma, music, sound and auto-save levels, and the data folder. Tests write
 * the file directly or through datakit::WriteConfigFile, then construct a configuration and
 * compare its fields. ReadTitle reads GameName straight from the file to see what was written
 * back.
 */
#include "engine/config_options.h"

#include <cstring>

#include "datakit/big5.h"
#include "datakit/config_writer.h"
#include "engine_test_support.h"
#include "platform/profile.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using ConfigOptionsTest = EngineTest;

std::string ReadTitle() {
  char title[64];
  plat::GetPrivateProfileString("Program Options", "GameName", "<none>", title, sizeof(title),
                                ".\\zefconfig.ini");
  return title;
}

TEST_F(ConfigOptionsTest, EmptyTitleIsWrittenBackAndLevelsStartAtZero) {
  // An empty GameName is replaced by the default title both in memory and in the file. The levels
  // start at 0, the movie flag at 1 and the data folder at a lone backslash.
  WriteFile("zefconfig.ini", std::string("[Program Options]\r\nGameName=\r\n"));
  ConfigOptions_Construct(&g_Config);
  EXPECT_STREQ(g_Config.gameName, "Quorvel");
  EXPECT_EQ(ReadTitle(), "Quorvel");
  EXPECT_EQ(g_Config.playMovie, 1);
  EXPECT_EQ(g_Config.music, 0);
  EXPECT_EQ(g_Config.sound, 0);
  EXPECT_EQ(g_Config.gamma, 0);
  EXPECT_EQ(g_Config.autoSave, 0);
  EXPECT_STREQ(g_Config.dataFolder, "\\");
}

TEST_F(ConfigOptionsTest, MissingFileIsCreatedWithTheTitle) {
  ConfigOptions_Construct(&g_Config);
  EXPECT_EQ(ReadTitle(), "Quorvel");
}

TEST_F(ConfigOptionsTest, StoredSettingsAreReadAndTheTitleKept) {
  datakit::ConfigFile file;
  file.gameName = datakit::Big5("測試");
  file.playMovie = 0;
  file.gamma = 20;
  file.music = 1;
  file.sound = -1;
  file.autoSave = 1;
  // The file name differs only in case from the one ReadTitle uses, yet Construct reads the
  // settings from it.
  ASSERT_TRUE(datakit::WriteConfigFile("ZEFConfig.ini", file));
  ConfigOptions_Construct(&g_Config);
  // The title comes back as the same Big5 bytes that were written.
  EXPECT_STREQ(g_Config.gameName, "\xB4\xFA\xB8\xD5");
  EXPECT_EQ(g_Config.playMovie, 0);
  EXPECT_EQ(g_Config.gamma, 20);
  EXPECT_EQ(g_Config.music, 1);
  EXPECT_EQ(g_Config.sound, -1);
  EXPECT_EQ(g_Config.autoSave, 1);
}

TEST_F(ConfigOptionsTest, DataFolderAlwaysEndsWithOneBackslashCharacter) {
  const std::string full(255, 'a');
  // A Big5 pair across the cut is dropped whole; a trail byte 0x5C is no separator.
  const std::string pairAtCut = std::string(253, 'a') + "\xA4\x40";
  // A missing trailing backslash is added, an existing one is kept, and an empty value becomes a
  // lone backslash. A value that is too long is cut to 254 characters before the backslash is
  // added, giving 255 characters in all.
  const struct {
    std::string value;
    std::string folder;
  } cases[] = {
      {"D:\\data", "D:\\data\\"},
      {"D:\\data\\", "D:\\data\\"},
      {"", "\\"},
      {full, std::string(254, 'a') + "\\"},
      {pairAtCut, std::string(253, 'a') + "\\"},
      {"D:\\\xB3\x5C", "D:\\\xB3\x5C\\"},
  };
  for (const auto& c : cases) {
    datakit::ConfigFile file;
    file.gameName = "Quorvel";
    file.dataFolder = c.value;
    ASSERT_TRUE(datakit::WriteConfigFile("zefconfig.ini", file));
    // Each case resets g_Config before constructing it from the newly written file.
    ConfigOptions_Reset(&g_Config);
    ConfigOptions_Construct(&g_Config);
    EXPECT_EQ(std::string(g_Config.dataFolder), c.folder) << c.value;
  }
}

TEST_F(ConfigOptionsTest, DamagedLevelsLeaveTheLevelAsItWas) {
  WriteFile("zefconfig.ini", std::string("[Program Options]\r\nGameName=Quorvel\r\n"
                                         "Gamma=1400000015\r\nMusic=14000000\r\n"
                                         "Sound=140000001400\r\nAutoSave=0100000001\r\n"
                                         "PlayMovie=0000000001\r\n"));
  g_Config.gamma = 7;
  g_Config.music = 8;
  g_Config.sound = 9;
  ConfigOptions_Construct(&g_Config);
  // The levels were preset to values unlike any in the file; each of the three damaged entries
  // leaves its preset value in place.
  EXPECT_EQ(g_Config.gamma, 7);
  EXPECT_EQ(g_Config.music, 8);
  EXPECT_EQ(g_Config.sound, 9);
  EXPECT_EQ(g_Config.autoSave, 1);
  EXPECT_EQ(g_Config.playMovie, 1);
}

TEST_F(ConfigOptionsTest, SaveWritesLevelsAndResetsCountOnlyWhenAutoSaveWasSwitchedOn) {
  const struct {
    int workAutoSave;
    int autoSave;
    int counter;
  } cases[] = {{0, 1, 0}, {1, 1, 500}, {0, 0, 500}, {1, 0, 500}};
  for (const auto& c : cases) {
    ConfigOptions_Reset(&g_Config);
    g_Config.workAutoSave = c.workAutoSave;
    g_Config.autoSave = c.autoSave;
    g_Config.autoSaveCounter = 500;
    g_Config.gamma = 3;
    g_Config.music = 4;
    g_Config.sound = 5;
    ConfigOptions_Save(&g_Config);
    EXPECT_EQ(g_Config.autoSaveCounter, c.counter) << c.workAutoSave << c.autoSave;

    // A separate configuration reloaded from the file shows that the levels and the auto-save flag
    // were written.
    ConfigOptions config;
    ConfigOptions_Reload(&config);
    EXPECT_EQ(config.gamma, 3);
    EXPECT_EQ(config.music, 4);
    EXPECT_EQ(config.sound, 5);
    EXPECT_EQ(config.autoSave, c.autoSave);
  }
}

TEST_F(ConfigOptionsTest, WorkCopyDefaultsAndPlayMovieWrite) {
  ConfigOptions_Construct(&g_Config);
  ConfigOptions_SetDefaults(&g_Config);
  EXPECT_EQ(g_Config.gamma, 20);
  EXPECT_EQ(g_Config.music, 10);
  EXPECT_EQ(g_Config.sound, 20);
  EXPECT_EQ(g_Config.autoSave, 1);
  // The work copy keeps the values from CopyToWork, so changes made afterwards are undone by
  // CopyFromWork.
  ConfigOptions_CopyToWork(&g_Config);
  g_Config.gamma = 0;
  g_Config.music = 0;
  ConfigOptions_CopyFromWork(&g_Config);
  EXPECT_EQ(g_Config.gamma, 20);
  EXPECT_EQ(g_Config.music, 10);

  ConfigOptions_SetPlayMovie(&g_Config, 0);
  EXPECT_EQ(ConfigOptions_GetPlayMovie(&g_Config), 0);
  ConfigOptions config;
  // A freshly constructed configuration reads 0, so SetPlayMovie also wrote the flag to the file.
  ConfigOptions_Construct(&config);
  EXPECT_EQ(config.playMovie, 0);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
