// The built program on a copy of the demo world: slot 0 loaded (the house
// with its villager), then field play through a change of the game hour, at
// which the villager's hourly script floats its text popup up the screen.
#include <gtest/gtest.h>

#include <string>

#include "demo-world/content/demo_battle_hits.h"
#include "support/built_program.h"
#include "support/capture_png.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr int kFirstShot = 60;
constexpr int kLastShot = 560;
constexpr int kShotStep = 10;

// "Load" on the title, the load button on the load screen, then a capture
// every ten frames for longer than a game hour and the popup's life.
std::string Session() {
  std::string session =
      "0 move 400 332\n10 down left\n11 up left\n40 move 665 465\n45 down left\n46 up left\n";
  for (int frame = kFirstShot; frame <= kLastShot; frame += kShotStep) {
    session += std::to_string(frame) + " capture\n";
  }
  return session + std::to_string(kLastShot + 1) + " close\n";
}

struct PopupSeen {
  int pixels = 0;  // white text pixels in the band the popup rises through
  int top = 0;     // the highest row with one
};

PopupSeen FindPopup(const CapturedPicture& picture) {
  PopupSeen seen;
  for (int y = datakit::DEMO_VILLAGER_POPUP_Y + 20; y >= datakit::DEMO_VILLAGER_POPUP_Y - 50; --y) {
    for (int x = datakit::DEMO_VILLAGER_POPUP_X; x < datakit::DEMO_VILLAGER_POPUP_X + 120; ++x) {
      const std::uint8_t* rgb = picture.Pixel(x, y);
      if (rgb[0] > 240 && rgb[1] > 240 && rgb[2] > 240) {
        seen.pixels += 1;
        seen.top = y;
      }
    }
  }
  return seen;
}

TEST(VillagerPopupEndToEnd, TheHourlyScriptFloatsItsText) {
  ASSERT_TRUE(CopyDemoWorldHere());
  WriteText("input.txt", Session());
  EXPECT_EQ(RunBuiltProgram("QUORVEL_HEADLESS=1 QUORVEL_INPUT=input.txt QUORVEL_CAPTURE=shots"), 0);
  int withPopup = 0;
  int withoutPopup = 0;
  int lastTop = 0;
  int rises = 0;
  for (int frame = kFirstShot; frame <= kLastShot; frame += kShotStep) {
    const std::string name = CapturedFramePath("shots", frame);
    CapturedPicture picture;
    ASSERT_TRUE(ReadCapturedPng(name, picture)) << name;
    const PopupSeen seen = FindPopup(picture);
    if (seen.pixels > 20) {
      rises += withPopup > 0 && seen.top < lastTop ? 1 : 0;
      lastTop = seen.top;
      ++withPopup;
    } else {
      ++withoutPopup;
    }
  }
  // The text shows for a few captures, rising, and is gone again.
  EXPECT_GE(withPopup, 3);
  EXPECT_GE(rises, 2);
  EXPECT_GE(withoutPopup, 3);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
