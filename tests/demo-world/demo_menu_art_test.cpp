// The menus' placeholder art of the built demo world says what it is.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_damage.h"
#include "demo-world/built_world_art.h"
#include "demo-world/content/demo_battle_ui.h"
#include "demo-world/content/demo_crafting.h"
#include "demo-world/content/demo_lettering.h"
#include "demo-world/content/demo_shop.h"
#include "demo-world/content/demo_widgets.h"
#include "engine/picture.h"
#include "engine/pixel_funcs.h"
#include "engine/text_res.h"
#include "game/save/save_records.h"
#include "platform/backend.h"
#include "platform/headless/headless_display.h"

namespace {
namespace QUORVEL_UNITY_FILE {

class DemoMenuArt : public BuiltWorldArt {};

// Whether every pixel of the rectangle (x0, y0) - (x1, y1) of the frame is
// light: the mean of its red, green and blue above 150.
bool IsLight(PicFrame& frame, int x0, int y0, int x1, int y1) {
  PicFrame_Realize(frame);
  SurfaceLock lock;
  if (frame.surface == nullptr || !Surface_Lock(*frame.surface, lock)) {
    return false;
  }
  bool light = x1 <= lock.width && y1 <= lock.height;
  for (int y = y0; light && y < y1; ++y) {
    for (int x = x0; light && x < x1; ++x) {
      const std::uint16_t p = lock.pixels[y * (lock.pitchBytes / 2) + x];
      light = (p >> 11 << 3) + ((p >> 5 & 0x3F) << 2) + ((p & 0x1F) << 3) > 3 * 150;
    }
  }
  Surface_Unlock(*frame.surface);
  return light;
}

// Pixels of `colour` strictly inside the frame's rim.
int InsidePixelsOf(PicFrame& frame, std::uint16_t colour) {
  PicFrame_Realize(frame);
  if (frame.surface == nullptr) {
    return 0;
  }
  SurfaceLock lock;
  if (!Surface_Lock(*frame.surface, lock)) {
    return 0;
  }
  int count = 0;
  for (int y = 1; y + 1 < lock.height; ++y) {
    for (int x = 1; x + 1 < lock.width; ++x) {
      count += lock.pixels[y * (lock.pitchBytes / 2) + x] == colour ? 1 : 0;
    }
  }
  Surface_Unlock(*frame.surface);
  return count;
}

// Each picture that stands for a word or a sign carries its letters in
// every frame (or in the frames named, where the others are moving parts):
// the element icons (label 3 shows frame `element`, one for every element
// the battle knows), the magic tab's icons, the crafting screens' title
// plates, the battle lists' page buttons, the members' battle panels (the
// labels of their numbers) and the victory's panels (their names, and the
// labels of the level-up numbers); the shop's goods (the first character of
// each of its items' names), its guide to the buttons and its checkout's
// total; the field's HUD button, clock face and vigor gauge; the saves'
// header panel (the labels of its rows).
TEST_F(DemoMenuArt, EveryWordPictureCarriesItsLetters) {
  struct Case {
    const char* what;
    std::int32_t id;
    std::int32_t frames;
    std::uint16_t letters = datakit::DEMO_LETTER_COLOUR;
    std::vector<std::int32_t> lettered = {};  // all frames when empty
  };
  constexpr std::uint16_t kDark = datakit::DEMO_DARK_LETTER_COLOUR;
  constexpr std::uint16_t kPanel = datakit::DEMO_PANEL_WORD_COLOUR;
  for (const Case& c :
       {Case{"element icons", 7502, BATTLE_ELEMENT_COUNT}, Case{"magic icons", 7605, 4},
        Case{"craft titles", 7702, 3}, Case{"page back", datakit::kDemoPageBackPicture, 2},
        Case{"page forward", datakit::kDemoPageForwardPicture, 2},
        Case{"party panels", datakit::kDemoPartyPanelPicture, 3, kPanel},
        Case{"reward panel", datakit::kDemoRewardPanelPicture, 1, kPanel},
        Case{"level-up panel", datakit::kDemoLevelUpPanelPicture, 1, kPanel},
        Case{"shop goods",
             datakit::DEMO_SHOP_ITEM_PICTURE,
             datakit::DEMO_ITEM_PICTURE_FRAMES,
             datakit::DEMO_LETTER_COLOUR,
             {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        Case{"shop guide", datakit::DEMO_SHOP_BACKDROP_PICTURE, 1, kDark},
        Case{"checkout total", datakit::DEMO_SHOP_CHECKOUT_PICTURE, 2, kDark, {1}},
        Case{"HUD button", 12, 3, kDark, {0, 1}}, Case{"clock face", 15, 15, kDark, {0}},
        Case{"vigor gauge", 13, 2, datakit::DEMO_LETTER_COLOUR, {1}},
        Case{"saves' header panel", 5902, 1, kPanel}}) {
    SCOPED_TRACE(c.what);
    Picture picture;
    Picture_Construct(picture, device_.get());
    ASSERT_TRUE(Load(picture, c.id));
    EXPECT_EQ(Picture_FrameCount(picture), c.frames);
    std::vector<std::int32_t> lettered = c.lettered;
    if (lettered.empty()) {
      for (std::int32_t n = 0; n < Picture_FrameCount(picture); ++n) {
        lettered.push_back(n);
      }
    }
    for (const std::int32_t n : lettered) {
      PicFrame* frame = Picture_Frame(picture, n);
      ASSERT_NE(frame, nullptr) << "frame " << n;
      EXPECT_GT(InsidePixelsOf(*frame, c.letters), 40) << "frame " << n;
    }
    Picture_Destruct(picture);
  }
}

// Tabs, item filters, the formation's manual/auto toggles and the close and
// crafting buttons get their caption drawn in red or black, in the middle of
// their art: the art is light there, for the caption (two characters, one on
// the manual/auto toggles) to read on.
TEST_F(DemoMenuArt, CaptionsReadOnALightMiddle) {
  struct Case {
    const char* what;
    std::int32_t id;
    std::vector<std::int32_t> frames;
    int captionWidth = 32;
  };
  for (const Case& c :
       {Case{"toggles", datakit::kDemoTogglePicture, {0, 1, 2}},
        Case{"captioned buttons",
             datakit::kDemoButtonPicture,
             {datakit::DEMO_CAPTIONED_BUTTON_PRESSED, datakit::DEMO_CAPTIONED_BUTTON_NORMAL}},
        Case{"manual and auto", 7504, {1, 2}, 16}}) {
    SCOPED_TRACE(c.what);
    Picture picture;
    Picture_Construct(picture, device_.get());
    ASSERT_TRUE(Load(picture, c.id));
    for (const std::int32_t n : c.frames) {
      PicFrame* frame = Picture_Frame(picture, n);
      ASSERT_NE(frame, nullptr) << "frame " << n;
      const int x = (frame->width - c.captionWidth) / 2;
      const int y = (frame->height - 16) / 2;
      EXPECT_TRUE(IsLight(*frame, x, y, x + c.captionWidth, y + 16)) << "frame " << n;
    }
    Picture_Destruct(picture);
  }
}

// The save the demo ships holds no snapshot of play: its thumbnail (after
// the header of its image file) names the place in large letters instead.
TEST_F(DemoMenuArt, TheShippedSaveNamesItsPlaceInItsThumbnail) {
  std::ifstream file(world_ / "save" / "Save00.Img", std::ios::binary);
  const std::vector<char> image{std::istreambuf_iterator<char>(file), {}};
  ASSERT_EQ(image.size(), SAVE_IMAGE_SIZE);
  int letters = 0;
  for (std::size_t at = SAVE_HEADER_SIZE; at + 1 < image.size(); at += 2) {
    const auto pixel = static_cast<std::uint16_t>(static_cast<std::uint8_t>(image[at]) |
                                                  static_cast<std::uint8_t>(image[at + 1]) << 8);
    letters += pixel == datakit::DEMO_LETTER_COLOUR ? 1 : 0;
  }
  EXPECT_GT(letters, 1000);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
