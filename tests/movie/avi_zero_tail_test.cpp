// A movie followed by zero bytes (a copy made in part, or a file made at its
// full size before it was written) attaches at the cost of the chunks it
// holds, not of its length, and plays what it played without the tail.
#include <gtest/gtest.h>

#include <filesystem>

#include "movie_fixture.h"
#include "platform/file.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using movie_test::MovieSpec;

struct Played {
  int attached = 1;
  plat::FileReadTally attachReads;
  std::vector<std::vector<std::uint8_t>> frames;
  std::vector<std::uint8_t> audio;
};

// Writes the movie, makes it `tail` bytes longer with a hole (sparse: it costs
// no disk), attaches, then pulls every frame and all the sound there is.
Played Play(const std::vector<std::uint8_t>& bytes, std::uintmax_t tail) {
  movie_test::WriteMovieFile("tail.avi", bytes);
  std::filesystem::resize_file("tail.avi", bytes.size() + tail);
  FileInput input;
  AviDemuxer demuxer;
  Played played;
  if (input.Open("tail.avi", 1) != MEDIA_OK) {
    return played;
  }
  const plat::FileReadTally before = plat::File_ReadTally();
  played.attached = demuxer.Attach(&input);
  const plat::FileReadTally after = plat::File_ReadTally();
  played.attachReads = {after.calls - before.calls, after.bytes - before.bytes};
  ByteBuffer frame;
  ByteBuffer_Construct(&frame);
  for (;;) {
    const std::uint32_t size = demuxer.GetCurrentFrameSize(0);
    if (demuxer.ReadVideoFrame(0, &frame) != MEDIA_OK) {
      break;
    }
    played.frames.emplace_back(ByteBuffer_Data(&frame), ByteBuffer_Data(&frame) + size);
  }
  ByteBuffer_Free(&frame);
  std::uint8_t byte = 0;
  while (demuxer.ReadAudio(0, &byte, 1) == 1) {
    played.audio.push_back(byte);
  }
  demuxer.Detach();
  return played;
}

class AviZeroTail : public movie_test::MovieTest {};

TEST_F(AviZeroTail, AttachesInTheReadsOfItsChunksAndPlaysTheSame) {
  const std::uintmax_t kTails[] = {16u << 20, 64u << 20, std::uintmax_t{2} << 40};
  for (const auto index : {datakit::AviIndexOffsets::FromMovi, datakit::AviIndexOffsets::None}) {
    datakit::AviRecipe recipe = MovieSpec();
    recipe.index = index;
    const std::vector<std::uint8_t> bytes = datakit::BuildAvi(recipe).bytes;
    const Played untouched = Play(bytes, 0);
    ASSERT_EQ(untouched.attached, MEDIA_OK);
    ASSERT_EQ(untouched.frames.size(), 5u);
    ASSERT_FALSE(untouched.audio.empty());
    for (const std::uintmax_t tail : kTails) {
      SCOPED_TRACE(testing::Message() << "tail " << tail << ", index " << static_cast<int>(index));
      const Played tailed = Play(bytes, tail);
      ASSERT_EQ(tailed.attached, MEDIA_OK);
      // The zeros cost one header read, where the file's end costs none.
      EXPECT_LE(tailed.attachReads.calls, untouched.attachReads.calls + 2);
      EXPECT_LE(tailed.attachReads.bytes, untouched.attachReads.bytes + 16);
      EXPECT_EQ(tailed.frames, untouched.frames);
      EXPECT_EQ(tailed.audio, untouched.audio);
    }
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
