// The stat and effect lines shown beside a hovered item.
#include "game/ui/item_stat_lines.h"

#include <string>
#include <vector>

#include "datakit/str_res_writer.h"
#include "engine/font_test_fixture.h"
#include "engine/surface.h"
#include "game/tables/game_tables.h"
#include "game_test_support.h"
#include "platform/headless/headless_display.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr const char* kYi = "\xA4\x40";  // a two-byte character

class ItemStatLinesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ResetGameTables();
    datakit::StrResFile texts;
    // Stat labels are the even ids from 514 to 528 except 524, effect labels 600 to 623, each text
    // naming its own id so every line shows which text it used; text 0 holds the one other effect
    // label.
    for (std::int32_t id : {514, 516, 518, 520, 522, 526, 528}) {
      texts.Set(id, "s" + std::to_string(id));
    }
    for (std::int32_t id = 600; id <= 623; ++id) {
      texts.Set(id, "e" + std::to_string(id));
    }
    texts.Set(0, "dmg");
    ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts));
    ASSERT_TRUE(TextRes_Load(&game_->textRes, "StrRes.bin"));
    // An effect of −1 names no row, so items start with no effect line.
    item_.effect = -1;
  }
  void TearDown() override {
    ResetGameTables();
    GameTest::TearDown();
  }

  std::vector<std::string> Lines() { return ItemStatLines(&game_->textRes, item_); }

  ItemRecord item_{};
};

TEST_F(ItemStatLinesTest, NonZeroStatsInTableOrderWithPaddedLabels) {
  item_.hpRestore = 30;  // a herb: its one line
  // The label is padded to ten characters before the value: four for s514, then six spaces.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"s514      30"}));

  item_.agilityBonus = -2;
  item_.attackBonus = 5;
  item_.speedBonus = 7;
  // Lines follow the text ids of the stats, not the order the fields were set, and zero stats give
  // no line.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"s514      30", "s518      5", "s526      7",
                                               "s528      -2"}));
}

TEST_F(ItemStatLinesTest, EffectLinesMatchKindAndSubtype) {
  struct Case {
    std::int32_t kind, subtype;
    std::vector<std::string> lines;
  };
  // Each matching kind and subtype gives a label-only line padded to ten; 1/18 and 2/24 match
  // nothing, and 12/3 takes its label from text 0.
  const Case cases[] = {
      {9, 8, {"e608      "}},   {1, 19, {"e600      "}},  {1, 18, {}},
      {12, 3, {"dmg       "}},  {10, 12, {"e616      "}}, {5, 16, {"e607      "}},
      {10, 17, {"e617      "}}, {2, 20, {"e620      "}},  {2, 21, {"e621      "}},
      {2, 22, {"e622      "}},  {2, 23, {"e623      "}},  {2, 24, {}},
  };
  for (const Case& c : cases) {
    // Row 7 is cleared each case so fields from the previous case cannot match.
    g_ToolFunctionTable[7] = ToolFunctionRecord{};
    g_ToolFunctionTable[7].kind = c.kind;
    g_ToolFunctionTable[7].subtype = c.subtype;
    item_.effect = 7;
    EXPECT_EQ(Lines(), c.lines) << c.kind << "/" << c.subtype;
  }
}

TEST_F(ItemStatLinesTest, EffectsOutsideTheTableHaveNoLine) {
  g_ToolFunctionTable[0].kind = 12;  // row 0 must not answer for a bad row
  // Each of these indexes, negative or large, yields an empty list.
  for (std::int32_t effect : {-1, 200, 0xFFFFFF, 99999}) {
    item_.effect = effect;
    EXPECT_TRUE(Lines().empty()) << effect;
  }
}

TEST_F(ItemStatLinesTest, LongLabelsAreCutBetweenCharacters) {
  // The label is 1,201 bytes: an a, then 600 two-byte characters.
  std::string label = "a";
  for (int i = 0; i < 600; ++i) {
    label += kYi;
  }
  datakit::StrResFile texts;
  texts.Set(514, label);
  ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts));
  ASSERT_TRUE(TextRes_Load(&game_->textRes, "StrRes.bin"));
  item_.hpRestore = 123456789;

  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  const std::string& line = lines[0];
  // The value is kept whole after the cut label.
  EXPECT_EQ(line.substr(line.size() - 9), "123456789");
  const std::string cut = line.substr(0, line.size() - 9);
  EXPECT_EQ(cut.size() % 2, 1u);  // "a" and whole two-byte characters
  EXPECT_EQ(cut.substr(cut.size() - 2), kYi);
}

TEST_F(ItemStatLinesTest, DrawsBlackLinesWithWhiteCopies) {
  ResetFonts();
  ResetFormattedText();
  font_test::WriteTestFonts();
  LoadFonts(nullptr);
  plat::headless::ResetHeadlessDisplay();
  auto device = plat::headless::CreateHeadlessDisplay();
  Surface back;
  Surface_Construct(back, device.get());
  ASSERT_TRUE(Surface_Create(back, 800, 600, SURFACE_CAPS_ANY));
  // The fill gives a background that is neither of the colours counted below.
  constexpr std::uint16_t kGrey = 0x8410;
  Surface_Fill(back, kGrey);
  game_->backSurface = &back;

  DrawItemStatLines(game_, 100, 100, nullptr);  // nothing to draw
  item_.hpRestore = 5;
  item_.mpRestore = 6;
  DrawItemStatLines(game_, 100, 100, &item_);

  int black[2] = {0, 0};
  int white[2] = {0, 0};
  for (int line = 0; line < 2; ++line) {
    // Each line is taken as a 20-pixel band from y 100, scanned from x 90 to 299.
    for (int y = 100 + 20 * line; y < 100 + 20 * line + 20; ++y) {
      for (int x = 90; x < 300; ++x) {
        const auto p = static_cast<std::uint16_t>(Surface_GetPixel(back, x, y));
        black[line] += p == 0;
        // A pixel counts as white when each 5-6-5 field is near its top: red and blue at least 28
        // of 31, green at least 56 of 63.
        white[line] += (p >> 11) >= 28 && ((p >> 5) & 63) >= 56 && (p & 31) >= 28;
      }
    }
  }
  // The local surface is detached before it is destroyed so the game does not keep a pointer to
  // it.
  game_->backSurface = nullptr;
  Surface_Destruct(back);
  device.reset();
  plat::headless::ResetHeadlessDisplay();
  ResetFonts();
  ResetFormattedText();
  for (int line = 0; line < 2; ++line) {
    EXPECT_GT(black[line], 0) << line;
    EXPECT_GT(white[line], 0) << line;
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
