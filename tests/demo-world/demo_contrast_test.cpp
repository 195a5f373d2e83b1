// The built demo world's words read at a glance on what they are drawn over:
// each pair below, the words' colour (the game's own, or the one the text
// gives itself) against the face of the picture under them, keeps a contrast
// of at least 3 to 1 (the relative-luminance ratio of the web's guidelines)
// and their brightnesses lie at least 100 apart (the older rule of thumb,
// which a saturated red or brown on a dark face fails although its ratio
// passes). Words the game draws twice, a black copy under the coloured one,
// read when either copy does.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "built_world_art.h"
#include "demo-world/content/demo_battle_ui.h"
#include "demo-world/content/demo_crafting.h"
#include "demo-world/content/demo_menu_tabs.h"
#include "demo-world/content/demo_party_menu.h"
#include "demo-world/content/demo_shop.h"
#include "demo-world/content/demo_village.h"
#include "demo-world/content/demo_widgets.h"
#include "engine/picture.h"

namespace {
namespace QUORVEL_UNITY_FILE {

struct Rgb {
  double r, g, b;
};

Rgb FromRgb565(std::uint16_t p) {
  return {static_cast<double>((p >> 11) << 3), static_cast<double>(((p >> 5) & 0x3F) << 2),
          static_cast<double>((p & 0x1F) << 3)};
}

double Luminance(Rgb c) {
  const auto linear = [](double v) {
    v /= 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double Contrast(Rgb a, Rgb b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double Brightness(Rgb c) {
  return (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
}

bool ReadsOn(Rgb words, Rgb face) {
  return Contrast(words, face) >= 3.0 && std::abs(Brightness(words) - Brightness(face)) >= 100;
}

// The colour a text's leading "-cRRRGGGBBB" code gives.
Rgb LeadingColour(const char* text) {
  const std::string code(text != nullptr ? text : "");
  if (code.size() < 11 || code.compare(0, 2, "-c") != 0) {
    ADD_FAILURE() << "no leading colour: " << code;
    return {};
  }
  return {std::stod(code.substr(2, 3)), std::stod(code.substr(5, 3)), std::stod(code.substr(8, 3))};
}

class DemoContrast : public BuiltWorldArt {
 protected:
  // Pixel (x, y) of frame n of the picture text `id` names.
  Rgb PixelOf(std::int32_t id, std::int32_t n, int x, int y) {
    const Frame frame = FrameOf(id, n);
    if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) {
      ADD_FAILURE() << "(" << x << ", " << y << ") lies outside frame " << n << " of picture text "
                    << id;
      return {};
    }
    return FromRgb565(frame.At(x, y));
  }
};

TEST_F(DemoContrast, WordsReadOnWhatTheyAreDrawnOver) {
  constexpr std::int32_t kStatsFrame = 7604;  // the status tab's stats frame
  constexpr std::int32_t kFaces = 7501;
  constexpr std::int32_t kCraftSlot = 7703;  // under the naming prompt
  constexpr std::int32_t kCraftPanel = 7701;
  constexpr std::int32_t kShopDescs = 7470;  // + item id
  constexpr std::int32_t kGiftBox = 139;
  constexpr std::int32_t kBagPage = 7603;  // the equipment and items tabs' page
  const Rgb stats = PixelOf(kStatsFrame, 0, 20, 20);
  // The status tab's numbers in the game's red and blue, the name in its
  // blue, the labels in the ink of text 401.
  struct Pair {
    const char* what;
    Rgb words, face;
    bool blackCopy = false;  // drawn over a black copy of itself
  };
  const Rgb slot = PixelOf(kCraftSlot, 0, 30, 4);
  const Rgb dimmed{slot.r * 95 / 128, slot.g * 95 / 128, slot.b * 95 / 128};
  std::vector<Pair> pairs = {
      {"status numbers", {255, 0, 0}, stats},
      {"status bonuses", {0, 0, 255}, stats},
      {"status name", {111, 128, 255}, stats},
      {"status labels", LeadingColour(TextRes_GetString(&texts_, 401)), stats},
      {"naming prompt", LeadingColour(TextRes_GetString(&texts_, 996)), dimmed},
  };
  // The battle's lists write each entry in brown, the hovered one in teal.
  constexpr Rgb kEntryBrown{176, 113, 56};
  constexpr Rgb kHoverTeal{0, 100, 100};
  for (const std::int32_t list : {datakit::kDemoItemMenuPicture, datakit::kDemoMagicMenuPicture,
                                  datakit::kDemoSummonMenuPicture}) {
    pairs.push_back({"battle list entry", kEntryBrown, PixelOf(list, 0, 40, 60)});
    pairs.push_back({"battle hovered entry", kHoverTeal, PixelOf(list, 0, 40, 60)});
  }
  // The crafting list's names in the same brown over black, their counts in
  // red, on the crafting panel (at (440, 60)) along its nine rows (from
  // (485, 256), 26 apart).
  for (int row = 0; row < 9; ++row) {
    const Rgb craftList = PixelOf(kCraftPanel, 0, 485 - 440 + 10, 256 - 60 + 8 + 26 * row);
    pairs.push_back({"crafting list names", kEntryBrown, craftList, true});
    pairs.push_back({"crafting list counts", {255, 0, 0}, craftList});
  }
  // The gift box's lines in the game's red, on each line's band (the box at
  // (350, 230), the lines from (368, 270)).
  for (int line = 0; line < datakit::DEMO_GIFT_LINES; ++line) {
    const int y = datakit::DEMO_GIFT_FIRST_LINE_Y + line * datakit::DEMO_GIFT_LINE_HEIGHT + 8;
    pairs.push_back({"gift line", {255, 0, 0}, PixelOf(kGiftBox, 0, 368 - 350 + 20, y)});
  }
  // The shop's money and total in red, where the shop writes them (442, 60)
  // and (627, 60), on their labels' panels (at (360, 54) and (545, 54)).
  pairs.push_back({"shop money",
                   {255, 0, 0},
                   PixelOf(datakit::kDemoPanelPicture, 0, 442 - 360 + 20, 60 - 54 + 8)});
  // The equipment list's names in brown over black on the bag page, along
  // the seven equipment rows (302, 344 + 29 r).
  for (int row = 0; row < 7; ++row) {
    pairs.push_back({"equipment row", kEntryBrown,
                     PixelOf(kBagPage, 0, 302 - datakit::DEMO_BAG_PAGE_X + 20,
                             344 + 29 * row - datakit::DEMO_BAG_PAGE_Y + 12),
                     true});
  }
  // The shop's descriptions in their own ink on the item panel's paper.
  pairs.push_back({"shop description",
                   LeadingColour(TextRes_GetString(&texts_, kShopDescs + datakit::DEMO_ITEM_SPEAR)),
                   PixelOf(datakit::DEMO_SHOP_BACKDROP_PICTURE, 0, 600, 300)});
  // The members' names in red on the small member buttons, normal and
  // pressed, where the name's rows run.
  for (const std::int32_t frame : {2, 3}) {
    for (const int y :
         {4, datakit::DEMO_SMALL_BUTTON_HEIGHT / 2, datakit::DEMO_SMALL_BUTTON_HEIGHT - 5}) {
      pairs.push_back(
          {"member button name", {255, 0, 0}, PixelOf(datakit::kDemoButtonPicture, frame, 40, y)});
    }
  }
  for (std::int32_t member = 0; member < datakit::DEMO_MENU_LOOKS; ++member) {
    pairs.push_back(
        {datakit::DemoMemberGlyph(member), {255, 255, 255}, PixelOf(kFaces, member, 3, 3)});
  }
  for (const Pair& pair : pairs) {
    EXPECT_TRUE(ReadsOn(pair.words, pair.face) || (pair.blackCopy && ReadsOn({}, pair.face)))
        << pair.what << ": face " << pair.face.r << ", " << pair.face.g << ", " << pair.face.b;
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
