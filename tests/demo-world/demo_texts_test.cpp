// The demo world speaks one language: every visible text of its text files is
// Big5 Chinese (colour and insertion codes, digits and punctuation aside) and
// every Chinese character in it has a glyph in the demo's fonts, which are made
// from those texts; and the texts that label what the menus show are there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "demo-world/content/demo_tables.h"
#include "demo-world/content/demo_widgets.h"
#include "engine/fonts.h"
#include "engine/text_measure.h"
#include "engine/text_res.h"
#include "platform/file.h"

namespace {
namespace QUORVEL_UNITY_FILE {

std::filesystem::path BuiltWorld() {
  const char* build = std::getenv("QUORVEL_BUILD_DIR");
  return build != nullptr ? std::filesystem::path(build) / "demo" : std::filesystem::path();
}

std::vector<std::uint8_t> Whole(const std::filesystem::path& path) {
  std::vector<std::uint8_t> bytes;
  plat::ReadWholeFile(path.string(), bytes);
  return bytes;
}

// A file name, not a text anyone reads: a folder and an extension.
bool IsFileName(const std::string& text) {
  static const std::regex kName(R"(^[A-Za-z0-9_]+\\[A-Za-z0-9_\\]+\.[A-Za-z0-9]+$)");
  return std::regex_match(text, kName);
}

// What is wrong with a visible text, or "".
std::string FaultOf(const std::string& text) {
  const std::string plain = std::regex_replace(text, std::regex("-c[0-9]{9}|-x"), "");
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(plain[i]);
    if (byte < 0x80) {
      if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')) {
        return "a Latin letter";
      }
      continue;
    }
    const auto trail = i + 1 < plain.size() ? static_cast<std::uint8_t>(plain[i + 1]) : 0;
    const bool big5 = byte >= 0xA1 && byte <= 0xF9 &&
                      ((trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE));
    if (!big5) {
      return "a byte pair that is not Big5";
    }
    if (FindBig5Glyph(static_cast<std::uint16_t>(byte << 8 | trail)) < 0) {
      return "a character the fonts do not draw";
    }
    ++i;
  }
  return "";
}

// The built world's fonts, loaded for the test's length.
class DemoTexts : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(world_ / "StrRes.bin")) << world_;
    table_ = Whole(world_ / "CFont.tbl");
    chinese_ = Whole(world_ / "CFont.Fon");
    ascii_ = Whole(world_ / "EFont.Fon");
    LoadFontsFrom([](int) -> const char* { return nullptr; }, FontFiles{table_, chinese_, ascii_});
    ASSERT_GT(g_Big5CodeCount, 0);
  }
  void TearDown() override { ResetFonts(); }

  const std::filesystem::path world_ = BuiltWorld();
  std::vector<std::uint8_t> table_;
  std::vector<std::uint8_t> chinese_;
  std::vector<std::uint8_t> ascii_;
};

TEST_F(DemoTexts, EveryVisibleTextIsChineseTheFontsDraw) {
  for (const char* file : {"StrRes.bin", "StrRes1.bin"}) {
    SCOPED_TRACE(file);
    TextRes texts;
    TextRes_Construct(&texts);
    ASSERT_TRUE(TextRes_Parse(&texts, Whole(world_ / file)));
    int visible = 0;
    for (int id = 0; id < texts.count; ++id) {
      const char* text = TextRes_GetString(&texts, id);
      if (text == nullptr || IsFileName(text)) {
        continue;
      }
      ++visible;
      EXPECT_EQ(FaultOf(text), "") << "text " << id << ": " << text;
    }
    EXPECT_GT(visible, 100);
    TextRes_Destruct(&texts);
  }
}

// The member panels draw text 400 at (54, 240), and text 401 over it as its
// shade, with the member's title for "-x"; the numbers start at x 130 on the
// same rows: the name, level, experience, experience for the next level, HP,
// MP and the six stats. Each row below the title's gets its label, narrow
// enough to end before the numbers, the same words in both texts.
TEST_F(DemoTexts, TheStatusPanelLabelsEveryRowOfItsNumbers) {
  constexpr std::size_t kPanelRows = 12;
  constexpr int kLabelRoom = 130 - 54 - 4;
  TextRes texts;
  TextRes_Construct(&texts);
  ASSERT_TRUE(TextRes_Parse(&texts, Whole(world_ / "StrRes.bin")));
  std::vector<std::string> words[2];
  for (const int id : {400, 401}) {
    SCOPED_TRACE(id);
    const char* text = TextRes_GetString(&texts, id);
    ASSERT_NE(text, nullptr);
    std::vector<std::string>& rows = words[id - 400];
    std::stringstream lines(text);
    for (std::string line; std::getline(lines, line, '\n');) {
      rows.push_back(std::regex_replace(line, std::regex("-c[0-9]{9}"), ""));
      EXPECT_LE(MeasureStringWidth(line.c_str(), 2), kLabelRoom) << line;
    }
    ASSERT_EQ(rows.size(), kPanelRows) << text;
    EXPECT_EQ(rows[0], "-x");
    for (std::size_t row = 1; row < rows.size(); ++row) {
      EXPECT_NE(rows[row], "") << "row " << row;
      EXPECT_EQ(FaultOf(rows[row]), "") << "row " << row;
    }
  }
  EXPECT_EQ(words[0], words[1]);
  TextRes_Destruct(&texts);
}

// The magic and items tabs draw each member's name on his member button, 20
// pixels in (22 while pressed), with a character gap of 2: every name that
// can join the party ends inside the button.
TEST_F(DemoTexts, EveryMembersNameFitsHisMemberButton) {
  constexpr int kPressedIndent = 22;
  TextRes texts;
  TextRes_Construct(&texts);
  ASSERT_TRUE(TextRes_Parse(&texts, Whole(world_ / "StrRes.bin")));
  int members = 0;
  for (const CharacterRecord& person : datakit::DemoPeople()) {
    if (person.id == 0 || person.side != 0) {
      continue;  // unused rows and monsters
    }
    const char* first = TextRes_GetString(&texts, person.namePart1TextId);
    const char* second = TextRes_GetString(&texts, person.namePart2TextId);
    ASSERT_TRUE(first != nullptr && second != nullptr) << "person " << person.id;
    const std::string name = std::string(first) + second;
    ++members;
    EXPECT_LE(kPressedIndent + MeasureStringWidth(name.c_str(), 2),
              datakit::DEMO_SMALL_BUTTON_WIDTH)
        << "person " << person.id;
  }
  EXPECT_GE(members, 7);
  TextRes_Destruct(&texts);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
