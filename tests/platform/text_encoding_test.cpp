#include "platform/text_encoding.h"

#include <gtest/gtest.h>

namespace {
namespace QUORVEL_UNITY_FILE {

TEST(TextEncoding, ConvertsBig5AndUtf8BothWays) {
  EXPECT_EQ(plat::Big5ToUtf8("\xA4\xA4\xA4\xE5"), "\xE4\xB8\xAD\xE6\x96\x87");  // 中文
  EXPECT_EQ(plat::Utf8ToBig5("\xE4\xB8\xAD\xE6\x96\x87"), "\xA4\xA4\xA4\xE5");
  EXPECT_EQ(plat::Big5ToUtf8("Quorvel"), "Quorvel");
  // 功 has a backslash as its trail byte.
  EXPECT_EQ(plat::Big5ToUtf8("\xA5\x5C"), "\xE5\x8A\x9F");
}

TEST(TextEncoding, MarksBytesThatDoNotConvert) {
  EXPECT_EQ(plat::Big5ToUtf8("a\xA4"), "a?");  // a lead byte without its trail
  EXPECT_EQ(plat::Utf8ToBig5("\xF0\x9F\x98\x80"
                             "b"),
            "?b");  // no Big5 for an emoji
  std::string out = "kept";
  EXPECT_FALSE(plat::TryUtf8ToBig5("\xF0\x9F\x98\x80", out));
  EXPECT_EQ(out, "kept");
  EXPECT_TRUE(plat::TryBig5ToUtf8("\xA4\xA4", out));
  EXPECT_EQ(out, "\xE4\xB8\xAD");
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
