// Every item and every member of the built demo world shows the first
// character of his own name: the item picture's frame that the item's row
// names, and the member's portrait and party-menu face, carry exactly that
// character's glyph.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "battle/battle_defeated_enemy.h"
#include "built_world_art.h"
#include "datakit/picture_writer.h"
#include "demo-world/content/demo_lettering.h"
#include "demo-world/content/demo_party_menu.h"
#include "demo-world/content/demo_shop.h"
#include "demo-world/content/demo_tables.h"
#include "engine/picture.h"
#include "engine/text_res.h"
#include "game/tables/game_tables.h"
#include "game/tables/table_loaders.h"
#include "platform/text_encoding.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint16_t kGreyFace = 0xC618;  // the letters of a member not chosen
constexpr std::int32_t kPortraitPicture = 20;
constexpr std::int32_t kFacePicture = 7501;

using Pattern = std::set<std::pair<int, int>>;

// The pattern moved so that its top-left set pixel is at (0, 0).
Pattern Normalised(const Pattern& pattern) {
  int left = 1 << 20;
  int top = 1 << 20;
  for (const auto& [x, y] : pattern) {
    left = std::min(left, x);
    top = std::min(top, y);
  }
  Pattern moved;
  for (const auto& [x, y] : pattern) {
    moved.insert({x - left, y - top});
  }
  return moved;
}

// The glyph of a UTF-8 character at `scale`, as the demo's lettering draws it.
Pattern GlyphPattern(const std::string& utf8, int scale) {
  datakit::PictureFrame frame;
  frame.width = frame.height = 16 * scale;
  frame.pixels.assign(static_cast<std::size_t>(frame.width) * frame.height, 0);
  EXPECT_TRUE(datakit::DrawDemoWords(frame, 0, 0, utf8, datakit::Lettering{kWhite, scale}));
  Pattern pattern;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      if (frame.pixels[static_cast<std::size_t>(y * frame.width + x)] == kWhite) {
        pattern.insert({x, y});
      }
    }
  }
  return Normalised(pattern);
}

// The pixels of `colour` strictly inside the frame's rim.
Pattern Inside(PicFrame& frame, std::uint16_t colour) {
  Pattern pattern;
  PicFrame_Realize(frame);
  SurfaceLock lock;
  if (frame.surface == nullptr || !Surface_Lock(*frame.surface, lock)) {
    return pattern;
  }
  for (int y = 1; y + 1 < lock.height; ++y) {
    for (int x = 1; x + 1 < lock.width; ++x) {
      if (lock.pixels[y * (lock.pitchBytes / 2) + x] == colour) {
        pattern.insert({x, y});
      }
    }
  }
  Surface_Unlock(*frame.surface);
  return Normalised(pattern);
}

// The first character of a Big5 name, in UTF-8.
std::string FirstCharacter(const char* big5) {
  if (big5 == nullptr || big5[0] == '\0') {
    return "";
  }
  const std::size_t length = static_cast<unsigned char>(big5[0]) >= 0x81 ? 2 : 1;
  return plat::Big5ToUtf8(std::string_view(big5, length));
}

class DemoMarks : public BuiltWorldArt {
 protected:
  void SetUp() override {
    BuiltWorldArt::SetUp();
    ResetGameTables();
    datakit::WriteDemoTables(".");
    ASSERT_TRUE(LoadToolTable("_Debug\\ToolTable.txt"));
    ASSERT_TRUE(LoadPeopleTable("_Debug\\People.txt"));
  }
  void TearDown() override {
    ResetGameTables();
    BuiltWorldArt::TearDown();
  }

  bool Load(Picture& picture, std::int32_t id) {
    Picture_Construct(picture, device_.get());
    return BuiltWorldArt::Load(picture, id);
  }

  // Whether the frame carries the character in `colour`, at any of the
  // lettering's sizes.
  static bool Carries(Picture& picture, std::int32_t n, const std::string& character,
                      std::uint16_t colour = kWhite) {
    PicFrame* frame = Picture_Frame(picture, n);
    if (frame == nullptr || character.empty()) {
      return false;
    }
    const Pattern drawn = Inside(*frame, colour);
    return std::ranges::any_of(std::initializer_list<int>{1, 2, 4},
                               [&](int scale) { return drawn == GlyphPattern(character, scale); });
  }
};

TEST_F(DemoMarks, EveryItemShowsItsNamesFirstCharacter) {
  Picture goods;
  ASSERT_TRUE(Load(goods, datakit::DEMO_SHOP_ITEM_PICTURE));
  int items = 0;
  for (const ItemRecord& item : g_ToolTable) {
    if (item.nameTextId == 0 && item.id == 0 && &item != g_ToolTable.data()) {
      continue;  // an unused row
    }
    const std::string first = FirstCharacter(TextRes_GetString(&texts_, item.nameTextId));
    SCOPED_TRACE("item " + std::to_string(item.id) + " " + first);
    ++items;
    EXPECT_TRUE(Carries(goods, item.pictureFrame, first)) << "frame " << item.pictureFrame;
  }
  EXPECT_GT(items, 40);
  Picture_Destruct(goods);
}

// A recruited monster becomes an item named after it, with the picture
// frame its level gives (282 up to level 15, one more at each of the
// battle's steps, 290 up to level 70), not a row of the tool table: each of
// those frames carries the first character of every recruitable monster's
// name (the demo has one).
TEST_F(DemoMarks, EveryRecruitsItemShowsItsNamesFirstCharacter) {
  constexpr std::int32_t kFirstRecruitFrame = 282;
  constexpr std::int32_t kLastRecruitFrame = 290;
  Picture goods;
  ASSERT_TRUE(Load(goods, datakit::DEMO_SHOP_ITEM_PICTURE));
  int recruitable = 0;
  for (const CharacterRecord& person : g_People) {
    if (person.id == 0 || person.side == 0 || person.monsterKind != MONSTER_KIND_RECRUITABLE) {
      continue;
    }
    ++recruitable;
    const std::string first = FirstCharacter(TextRes_GetString(&texts_, person.namePart1TextId));
    for (std::int32_t frame = kFirstRecruitFrame; frame <= kLastRecruitFrame; ++frame) {
      EXPECT_TRUE(Carries(goods, frame, first))
          << "person " << person.id << " " << first << ", frame " << frame;
    }
  }
  EXPECT_GE(recruitable, 1);
  Picture_Destruct(goods);
}

// The shop's sell list draws the unit sell price on the first row of the
// description's place, so that every item's description starts a row down,
// below it (and its colour first, if any).
TEST_F(DemoMarks, EveryDescriptionLeavesTheSellPricesRowFree) {
  int described = 0;
  for (const ItemRecord& item : g_ToolTable) {
    if (item.descTextId < 0 || (item.nameTextId == 0 && item.id == 0)) {
      continue;
    }
    const char* text = TextRes_GetString(&texts_, item.descTextId);
    ASSERT_NE(text, nullptr) << "item " << item.id;
    std::string rest = text;
    while (rest.starts_with("-c") && rest.size() >= 11) {
      rest = rest.substr(11);
    }
    ++described;
    EXPECT_TRUE(rest.starts_with("\n")) << "item " << item.id << ": " << plat::Big5ToUtf8(text);
  }
  EXPECT_GT(described, 30);
}

// Each member the party can gather: his portrait (the party menu's status
// page) and his member selector's faces, lit (chosen) and grey.
TEST_F(DemoMarks, EveryMemberShowsHisNamesFirstCharacter) {
  Picture portraits;
  Picture faces;
  ASSERT_TRUE(Load(portraits, kPortraitPicture));
  ASSERT_TRUE(Load(faces, kFacePicture));
  int members = 0;
  for (const CharacterRecord& person : g_People) {
    if (person.id == 0 || person.side != 0) {
      continue;  // unused rows and monsters
    }
    const std::string first = FirstCharacter(TextRes_GetString(&texts_, person.namePart1TextId));
    SCOPED_TRACE("person " + std::to_string(person.id) + " " + first);
    ++members;
    EXPECT_TRUE(Carries(portraits, person.portraitFrame, first)) << "portrait";
    EXPECT_TRUE(Carries(faces, person.portraitFrame, first)) << "lit face";
    EXPECT_TRUE(Carries(faces, person.menuFrame, first, kGreyFace)) << "grey face";
  }
  EXPECT_EQ(members, datakit::DEMO_MENU_LOOKS);
  Picture_Destruct(faces);
  Picture_Destruct(portraits);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
