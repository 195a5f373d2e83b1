// The built program on a copy of the demo world: with debug information on,
// "New game" builds the village, whose map file the debug box names; the
// frame shown meanwhile is the loading picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/built_program.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// F11, then "New game" hovered and clicked.
constexpr const char* kSession =
    "0 key F11\n"
    "5 move 400 272\n"
    "10 down left\n"
    "11 up left\n"
    "60 capture\n"
    "80 close\n";

TEST(SceneEndToEnd, NewGameBuildsTheVillage) {
  ASSERT_TRUE(CopyDemoWorldHere());
  WriteText("input.txt", kSession);
  EXPECT_EQ(RunBuiltProgram("QUORVEL_HEADLESS=1 QUORVEL_INPUT=input.txt QUORVEL_CAPTURE=shots"), 0);
  const std::string errors = ReadText("stderr.txt");
  // Only the two boxes: a failed picture or map would add its own.
  EXPECT_EQ(errors,
            "headless: message box \"Quorvel\" \"\xE9\x99\xA4\xE9\x8C\xAF\xE8\xB3\x87\xE8\xA8\x8A"
            "\xE9\x96\x8B\xE5\x95\x9F\"\n" /* 除錯資訊開啟 */
            "headless: message box \"\xE8\xAE\x80\xE5\x8F\x96\xE5\x9C\xB0\xE5\x9C\x96\xE6\x88\x90"
            "\xE5\x8A\x9F\" \"map\\village.map\"\n" /* 讀取地圖成功 */
            "headless: frames 80\n");
  EXPECT_TRUE(std::filesystem::exists("shots/frame_000060.png"));
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
