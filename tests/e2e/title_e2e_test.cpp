// The built program on a copy of the demo world, played through its title
// screens headless: the menu, the options with the gamma slider dragged down,
// OK, back on the menu, and Quit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/built_program.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// Frame by frame: "Options" hovered and clicked; the gamma thumb dragged from
// level 20 to level 10; OK; "Quit". The window is closed only if Quit fails.
constexpr const char* kSession =
    "0 move 400 392\n"
    "10 down left\n"
    "11 up left\n"
    "40 capture\n"
    "50 move 550 121\n"
    "55 down left\n"
    "60 move 430 121\n"
    "65 up left\n"
    "70 capture\n"
    "80 move 285 488\n"
    "85 down left\n"
    "86 up left\n"
    "120 capture\n"
    "130 move 400 452\n"
    "135 down left\n"
    "136 up left\n"
    "400 close\n";

TEST(TitleEndToEnd, OptionsGammaOkThenQuit) {
  ASSERT_TRUE(CopyDemoWorldHere());
  WriteText("input.txt", kSession);
  EXPECT_EQ(RunBuiltProgram("QUORVEL_HEADLESS=1 QUORVEL_INPUT=input.txt QUORVEL_CAPTURE=shots"), 0);

  const std::string config = ReadText("zefconfig.ini");
  EXPECT_NE(config.find("Gamma=0A0000000A"), std::string::npos) << config;
  EXPECT_NE(config.find("Music=0A0000000A"), std::string::npos) << config;
  EXPECT_NE(config.find("AutoSave=0100000001"), std::string::npos) << config;
  const std::string errors = ReadText("stderr.txt");
  // Quit ended the run before the script's close.
  EXPECT_EQ(errors.find("frames 400"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("message box"), std::string::npos) << errors;
  for (const char* shot : {"frame_000040.png", "frame_000070.png", "frame_000120.png"}) {
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path("shots") / shot)) << shot;
  }
}

// A touchpad tap: pressed and released between two polls.
TEST(TitleEndToEnd, ATapOnQuitEndsTheRun) {
  ASSERT_TRUE(CopyDemoWorldHere());
  WriteText("input.txt", "0 move 400 452\n10 tap left\n400 close\n");
  EXPECT_EQ(RunBuiltProgram("QUORVEL_HEADLESS=1 QUORVEL_INPUT=input.txt"), 0);
  const std::string errors = ReadText("stderr.txt");
  EXPECT_EQ(errors.find("frames 400"), std::string::npos) << errors;
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
