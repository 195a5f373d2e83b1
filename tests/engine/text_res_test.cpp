/*
 * Tests the text-resource loader end to end. TextRes_Load reads a StrRes file into the fixture's
 * textRes_, and TextRes_GetString hands strings out through a small ring of buffers.
 * TextResFileName maps an index to a file name. The Load helper builds well-formed files with
 * datakit, while RawFile writes the header and entry table by hand to reach layouts datakit would
 * not produce. The cases cover ring reuse, rejected numbers, expansion of the data-folder alias,
 * the version check and its message box, bounds checks on malformed files, truncation on character
 * boundaries, and a failed load emptying a good one.
 */
#include "engine/text_res.h"

#include <cstring>
#include <string>
#include <vector>

#include "datakit/byte_writer.h"
#include "datakit/str_res_writer.h"
#include "engine_test_support.h"
#include "platform/headless/headless_control.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// Each test gets a freshly constructed textRes_ that is destructed afterwards. Load builds a
// well-formed file with datakit, writes it as StrRes.bin and records a failure if it does not
// load.
class TextResTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TextRes_Construct(&textRes_);
  }
  void TearDown() override {
    TextRes_Destruct(&textRes_);
    EngineTest::TearDown();
  }

  void Load(const datakit::StrResFile& file) {
    WriteFile("StrRes.bin", datakit::BuildStrRes(file));
    ASSERT_TRUE(TextRes_Load(&textRes_, "StrRes.bin"));
  }

  TextRes textRes_;
};

// A file whose entry table is written by hand: {length, offset} per entry.
std::vector<std::uint8_t> RawFile(
    std::int32_t count, std::int32_t version,
    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& entries, const std::string& text) {
  // The header is 32 bytes: a zero word, the count, the version and 20 zero bytes. The table of
  // 8-byte entries follows at byte 32, then the text, so RawFile(1, 1, {{1, 0}}, "x") is 32 + 8 +
  // 1 = 41 bytes long.
  datakit::ByteWriter out;
  out.U32(0);
  out.I32(count);
  out.I32(version);
  out.Zeros(20);
  for (const auto& [length, offset] : entries) {
    out.U32(length);
    out.U32(offset);
  }
  out.Text(text);
  return out.Data();
}

// Nine fetches in a row return pointers into a ring of eight buffers. The ninth comes back as the
// first pointer, now holding text8, while the seven in between still read as their own strings.
TEST_F(TextResTest, NineFetchesReuseTheFirstBufferOnly) {
  datakit::StrResFile file;
  for (int i = 0; i < 9; ++i) {
    file.Set(i, "text" + std::to_string(i));
  }
  Load(file);
  const char* results[9];
  for (int i = 0; i < 9; ++i) {
    results[i] = TextRes_GetString(&textRes_, i);
    ASSERT_NE(results[i], nullptr);
  }
  EXPECT_EQ(results[0], results[8]);
  EXPECT_STREQ(results[0], "text8");
  for (int i = 1; i < 8; ++i) {
    EXPECT_STREQ(results[i], ("text" + std::to_string(i)).c_str());
  }
}

// Set(0) and Set(2) give a count of 3, so 3 is the first number out of range. Entry 1 was never
// set, so it is empty and also yields null.
TEST_F(TextResTest, NumbersOutOfRangeAndEmptyEntriesAreNull) {
  datakit::StrResFile file;
  file.Set(0, "first");
  file.Set(2, "last");
  Load(file);
  EXPECT_EQ(TextRes_GetString(&textRes_, -1), nullptr);
  EXPECT_EQ(TextRes_GetString(&textRes_, 3), nullptr);
  EXPECT_EQ(TextRes_GetString(&textRes_, 1), nullptr);
  EXPECT_STREQ(TextRes_GetString(&textRes_, 2), "last");
}

// The ring moves only when a string is handed out, after every rejection: a
// failed fetch between the first of eight strings and the other seven leaves
// the first intact.
TEST_F(TextResTest, AFailedFetchUsesNoRingSlot) {
  datakit::StrResFile file;
  for (int i = 0; i < 9; ++i) {
    if (i != 4) {
      file.Set(i, "text" + std::to_string(i));
    }
  }
  Load(file);
  // The count runs to the highest entry set plus one, so the unset entry 4 still counts and is
  // rejected as empty rather than as out of range.
  ASSERT_EQ(textRes_.count, 9);
  const struct {
    const char* name;
    int number;
  } failures[] = {{"an empty entry", 4}, {"-1", -1}, {"the count", 9}, {"past the count", 1000}};
  // Each round fetches entry 0, fails once, then fetches seven more. Had the failure used a slot,
  // the seventh success would land in entry 0's buffer and first would no longer read text0.
  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.name);
    const char* first = TextRes_GetString(&textRes_, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TextRes_GetString(&textRes_, failure.number), nullptr);
    for (const int i : {1, 2, 3, 5, 6, 7, 8}) {
      ASSERT_NE(TextRes_GetString(&textRes_, i), nullptr);
    }
    EXPECT_STREQ(first, "text0");
  }
}

// The entry table gives each string's offset in
// the text area, in any order; the loader reads the file up to its farthest
// string, whichever entry names it.
TEST_F(TextResTest, StringsStoredOutOfEntryOrderAreReadToTheFarthest) {
  // Three strings "aa", "bbb", "cccc" stored in the text area in the order
  // given: the offsets of entries 0, 1, 2.
  const struct {
    const char* name;
    std::string text;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> entries;
  } cases[] = {
      {"ascending", "aabbbcccc", {{2, 0}, {3, 2}, {4, 5}}},
      {"descending", "ccccbbbaa", {{2, 7}, {3, 4}, {4, 0}}},
      {"farthest in the middle", "aaccccbbb", {{2, 0}, {3, 6}, {4, 2}}},
  };
  // All cases reload the same textRes_, so each load replaces the last. In the third case entry 1
  // ends at 6 + 3 = 9, past the last entry's end at 2 + 4 = 6, so the text must be read up to byte
  // 9 for bbb to come back whole.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("StrRes.bin", RawFile(3, 1, c.entries, c.text));
    ASSERT_TRUE(TextRes_Load(&textRes_, "StrRes.bin"));
    EXPECT_STREQ(TextRes_GetString(&textRes_, 0), "aa");
    EXPECT_STREQ(TextRes_GetString(&textRes_, 1), "bbb");
    EXPECT_STREQ(TextRes_GetString(&textRes_, 2), "cccc");
  }
}

// The folder ends with a backslash and replaces the five-byte alias together with the alias's own
// backslash, so VD1:\map\a.map becomes E:\data\map\a.map. A lower-case alias, an alias without its
// backslash, and an alias after two other leading bytes all stay as written.
TEST_F(TextResTest, DataFolderAliasIsReplacedOnlyWhenExact) {
  std::strcpy(g_Config.dataFolder, "E:\\data\\");
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"VD1:\\map\\a.map", "E:\\data\\map\\a.map"},
      {"vd1:\\x", "vd1:\\x"},
      {"VD1:x", "VD1:x"},
      {"VD1:\\", "E:\\data\\"},
      {"\xA5\x5C"
       "VD1:\\",
       "\xA5\x5C"
       "VD1:\\"},
  };
  // Entry i holds case i, so the loop below pairs each fetched string with its expectation.
  datakit::StrResFile file;
  for (int i = 0; i < 5; ++i) {
    file.Set(i, cases[i].text);
  }
  Load(file);
  for (int i = 0; i < 5; ++i) {
    EXPECT_STREQ(TextRes_GetString(&textRes_, i), cases[i].expected) << cases[i].text;
  }
}

TEST_F(TextResTest, VersionsOneAndTwoLoadOthersShowTheBox) {
  // The backend is reinitialised each round so that the message-box list holds only that round's
  // box. A version other than 1 or 2 fails the load, leaves entry 0 null and shows one box with no
  // owner window.
  for (int version : {0, 1, 2, 3}) {
    plat::Backend_InitAs(plat::BackendKind::Headless);
    datakit::StrResFile file;
    file.version = version;
    file.Set(0, "hello");
    WriteFile("StrRes.bin", datakit::BuildStrRes(file));
    const bool good = version == 1 || version == 2;
    EXPECT_EQ(TextRes_Load(&textRes_, "StrRes.bin"), good) << version;
    EXPECT_EQ(TextRes_GetString(&textRes_, 0) != nullptr, good) << version;
    const auto& boxes = plat::headless::MessageBoxes();
    if (good) {
      EXPECT_TRUE(boxes.empty());
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text, "\xAA\xA9\xA5\xBB\xBF\xF9\xBB\x7E" /* 版本錯誤 */);
      EXPECT_EQ(boxes[0].caption, "\xA4\xE5\xA6\x72\xB8\xEA\xB7\xBD\xC0\xC9" /* 文字資源檔 */);
      EXPECT_FALSE(boxes[0].hadOwner);
    }
  }
}

TEST_F(TextResTest, HostileFilesNeverReadPastTheImage) {
  // Entries whose text lies outside the file are null; their neighbours still read.
  WriteFile("StrRes.bin", RawFile(3, 1, {{2, 0}, {4, 1}, {1, 0xFFFFFFFF}}, "ok!"));
  ASSERT_TRUE(TextRes_Load(&textRes_, "StrRes.bin"));
  // The text area is three bytes. Entry 0 (length 2 at offset 0) fits, entry 1 (length 4 at offset
  // 1) would end at byte 5, and entry 2's offset of 0xFFFFFFFF lies far beyond, so only entry 0 is
  // returned.
  EXPECT_STREQ(TextRes_GetString(&textRes_, 0), "ok");
  EXPECT_EQ(TextRes_GetString(&textRes_, 1), nullptr);
  EXPECT_EQ(TextRes_GetString(&textRes_, 2), nullptr);

  // A header or an entry table that the file does not hold fails the load.
  const std::vector<std::uint8_t> full = RawFile(1, 1, {{1, 0}}, "x");
  // The file full is 41 bytes, with its header in bytes 0-31 and its one entry in bytes 32-39, so
  // the cuts at 10 and 36 stop inside the header and inside the entry. Counts of 1000, -1 and
  // 0x7FFFFFFF claim tables the file cannot hold or a negative size.
  const std::vector<std::vector<std::uint8_t>> broken = {
      {},
      std::vector<std::uint8_t>(full.begin(), full.begin() + 10),
      std::vector<std::uint8_t>(full.begin(), full.begin() + 36),
      RawFile(1000, 1, {{1, 0}}, "x"),
      RawFile(-1, 1, {}, ""),
      RawFile(0x7FFFFFFF, 1, {}, ""),
  };
  // Every broken file fails the load and leaves entry 0 null, so no strings from the earlier good
  // load remain.
  for (std::size_t i = 0; i < broken.size(); ++i) {
    WriteFile("StrRes.bin", broken[i]);
    EXPECT_FALSE(TextRes_Load(&textRes_, "StrRes.bin")) << i;
    EXPECT_EQ(TextRes_GetString(&textRes_, 0), nullptr) << i;
  }
  // Only the version check shows a box; none of the malformed files shows one.
  EXPECT_TRUE(plat::headless::MessageBoxes().empty());
  EXPECT_FALSE(TextRes_Load(&textRes_, "NoSuchFile.bin"));
}

TEST_F(TextResTest, LongStringsAndExpandedPathsAreCutOnCharacterBoundaries) {
  // The 300-byte folder is cut to 255 bytes and its last byte is set to a backslash, so the folder
  // used below is 255 bytes ending in a separator.
  std::string folder = "F:\\" + std::string(296, 'f') + "\\";  // 300 bytes
  std::strcpy(g_Config.dataFolder, folder.substr(0, 255).c_str());
  g_Config.dataFolder[254] = '\\';
  folder = g_Config.dataFolder;
  datakit::StrResFile file;
  file.Set(0, std::string(1500, 'a'));
  file.Set(1, std::string(1022, 'b') + "\xA4\x40");  // the pair would end at byte 1024
  file.Set(2, "VD1:\\" + std::string(1000, 'c'));
  file.Set(3, "VD1:\\" + std::string(1023 - 255 - 1, 'd') + "\xA4\x40");
  Load(file);
  // Results hold at most 1023 bytes before the terminator. Entry 0's 1500 bytes are cut to 1023.
  // Entry 1's pair would occupy bytes 1022 and 1023, so it is dropped whole, leaving 1022. Entry 2
  // expands to 255 folder bytes plus 768 c's. Entry 3 reaches 255 + 767 = 1022 bytes before its
  // pair, which is dropped.
  EXPECT_EQ(std::string(TextRes_GetString(&textRes_, 0)), std::string(1023, 'a'));
  EXPECT_EQ(std::string(TextRes_GetString(&textRes_, 1)), std::string(1022, 'b'));
  EXPECT_EQ(std::string(TextRes_GetString(&textRes_, 2)),
            folder + std::string(1023 - folder.size(), 'c'));
  EXPECT_EQ(std::string(TextRes_GetString(&textRes_, 3)),
            folder + std::string(1023 - 255 - 1, 'd'));
}

// A good load followed by a failed one leaves entry 0 null, so the old strings are not kept.
TEST_F(TextResTest, FailedLoadEmptiesAGoodOne) {
  datakit::StrResFile file;
  file.Set(0, "kept?");
  Load(file);
  EXPECT_FALSE(TextRes_Load(&textRes_, "Missing.bin"));
  EXPECT_EQ(TextRes_GetString(&textRes_, 0), nullptr);
}

// Index 0 names the file without a digit, indexes 1 to 9 add the digit, and indexes outside 0-9
// give null.
TEST(TextResFileNames, TenFilesByIndex) {
  EXPECT_STREQ(TextResFileName(0), "StrRes.bin");
  EXPECT_STREQ(TextResFileName(1), "StrRes1.bin");
  EXPECT_STREQ(TextResFileName(9), "StrRes9.bin");
  EXPECT_EQ(TextResFileName(10), nullptr);
  EXPECT_EQ(TextResFileName(-1), nullptr);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
