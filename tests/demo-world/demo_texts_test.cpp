// The demo world speaks one language: every visible text of its text files is
// Big5 Chinese (colour and insertion codes, digits and punctuation aside) and
// every Chinese character in it has a glyph in the demo's fonts, which are made
// from those texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/fonts.h"
#include "engine/text_res.h"
#include "platform/file.h"

namespace {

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

TEST(DemoTexts, EveryVisibleTextIsChineseTheFontsDraw) {
  const std::filesystem::path world = BuiltWorld();
  ASSERT_TRUE(std::filesystem::exists(world / "StrRes.bin")) << world;
  const std::vector<std::uint8_t> table = Whole(world / "CFont.tbl");
  const std::vector<std::uint8_t> chinese = Whole(world / "CFont.Fon");
  const std::vector<std::uint8_t> ascii = Whole(world / "EFont.Fon");
  LoadFontsFrom([](int) -> const char* { return nullptr; }, FontFiles{table, chinese, ascii});
  ASSERT_GT(g_Big5CodeCount, 0);
  for (const char* file : {"StrRes.bin", "StrRes1.bin"}) {
    SCOPED_TRACE(file);
    TextRes texts;
    TextRes_Construct(&texts);
    ASSERT_TRUE(TextRes_Parse(&texts, Whole(world / file)));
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
  ResetFonts();
}

}  // namespace
