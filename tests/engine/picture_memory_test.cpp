// What pictures cost: a picture the format allows loads whatever its sides
// or frame count, a file that is no picture is refused from its records
// before any frame's data is read, and the frames' memory never passes the
// budget however large the records claim the frames are.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "engine/frame_memory.h"
#include "picture_test_fixture.h"
#include "platform/file.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using picture_test::NumberedFrame;

class PictureMemoryTest : public picture_test::PictureFixture {};

// A frame of one colour (runs when packed).
datakit::PictureFrame PlainFrame(int width, int height, bool packed) {
  datakit::PictureFrame frame;
  frame.width = width;
  frame.height = height;
  frame.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0x1234);
  frame.packed = packed;
  return frame;
}

// `count` copies of one frame, written once and repeated.
std::vector<std::uint8_t> RepeatedFrames(const datakit::PictureFrame& frame, int count) {
  std::vector<std::uint8_t> bytes = datakit::PictureFileBytes(std::vector{frame});
  const std::vector<std::uint8_t> one(bytes.begin() + datakit::PICTURE_HEADER_BYTES, bytes.end());
  for (int i = 1; i < count; ++i) {
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
  std::memcpy(bytes.data() + datakit::PICTURE_FRAME_COUNT_AT, &count, 4);
  return bytes;
}

// The bytes the frames really hold: surfaces, alpha planes, packed streams.
std::uint64_t AllocatedBytes(const Picture& picture) {
  std::uint64_t bytes = 0;
  for (const auto& frame : picture.frames) {
    if (frame->surface) {
      bytes += std::uint64_t{2} * static_cast<std::uint64_t>(frame->surface->width) *
                   static_cast<std::uint64_t>(frame->surface->height) +
               frame->surface->alphaPlane.size();
    }
    bytes += frame->packedPixels.size() + frame->packedAlpha.size();
  }
  return bytes;
}

std::uint64_t BytesReadDuring(const std::function<void()>& run) {
  const std::uint64_t before = plat::File_ReadTally().bytes;
  run();
  return plat::File_ReadTally().bytes - before;
}

// A picture file of raw frames whose pixels are holes on the disk (no disk is
// used), each frame's record written where the one before it ends.
struct HoleFrame {
  std::int32_t width;
  std::int32_t height;
};
void WriteHolePicture(const char* name, const std::vector<HoleFrame>& frames,
                      std::uint64_t fileSize = 0) {
  plat::File file;
  ASSERT_TRUE(file.Open(name, "wb"));
  PictureFileHeader header{};
  header.firstRecordOffset = static_cast<std::int32_t>(sizeof header);
  header.frameCount = static_cast<std::int32_t>(frames.size());
  ASSERT_EQ(file.Write(&header, sizeof header), sizeof header);
  std::uint64_t at = sizeof header;
  for (const HoleFrame& frame : frames) {
    PicFrameRecord record{};
    record.width = frame.width;
    record.height = frame.height;
    ASSERT_TRUE(file.Seek(static_cast<std::int64_t>(at), plat::SeekFrom::Begin));
    ASSERT_EQ(file.Write(&record, sizeof record), sizeof record);
    at += sizeof record + std::uint64_t{2} * static_cast<std::uint32_t>(frame.width) *
                              static_cast<std::uint32_t>(frame.height);
  }
  ASSERT_TRUE(file.Close());
  std::filesystem::resize_file(name, fileSize != 0 ? fileSize : at);
}

TEST_F(PictureMemoryTest, LegitimatePicturesLoadWithTheirSizes) {
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    int frames;
    int width;
    int height;
  } cases[] = {
      {"one raw frame wider than 8192", RepeatedFrames(PlainFrame(8400, 2, false), 1), 1, 8400, 2},
      {"one packed frame wider than 8192", RepeatedFrames(PlainFrame(8193, 1, true), 1), 1, 8193,
       1},
      {"300 packed frames of 800 x 600", RepeatedFrames(PlainFrame(800, 600, true), 300), 300, 800,
       600},
  };
  Surface dest = MakeSurface(4, 4, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(plat::WriteWholeFile("big.pic", c.bytes));
    Picture picture;
    Picture_Construct(picture, device_.get());
    ASSERT_TRUE(Picture_Load(picture, "big.pic"));
    ASSERT_EQ(Picture_FrameCount(picture), c.frames);
    for (int n = 0; n < c.frames; ++n) {
      ASSERT_EQ(Picture_Frame(picture, n)->width, c.width);
      ASSERT_EQ(Picture_Frame(picture, n)->height, c.height);
    }
    // Only frames that are shown cost their pixels: the first and the last.
    for (const int n : {0, c.frames - 1}) {
      ASSERT_TRUE(Picture_BltFrame(picture, n, dest, 0, 0, 0)) << "frame " << n;
    }
    EXPECT_EQ(At(dest, 3, 0), 0x1234);
    Picture_Destruct(picture);
  }
  PicFrame single;
  PicFrame_Construct(single, device_.get());
  ASSERT_TRUE(plat::WriteWholeFile("wide.pic", cases[0].bytes));
  ASSERT_TRUE(PicFrame_LoadFile(single, "wide.pic"));
  ASSERT_TRUE(single.surface);
  EXPECT_EQ(single.surface->width, 8400);
  PicFrame_Destruct(single);
  EXPECT_EQ(BoxCount(), 0u);
  EXPECT_EQ(FrameMemory_Held(), 0u) << "every frame gave its memory back";
}

// A hundred frames that would take 100 GB: a small one, one of 8 MiB, one
// that would fit the budget alone but not beside those, and 97 of 1 GiB,
// their pixels holes on the disk. The picture loads; what fits is read and
// drawn, the rest stays unread and draws nothing, and the frames never hold
// more than the budget.
TEST_F(PictureMemoryTest, AHostilePictureLoadsAndDrawsWithinTheBudget) {
  constexpr std::int32_t kBudgetRows =
      static_cast<std::int32_t>((PICTURE_MEMORY_BUDGET - (4u << 20)) / (2 * 8192));
  std::vector<HoleFrame> frames = {{2, 2}, {2048, 2048}, {8192, kBudgetRows}};
  frames.resize(100, HoleFrame{32768, 16384});
  WriteHolePicture("hostile.pic", frames);
  Picture picture;
  Picture_Construct(picture, device_.get());
  bool loaded = false;
  const std::uint64_t read =
      BytesReadDuring([&] { loaded = Picture_Load(picture, "hostile.pic"); });
  ASSERT_TRUE(loaded);
  EXPECT_EQ(BoxCount(), 0u);
  ASSERT_EQ(Picture_FrameCount(picture), 100);
  const std::uint64_t readable = 64 + 2 * 2 * 2 + 2048 * 2048 * 2;
  EXPECT_LE(read, readable + 2 * 100 * sizeof(PicFrameRecord))
      << "the frames that fit, and records";
  Surface dest = MakeSurface(4, 4, 7);
  for (int n = 0; n < 100; ++n) {
    const bool drawn = Picture_BltFrame(picture, n, dest, 0, 0, 0);
    EXPECT_EQ(drawn, n < 2) << "frame " << n;
    EXPECT_LE(AllocatedBytes(picture), PICTURE_MEMORY_BUDGET);
    EXPECT_LE(AllocatedBytes(picture), FrameMemory_Held());
  }
  EXPECT_EQ(At(dest, 0, 0), 0) << "frame 1, a hole, drew black";
  EXPECT_EQ(AllocatedBytes(picture), 2 * 2 * 2 + 2048 * 2048 * 2u);
  Picture_Destruct(picture);
  EXPECT_EQ(FrameMemory_Held(), 0u);
}

// The header and records name more than the file holds: refused from them
// alone with the box, no frame's data read. And a one-frame file naming a
// frame beyond the budget loads it without pixels, unread.
TEST_F(PictureMemoryTest, WhatTheRecordsNameIsCheckedBeforeAnyDataIsRead) {
  WriteHolePicture("cut.pic", std::vector<HoleFrame>(8, HoleFrame{8192, 8192}), 1u << 30);
  Picture picture;
  Picture_Construct(picture, device_.get());
  bool loaded = true;
  EXPECT_LE(BytesReadDuring([&] { loaded = Picture_Load(picture, "cut.pic"); }),
            64 + 8 * sizeof(PicFrameRecord));
  EXPECT_FALSE(loaded);
  ASSERT_EQ(BoxCount(), 1u);
  EXPECT_EQ(plat::headless::MessageBoxes()[0].caption, "cut.pic");

  // Two thousand million empty frames fit a hole of 2 TiB; their table alone
  // would pass the budget, so not one record is read.
  WriteHolePicture("many.pic", {}, std::uint64_t{2} << 40);
  plat::File header;
  ASSERT_TRUE(header.Open("many.pic", "r+b") && header.Seek(12, plat::SeekFrom::Begin));
  const std::int32_t manyFrames = INT32_MAX;
  ASSERT_EQ(header.Write(&manyFrames, 4), 4u);
  ASSERT_TRUE(header.Close());
  EXPECT_LE(BytesReadDuring([&] { loaded = Picture_Load(picture, "many.pic"); }), 64u);
  EXPECT_FALSE(loaded);
  EXPECT_EQ(BoxCount(), 2u);

  WriteHolePicture("huge.pic", {{32768, 16384}});
  PicFrame single;
  PicFrame_Construct(single, device_.get());
  EXPECT_LE(BytesReadDuring([&] { loaded = PicFrame_LoadFile(single, "huge.pic"); }),
            64 + sizeof(PicFrameRecord));
  EXPECT_TRUE(loaded);
  EXPECT_EQ(single.width, 32768);
  EXPECT_FALSE(single.surface);
  PicFrame_Destruct(single);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
