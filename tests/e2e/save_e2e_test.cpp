// The built program on a copy of the demo world: "Load" on the title, slot 0
// loaded (the house resumes), then field play until the auto-save has written
// slot 9 with slot 0's game.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "demo-world/content/demo_saves.h"
#include "game/save/save_body.h"
#include "game/save/save_records.h"
#include "platform/file.h"
#include "support/built_program.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// "Load" hovered and clicked; on the load screen (slot 0 selected) the load
// button; then the field runs past its 9,000 frames to the auto-save.
constexpr const char* kSession =
    "0 move 400 332\n"
    "10 down left\n"
    "11 up left\n"
    "40 move 665 465\n"
    "45 down left\n"
    "46 up left\n"
    "9300 close\n";

TEST(SaveEndToEnd, TheDemoSaveLoadsAndTheFieldSavesItAgain) {
  ASSERT_TRUE(CopyDemoWorldHere());
  WriteText("input.txt", kSession);
  EXPECT_EQ(RunBuiltProgram("QUORVEL_HEADLESS=1 QUORVEL_INPUT=input.txt"), 0);
  const std::string errors = ReadText("stderr.txt");
  EXPECT_EQ(errors.find("message box"), std::string::npos) << errors;

  std::vector<std::uint8_t> image;
  ASSERT_TRUE(plat::ReadWholeFile("save\\Save09.Img", image)) << errors;
  ASSERT_EQ(image.size(), SAVE_IMAGE_SIZE);
  SaveHeader header{};
  std::memcpy(&header, image.data(), sizeof header);
  EXPECT_EQ(header.scene, datakit::DEMO_SAVE_SCENE);
  EXPECT_EQ(header.money, datakit::DEMO_SAVE_MONEY);
  EXPECT_EQ(header.leaderColumn, datakit::DEMO_SAVE_LEADER_COLUMN);
  EXPECT_EQ(header.leaderRow, datakit::DEMO_SAVE_LEADER_ROW);

  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(plat::ReadWholeFile("save\\Save09.Dat", bytes));
  SaveBody body;
  ASSERT_TRUE(ParseSaveBody(bytes, body));
  ASSERT_EQ(body.party.size(), 1u);
  EXPECT_EQ(body.party[0].id, 1);
  ItemRecord first{};
  std::memcpy(&first, body.bag.data(), sizeof first);
  EXPECT_EQ(first.id, 1);
  EXPECT_EQ(first.count, 1);
  std::int32_t chest = 0;
  std::memcpy(&chest, body.variables.data() + 1000 * 4, 4);
  EXPECT_EQ(chest, -1);
  ASSERT_EQ(body.actors.size(), 1u);  // the villager, still on the house floor
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
