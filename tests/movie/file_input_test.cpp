/*
 * Checks FileInput, the component that reads a movie's file. With no file open, its status, size
 * and read calls return 1, while its type and name are still reported. Once a file is open, reads
 * grow short buffers and a short read marks the end. Seek takes origins 0, 1 and 2, ReadLine stops
 * at a newline or the buffer's size, and Open and Close replace or drop the file.
 */
#include "movie/file_input.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "movie_fixture.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using movie_test::WriteMovieFile;

std::vector<std::uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

std::string Text(const ByteBuffer& buffer, std::uint32_t count) {
  return {reinterpret_cast<const char*>(ByteBuffer_Data(&buffer)), count};
}

TEST(FileInput, WithoutAFileRefusesEverything) {
  FileInput input;
  ByteBuffer buffer;
  ByteBuffer_Construct(&buffer);
  EXPECT_EQ(input.GetType(), COMPONENT_INPUT);
  EXPECT_STREQ(input.GetName(), "FILE Input");
  // An input cannot attach to another input, itself included.
  EXPECT_EQ(input.Attach(&input), 1);
  EXPECT_EQ(input.Detach(), 1);
  EXPECT_EQ(input.GetFlags(), 0u);
  EXPECT_EQ(input.Control(0, 0), 1);
  EXPECT_EQ(input.GetTotalSize(), 1u);
  EXPECT_EQ(input.GetAvailableSize(), 1u);
  EXPECT_EQ(input.GetReadPosition(), 1u);
  EXPECT_EQ(input.GetPrebufferSize(), 1u);
  EXPECT_EQ(input.Read(&buffer, 4), 1u);
  EXPECT_EQ(input.Seek(0, 0), 1);
  EXPECT_EQ(input.ReadLine(&buffer), 1);
  EXPECT_EQ(input.IsEof(), 1);
  EXPECT_EQ(input.Close(), 1);
  EXPECT_EQ(input.Open(nullptr, 1), 1);
  // A missing file is refused like a null name, and the buffer is never allocated.
  EXPECT_EQ(input.Open("missing.avi", 1), 1);
  EXPECT_EQ(ByteBuffer_Data(&buffer), nullptr) << "nothing was read";
}

TEST(FileInput, EveryModeReadsTheBytesAsStored) {
  WriteMovieFile("a.bin", Bytes("ab\r\ncd"));
  for (int mode : {0, 1, 2}) {
    FileInput input;
    ASSERT_EQ(input.Open("A.BIN", mode), 0) << "names match without regard to case";
    ByteBuffer buffer;
    ByteBuffer_Construct(&buffer);
    // The empty buffer is grown to 6 bytes; every mode leaves the "\r\n" untranslated.
    EXPECT_EQ(input.Read(&buffer, 6), 6u) << "an empty buffer is grown";
    EXPECT_EQ(Text(buffer, 6), "ab\r\ncd") << "mode " << mode;
    ByteBuffer_Free(&buffer);
  }
}

TEST(FileInput, ReadGrowsAShortBufferAndAShortReadSetsTheEnd) {
  WriteMovieFile("a.bin", Bytes("0123456789"));
  FileInput input;
  ASSERT_EQ(input.Open("a.bin", 1), 0);
  ByteBuffer buffer;
  ByteBuffer_Construct(&buffer);
  ASSERT_EQ(ByteBuffer_Alloc(&buffer, 2), 0);
  // A 2-byte buffer is grown to the 4 bytes asked for.
  EXPECT_EQ(input.Read(&buffer, 4), 4u);
  EXPECT_EQ(ByteBuffer_Size(&buffer), 4u);
  EXPECT_EQ(input.IsEof(), 0);
  // Asking for 20 bytes with 6 left returns 6 and sets the end.
  EXPECT_EQ(input.Read(&buffer, 20), 6u);
  EXPECT_EQ(Text(buffer, 6), "456789");
  EXPECT_NE(input.IsEof(), 0);
  EXPECT_EQ(input.Seek(0, 0), 0);
  EXPECT_EQ(input.IsEof(), 0) << "a seek clears the end";
  // A null buffer is refused with 1.
  EXPECT_EQ(input.Read(nullptr, 4), 1u);
  ByteBuffer_Free(&buffer);
}

TEST(FileInput, SeekOriginsAndTheCurrentPosition) {
  WriteMovieFile("a.bin", Bytes("0123456789"));
  FileInput input;
  ASSERT_EQ(input.Open("a.bin", 1), 0);
  struct Case {
    std::int64_t offset;
    int origin;
    std::int64_t answer;
    std::int64_t positionAfter;
  };
  const Case cases[] = {
      {3, 0, 0, 3}, {2, 1, 0, 5}, {-2, 2, 0, 8}, {0, 1, 8, 8}, {1, 3, 1, 8}, {-20, 0, 1, 8},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(input.Seek(c.offset, c.origin), c.answer) << c.offset << "," << c.origin;
    EXPECT_EQ(input.Seek(0, 1), c.positionAfter);
  }
}

TEST(FileInput, ReadLineStopsAtANewlineOrTheBufferSize) {
  WriteMovieFile("a.txt", Bytes("one\nlonger line\nend"));
  FileInput input;
  ASSERT_EQ(input.Open("a.txt", 0), 0);
  ByteBuffer buffer;
  ByteBuffer_Construct(&buffer);
  ASSERT_EQ(ByteBuffer_Alloc(&buffer, 8), 0);
  const char* line = reinterpret_cast<const char*>(ByteBuffer_Data(&buffer));
  EXPECT_EQ(input.ReadLine(&buffer), 0);
  EXPECT_STREQ(line, "one\n");
  EXPECT_EQ(input.ReadLine(&buffer), 0);
  // An 8-byte buffer holds 7 characters and the zero, so "longer line\n" comes back as "longer "
  // and then "line\n".
  EXPECT_STREQ(line, "longer ") << "at most the buffer's size, with its terminating zero";
  EXPECT_EQ(input.ReadLine(&buffer), 0);
  EXPECT_STREQ(line, "line\n");
  // A line that ends in a newline does not set the end; the last line, which has none, does.
  EXPECT_EQ(input.IsEof(), 0);
  EXPECT_EQ(input.ReadLine(&buffer), 0);
  EXPECT_STREQ(line, "end");
  EXPECT_NE(input.IsEof(), 0);
  ByteBuffer_Free(&buffer);
}

TEST(FileInput, OpenForgetsTheEarlierFileAndCloseEndsIt) {
  WriteMovieFile("a.bin", Bytes("aaaa"));
  WriteMovieFile("b.bin", Bytes("bb"));
  FileInput input;
  ASSERT_EQ(input.Open("a.bin", 1), 0);
  ASSERT_EQ(input.Seek(3, 0), 0);
  ASSERT_EQ(input.Open("b.bin", 1), 0);
  // Opening b.bin while a.bin is at 3 starts the new file at 0.
  EXPECT_EQ(input.Seek(0, 1), 0) << "the new file starts at its beginning";
  EXPECT_EQ(input.Seek(0, 2), 0);
  EXPECT_EQ(input.Seek(0, 1), 2);
  EXPECT_EQ(input.Open("missing.bin", 1), 1);
  EXPECT_EQ(input.Close(), 1) << "a failed open leaves no file";
  ASSERT_EQ(input.Open("a.bin", 1), 0);
  EXPECT_EQ(input.Close(), 0);
  // After Close, IsEof answers 1, the same as with no file open.
  EXPECT_EQ(input.IsEof(), 1);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
