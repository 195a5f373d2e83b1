// Item names and the equipment list of the bag drawn onto the back surface.
#include "game/party/bag_draw.h"

#include <cstring>
#include <memory>
#include <string>

#include "datakit/str_res_writer.h"
#include "engine/font_test_fixture.h"
#include "engine/surface.h"
#include "game/party/bag.h"
#include "game_test_support.h"
#include "platform/headless/headless_display.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// Type mask given to every item PutWearable makes, so each of them passes the list calls' type
// test.
constexpr std::int32_t kArmour = 0x20000;
// Equipment position the usable lists are asked for; items set to kPosition + 1 fall outside it.
constexpr int kPosition = 2;
constexpr int kListX = 100;
constexpr int kListY = 50;
constexpr std::uint16_t kWhite = 0xFFFF;
// A two-byte character; the long-name test repeats it nine times for 18 bytes, one more than the
// 17-byte name field.
constexpr const char* kYi = "\xA4\x40";  // 一

struct Channels {
  int r, g, b;  // 565 channels: 5, 6, 5 bits
};
// Reads red from the top 5 bits, green from the middle 6 and blue from the low 5, so the white
// background 0xFFFF splits into {31, 63, 31}.
Channels Split(std::uint16_t p) {
  return {p >> 11, (p >> 5) & 63, p & 31};
}
bool IsBlack(std::uint16_t p) {
  return p == 0;
}
// Accepts red 28 to 31 rather than exactly 31, with no green or blue at all.
bool IsRed(std::uint16_t p) {
  const Channels c = Split(p);
  return c.r >= 28 && c.g == 0 && c.b == 0;
}
// (176, 113, 56) is about (22, 28, 7) in 565.
bool IsShade(std::uint16_t p) {
  // Each channel may sit up to two steps below the rounded value.
  const Channels c = Split(p);
  return c.r >= 20 && c.r <= 22 && c.g >= 26 && c.g <= 28 && c.b >= 5 && c.b <= 7;
}

// The back surface is 800 x 600 and filled white, so every non-white pixel after a call was drawn
// by that call; DrawnRows scans exactly this area.
class BagDrawTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ResetFonts();
    ResetFormattedText();
    font_test::WriteTestFonts();
    LoadFonts(nullptr);
    plat::headless::ResetHeadlessDisplay();
    device_ = plat::headless::CreateHeadlessDisplay();
    Surface_Construct(surface_, device_.get());
    ASSERT_TRUE(Surface_Create(surface_, 800, 600, SURFACE_CAPS_ANY));
    Surface_Fill(surface_, kWhite);
    game_->backSurface = &surface_;
    // Group 1, so an item limited to group 0 is not for this character under the user test.
    character_.userGroup = 1;
  }
  void TearDown() override {
    // Cleared before the surface is destroyed, so the game never keeps a pointer to a freed
    // surface.
    game_->backSurface = nullptr;
    Surface_Destruct(surface_);
    device_.reset();
    plat::headless::ResetHeadlessDisplay();
    ResetFonts();
    ResetFormattedText();
    GameTest::TearDown();
  }

  // Writes the texts to StrRes.bin and loads that file into the game's text resource, where item
  // names are looked up.
  void LoadTexts(const datakit::StrResFile& texts) {
    ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts));
    ASSERT_TRUE(TextRes_Load(&game_->textRes, "StrRes.bin"));
  }

  // An item the character may wear at kPosition.
  ItemRecord& PutWearable(int slot, std::int32_t id, std::int32_t nameTextId, std::int32_t count) {
    // Sets only these fields and returns the slot, so a test can change one field (such as
    // equipSlot) on the returned record.
    ItemRecord& item = game_->bag[static_cast<std::size_t>(slot)];
    item.id = id;
    item.type = kArmour;
    item.equipSlot = kPosition;
    item.nameTextId = nameTextId;
    // Only the first of the user codes is set, and that code lets every character pass.
    item.allowedUsers[0] = USERS_ANYONE;
    item.count = count;
    return item;
  }

  std::uint16_t At(int x, int y) {
    return static_cast<std::uint16_t>(Surface_GetPixel(surface_, x, y));
  }

  // The rows in which anything but the white background was drawn, bottom
  // exclusive; {0, 0} for none.
  std::pair<int, int> DrawnRows() {
    // top stays -1 until a drawn row is found; std::max turns it into 0, so an untouched surface
    // gives {0, 0}.
    int top = -1;
    int bottom = 0;
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) {
        if (At(x, y) != kWhite) {
          // The first drawn row is kept as top; bottom moves to one past each later drawn row, and
          // the break skips the rest of that row once one pixel differs.
          top = top < 0 ? y : top;
          bottom = y + 1;
          break;
        }
      }
    }
    return {std::max(top, 0), bottom};
  }

  std::unique_ptr<plat::DisplayDevice> device_;
  Surface surface_;
  CharacterRecord character_{};
};

// Seven items are listed at kPosition, so drawing two rows from entry 4 shows the 5-letter and
// 6-letter names, and both counts start at the same column.
TEST_F(BagDrawTest, ShowsTheRowsOfTheScrollWindowWithCountsAtAFixedPlace) {
  datakit::StrResFile texts;
  for (int i = 0; i < 7; ++i) {
    texts.Set(10 + i, std::string(static_cast<std::size_t>(i + 1), 'A'));  // entry i: i + 1 letters
  }
  LoadTexts(texts);
  int slot = 0;
  for (int i = 0; i < 7; ++i) {
    PutWearable(slot++, 100 + i, 10 + i, 3);
    PutWearable(slot++, 200 + i, 10, 1).equipSlot = kPosition + 1;  // not listed here
  }
  // The seven items moved to kPosition + 1 must not be counted, or the entry numbers below would
  // shift.
  ASSERT_EQ(Bag_CountUsable(game_->bag, character_, kArmour, kPosition), 7);

  // Starts at entry 4 and draws 2 rows at (kListX, kListY).
  Bag_DrawUsableList(game_, 4, kListX, kListY, 2, character_, kArmour, kPosition);

  // The second row's top is 50 + 26 = 76, its glyphs reach 87 and the shade 88, so bottom is 89.
  EXPECT_EQ(DrawnRows(), (std::pair<int, int>{kListY, kListY + 26 + 1 + 12}))
      << "two rows 26 apart, the shade one pixel lower";
  for (int row = 0; row < 2; ++row) {
    const int top = kListY + 26 * row;
    const int letters = 5 + row;  // entries 4 and 5
    SCOPED_TRACE("row " + std::to_string(row));
    EXPECT_TRUE(IsBlack(At(kListX, top)));
    // Entry 4 has 5 letters of 5 pixels, which fill columns 100 to 124; column 125 holds the shade
    // just right of the last letter.
    EXPECT_TRUE(IsShade(At(kListX + 5 * letters, top + 5))) << "the name's last column";
    EXPECT_TRUE(IsBlack(At(kListX + 5 * letters + 1, top + 5))) << "the blanks after it";
    // 17 name bytes of 5 pixels each, then " 3" in red.
    EXPECT_TRUE(IsBlack(At(kListX + 84, top + 5)));
    // The count starts at 100 + 17 * 5 = 85 whatever the name's length, and " 3" spans ten
    // columns, 85 to 94.
    EXPECT_TRUE(IsRed(At(kListX + 85, top + 5)));
    EXPECT_TRUE(IsRed(At(kListX + 94, top + 5)));
    EXPECT_EQ(At(kListX + 95, top + 5), kWhite);
  }
}

// Eighteen bytes do not fit the 17-byte name field; cutting at 16 bytes keeps whole characters, so
// the count is not drawn from half a character.
TEST_F(BagDrawTest, ALongChineseNameIsCutBetweenCharactersSoTheCountKeepsItsColour) {
  datakit::StrResFile texts;
  std::string nine;
  for (int i = 0; i < 9; ++i) {
    nine += kYi;
  }
  texts.Set(1, nine);
  LoadTexts(texts);
  PutWearable(0, 5, 1, 7);

  // One row from entry 0, the only item listed.
  Bag_DrawUsableList(game_, 0, kListX, kListY, 1, character_, kArmour, kPosition);

  // Eight characters of 12 pixels (16 bytes), one blank, then " 7" in red.
  EXPECT_TRUE(IsShade(At(kListX + 96, kListY + 5)));
  EXPECT_TRUE(IsBlack(At(kListX + 98, kListY + 5)));
  // Eight 12-pixel characters end at 95 and a 5-pixel blank follows, so the count begins at 100 +
  // 96 + 5 = 101 and ends at 110.
  EXPECT_TRUE(IsRed(At(kListX + 101, kListY + 5)));
  EXPECT_TRUE(IsRed(At(kListX + 110, kListY + 5)));
  EXPECT_EQ(At(kListX + 111, kListY + 5), kWhite);
}

// A crafted item's name is read from customName, which may fill all 32 bytes with no terminating
// zero.
TEST_F(BagDrawTest, ACraftedNameIsReadWithinItsThirtyTwoBytes) {
  // Alone in its allocation, with no zero byte after the name either: a
  // reader that ran past the name would leave the record.
  auto item = std::make_unique<ItemRecord>();
  // Id -1 marks a crafted item, whose name is taken from customName rather than from the text
  // resource.
  item->id = -1;
  std::memset(item->customName, 'B', sizeof item->customName);
  // Fills count and selectedCount with 0x01 bytes, so no zero byte follows the name inside the
  // record.
  std::memset(&item->count, 0x01, sizeof item->count + sizeof item->selectedCount);
  // The result is exactly the 32 name bytes and none of the bytes that follow them.
  EXPECT_EQ(ItemDisplayName(&game_->textRes, *item), std::string(32, 'B'));

  // The name text number is 0 and is not read, because id -1 takes the crafted name.
  ItemRecord& crafted = PutWearable(0, -1, 0, 2);
  std::memset(crafted.customName, 'B', sizeof crafted.customName);
  game_->bag[1] = crafted;  // the next slot's bytes follow without a zero
  Bag_DrawUsableList(game_, 0, kListX, kListY, 2, character_, kArmour, kPosition);
  // Both rows are cut to 17 letters, which fill columns up to 184; the last letter's shade lands
  // at 185, and the count follows.
  for (const int top : {kListY, kListY + 26}) {
    EXPECT_TRUE(IsShade(At(kListX + 85, top + 5))) << "17 letters";
    EXPECT_TRUE(IsRed(At(kListX + 86, top + 5)));
    EXPECT_TRUE(IsRed(At(kListX + 94, top + 5)));
    EXPECT_EQ(At(kListX + 95, top + 5), kWhite);
  }
}

// Text 40 is not in the loaded file, so the name is empty, but the row still has its padding and
// the count in the usual column.
TEST_F(BagDrawTest, AMissingNameTextShowsTheCountAlone) {
  LoadTexts(datakit::StrResFile{});
  PutWearable(0, 5, 40, 12);
  Bag_DrawUsableList(game_, 0, kListX, kListY, 1, character_, kArmour, kPosition);
  EXPECT_TRUE(IsBlack(At(kListX, kListY + 5)));
  EXPECT_TRUE(IsRed(At(kListX + 85, kListY + 5)));
  EXPECT_EQ(ItemDisplayName(&game_->textRes, game_->bag[0]), "");
}

// Item 0 is limited to group 0 and still appears in the list, and asking for position 7 lists the
// two items set to position 6.
TEST_F(BagDrawTest, TheMaskSlotListSkipsTheUserTestAndReadsPositionSevenAsSix) {
  LoadTexts(datakit::StrResFile{});
  PutWearable(0, 5, 40, 2).allowedUsers[0] = USERS_GROUP_0;  // not for character_
  PutWearable(1, 6, 40, 3).equipSlot = 6;
  PutWearable(2, 7, 40, 4).equipSlot = 6;
  // Starts at entry 1 of the two position-6 items and asks for 5 rows, so only one row can be
  // drawn.
  Bag_DrawListByMaskSlot(game_, 1, kListX, kListY, 5, kArmour, 7);
  // One unnamed row gives 12 drawn pixel rows, from kListY to kListY + 11.
  EXPECT_EQ(DrawnRows(), (std::pair<int, int>{kListY, kListY + 12})) << "entry 1 only";
  // Refilled so the second draw's rows are measured on their own.
  Surface_Fill(surface_, kWhite);
  // Items 1 and 2 now sit at position 6, which leaves item 0 as the only entry at kPosition.
  Bag_DrawListByMaskSlot(game_, 0, kListX, kListY, 5, kArmour, kPosition);
  EXPECT_EQ(DrawnRows(), (std::pair<int, int>{kListY, kListY + 12}));
  EXPECT_TRUE(IsRed(At(kListX + 85, kListY + 5)));
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
