// Formatted text: "-x" insertion into the bounded g_TextBuffer, and the
// formatted draws and measures.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/formatted_text.h"
#include "font_test_fixture.h"
#include "support/text_recorder.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using namespace font_test;

// The map is a function-local static so that tests can add ids; SetUp replaces its whole contents
// before each test.
std::map<int, std::string>& Strings() {
  static std::map<int, std::string> strings;
  return strings;
}

// Hands strings out through a ring of eight buffers, as the text resources do,
// so a string stays valid only until eight more have been fetched.
const char* RingLookup(int id) {
  // Each of the eight 1024-byte slots is reused in turn because next is taken modulo the ring
  // size, and snprintf cuts any longer string to 1023 bytes.
  static std::array<std::array<char, 1024>, 8> ring;
  static std::size_t next = 0;
  const auto found = Strings().find(id);
  if (found == Strings().end()) {
    // An unknown id returns null, the same as a missing resource.
    return nullptr;
  }
  char* slot = ring[next++ % ring.size()].data();
  std::snprintf(slot, 1024, "%s", found->second.c_str());
  return slot;
}

class FormatTest : public FontTest {
 protected:
  void SetUp() override {
    FontTest::SetUp();
    Strings() = {{10, "AB"}, {11, "\xA4\xA4" /* 中 */}, {12, "-c255000000"}};
    LoadTestFonts(RingLookup);
  }
  // Returns a copy of g_TextBuffer, so later expansions cannot change what a test already
  // compared.
  std::string Expand(const char* text, std::vector<int> ids) {
    EXPECT_TRUE(ExpandFormattedText(text, ids));
    return g_TextBuffer;
  }
};

TEST_F(FormatTest, EachXTakesTheNextNumber) {
  // Each "-x" consumes ids in order; id 10 gives "AB" and id 11 gives 中.
  EXPECT_EQ(Expand("-x\xA4\x40-x", {10, 11}), "AB\xA4\x40\xA4\xA4");
  EXPECT_EQ(Expand("-x\xA4\x40-x", {99, 11}), "\xA4\x40\xA4\xA4")
      << "a missing 99 still takes its number";
  EXPECT_EQ(Expand("[-x][-x][-x]", {10}), "[AB][][]") << "past the last number nothing is inserted";
  // Inserted text is not scanned again, so the colour code stays literal text in the expansion.
  EXPECT_EQ(Expand("-x", {12}), "-c255000000") << "inserted text is copied whole";
  // The first dash is not followed by x and stays literal; "-x" then takes id 10, and the last x
  // is plain text.
  EXPECT_EQ(Expand("--xx", {10}), "-ABx");
}

TEST_F(FormatTest, TrailBytesAreNeverMarkup) {
  EXPECT_EQ(Expand("\xA4-x-x", {10, 11}), "\xA4-xAB")
      << "the pair takes the dash; the second -x the first number";
}

TEST_F(FormatTest, ALeadByteWithoutTrailEndsTheText) {
  // A lead byte at the very end of the text has no trail byte, so it is dropped.
  EXPECT_EQ(Expand("AB\xA4", {}), "AB");
  Strings()[13] = "C\xA4";
  EXPECT_EQ(Expand("-x-x", {13, 10}), "CAB") << "a lone lead byte of an inserted text is dropped";
}

TEST_F(FormatTest, ExpansionStopsAt1023BytesWithoutSplittingAPair) {
  // 1100 bytes are cut to 1023, leaving room for the terminator in a 1024-byte buffer.
  EXPECT_EQ(Expand(std::string(1100, 'a').c_str(), {}).size(), 1023u);

  std::string pairs = "a";
  for (int i = 0; i < 600; ++i) {
    pairs += "\xA4\x40";
  }
  // "a" plus 511 pairs is exactly 1023 bytes; adding one more "a" pushes the next pair to end at
  // 1024, so only 510 pairs fit (1022 bytes).
  EXPECT_EQ(Expand(pairs.c_str(), {}).size(), 1023u);
  EXPECT_EQ(Expand(("a" + pairs).c_str(), {}).size(), 1022u)
      << "the pair that would end at 1024 is left out";

  Strings()[14] = pairs.substr(1);
  // "ab" plus 510 inserted pairs is 1022 bytes. Expansion stops at the pair that does not fit, so
  // the trailing Z is not added even though one byte is free.
  const std::string inserted = Expand("ab-xZ", {14});
  EXPECT_EQ(inserted.size(), 1022u);
  EXPECT_EQ(inserted.back(), '\x40');
  EXPECT_EQ(g_TextBuffer[1022], 0);
}

TEST_F(FormatTest, NullTextExpandsToNothing) {
  // The buffer is emptied even when the call returns false.
  std::strcpy(g_TextBuffer, "old");
  EXPECT_FALSE(ExpandFormattedText(nullptr, {}));
  EXPECT_STREQ(g_TextBuffer, "");
}

TEST_F(FormatTest, DrawsInTheDefaultColourUnlessAColourCodeSaysOtherwise) {
  Canvas canvas;
  // These draws take no colour argument. The "-c" code from id 12 comes after A, so A keeps the
  // default grey.
  DrawFormattedTextToPixels("A-x", 0, 0, canvas.target, 0, 0, {12});
  EXPECT_EQ(canvas.At(0, 0), 0xC658) << "light grey 205, 205, 205";
  // When the inserted colour code comes before A, it recolours A; inserted text is markup at draw
  // time even though expansion copies it whole.
  DrawFormattedTextToPixels("-xA", 100, 0, canvas.target, 0, 0, {12});
  EXPECT_EQ(canvas.At(100, 0), RED_ON_BLACK);
}

TEST_F(FormatTest, RowFormsReachColumn799) {
  Canvas canvas;
  DrawFormattedTextRowsToPixels("-x", 795, 0, canvas.target, 0, 0, {11});
  // The resource row form takes no ids, so id 11's 中 is drawn as stored.
  DrawFormattedResTextRowsToPixels(11, 795, 20, canvas.target, 0, 0);
  EXPECT_EQ(canvas.At(799, 0), 0xC658);
  EXPECT_EQ(canvas.At(799, 20), 0xC658);
}

TEST_F(FormatTest, ResourceTextSurvivesManyInsertions) {
  // The eighth insertion reuses the ring buffer that held the text itself.
  const std::string letters = "abcdefghijklmnopqrst";
  Strings()[15] = letters;
  Strings()[20] = "-x-x-x-x-x-x-x-x-x!";
  std::string expected;
  // Nine copies of the 20 letters plus "!" make 181 bytes, each of them one single-byte advance
  // wide.
  for (int i = 0; i < 9; ++i) {
    expected += letters;
  }
  expected += "!";
  EXPECT_EQ(MeasureFormattedResText(20, 0, {15, 15, 15, 15, 15, 15, 15, 15, 15}),
            static_cast<int>(expected.size()) * SINGLE_BYTE_ADVANCE);
  // Measuring leaves its expansion in g_TextBuffer, which lets the test check the whole text.
  EXPECT_EQ(std::string(g_TextBuffer), expected);
}

TEST_F(FormatTest, MissingTextsDrawNothingAndMeasureZero) {
  Canvas canvas;
  DrawFormattedTextToPixels(nullptr, 0, 0, canvas.target, 0, 0, {10});
  DrawFormattedResTextToPixels(99, 0, 0, canvas.target, 0, 0, {10});
  DrawFormattedTextRowsToPixels(nullptr, 0, 0, canvas.target, 0, 0);
  DrawFormattedResTextRowsToPixels(99, 0, 0, canvas.target, 0, 0);
  EXPECT_EQ(canvas.Drawn(), Canvas::Box{});
  EXPECT_EQ(MeasureFormattedText(nullptr, 0), 0);
  EXPECT_EQ(MeasureFormattedResText(99, 0, {10}), 0);
}

TEST_F(FormatTest, MeasuresTheExpansion) {
  // With spacing 1, "AB" measures 5+1+5+1 = 12 and 中 measures 12+1 = 13, so the wider second line
  // gives 13.
  EXPECT_EQ(MeasureFormattedText("-x\n-x", 1, {10, 11}), 13);
  Strings()[21] = "-x-c000000255";
  // The colour code takes no width, leaving only "AB" = 10.
  EXPECT_EQ(MeasureFormattedResText(21, 0, {10}), 10);
  Canvas canvas;
  DrawFormattedResTextToPixels(21, 0, 0, canvas.target, 0, 0, {11});
  // With id 11, 中 is drawn before the blue code applies, so its first pixel is still the default
  // grey.
  EXPECT_EQ(canvas.At(0, 0), 0xC658);
}

TEST_F(FormatTest, TheObserverSeesEveryCallWithWhatItDrew) {
  Strings()[21] = "-x-c000000255";
  Canvas canvas;
  TextRecorder recorder;
  DrawFormattedTextToPixels("A-x", 1, 2, canvas.target, 3, 4, {10});
  DrawFormattedResTextToPixels(21, 5, 6, canvas.target, 0, 1, {10});
  DrawFormattedTextRowsToPixels("B\nC", 7, 8, canvas.target, 2, 6);
  DrawFormattedResTextRowsToPixels(99, 9, 10, canvas.target, 1, 0);
  DrawFormattedTextToPixels(nullptr, 11, 12, canvas.target, 0, 0);
  struct Seen {
    const char* text;
    std::int32_t textId;
    const char* drawn;
    std::int32_t x, y, charGap, lineGap;
    bool rows;
  };
  // Direct texts record textId -1 and resource texts record their id with an empty text. Null
  // texts are recorded as "". The row forms take no ids, so "B\nC" is seen unexpanded.
  const Seen expected[] = {{"A-x", -1, "AAB", 1, 2, 3, 4, false},
                           {"", 21, "AB-c000000255", 5, 6, 0, 1, false},
                           {"B\nC", -1, "B\nC", 7, 8, 2, 6, true},
                           {"", 99, "", 9, 10, 1, 0, true},
                           {"", -1, "", 11, 12, 0, 0, false}};
  ASSERT_EQ(recorder.calls().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const TextCall& call = recorder.calls()[i];
    const Seen& e = expected[i];
    EXPECT_EQ(call.text, e.text);
    EXPECT_EQ(call.textId, e.textId);
    EXPECT_EQ(call.drawn, e.drawn);
    EXPECT_EQ(std::vector({call.x, call.y, call.charGap, call.lineGap}),
              std::vector({e.x, e.y, e.charGap, e.lineGap}));
    EXPECT_EQ(call.rows, e.rows);
  }
  // Once the observer is set to null, later calls are no longer recorded.
  SetFormattedTextObserver(nullptr);
  DrawFormattedTextToPixels("A", 0, 0, canvas.target, 0, 0);
  EXPECT_EQ(recorder.calls().size(), std::size(expected)) << "no observer, nothing seen";
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
