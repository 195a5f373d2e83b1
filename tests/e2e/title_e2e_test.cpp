// The built program on a copy of the demo world, played through its title
// screens headless: the menu, the options with the gamma slider dragged down,
// OK, back on the menu, and Quit.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  std::stringstream text;
  text << stream.rdbuf();
  return text.str();
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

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
  const char* buildDir = std::getenv("QUORVEL_BUILD_DIR");
  ASSERT_NE(buildDir, nullptr);
  const std::filesystem::path demo = std::filesystem::path(buildDir) / "demo";
  ASSERT_TRUE(std::filesystem::exists(demo / "StrRes.bin"));
  std::filesystem::copy(demo, ".", std::filesystem::copy_options::recursive);
  WriteText("input.txt", kSession);

  const std::string command =
      "QUORVEL_HEADLESS=1 QUORVEL_INPUT=input.txt QUORVEL_CAPTURE=shots \"" +
      std::string(buildDir) + "/quorvel\" 2> stderr.txt";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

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

}  // namespace
