// Reading: video frames one at a time, audio bytes in any amount, the seeks,
// and both kinds of read on two threads.
#include <gtest/gtest.h>

#include <thread>

#include "movie/little_endian.h"
#include "movie_fixture.h"
#include "platform/headless/headless_control.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using movie_test::AudioBytes;
using movie_test::CountingBytes;
using movie_test::FrameBytes;
using movie_test::MovieShape;
using movie_test::MovieSpec;
using movie_test::MovieTest;

using AviDemuxerRead = MovieTest;

// Takes the length from the caller rather than from the buffer, because one buffer is reused for
// every read in a test and only the frame's own bytes are compared.
std::vector<std::uint8_t> Contents(const ByteBuffer& buffer, std::uint32_t size) {
  return {ByteBuffer_Data(&buffer), ByteBuffer_Data(&buffer) + size};
}

TEST_F(AviDemuxerRead, AHundredFramesGiveNinetyNineReads) {
  MovieShape shape;
  shape.frames = 100;
  ASSERT_EQ(Attach(datakit::BuildAvi(MovieSpec(shape)).bytes), 0);
  ByteBuffer frame;
  ByteBuffer_Construct(&frame);
  // Checks the size before each read: GetCurrentFrameSize reports the frame that the next
  // ReadVideoFrame returns, so frame i's size is checked and then frame i is read.
  for (int i = 0; i < 99; ++i) {
    EXPECT_EQ(demuxer_.GetCurrentFrameSize(0), FrameBytes(i).size());
    ASSERT_EQ(demuxer_.ReadVideoFrame(0, &frame), 0u) << i;
    EXPECT_EQ(Contents(frame, static_cast<std::uint32_t>(FrameBytes(i).size())), FrameBytes(i));
  }
  EXPECT_EQ(demuxer_.ReadVideoFrame(0, &frame), 1u) << "the last indexed frame is never read";
  EXPECT_EQ(demuxer_.GetCurrentFrame(0), 99) << "a refusal does not advance";
  // Running off the end of the index is silent, unlike the cut-off frame below, which raises two
  // message boxes.
  EXPECT_TRUE(plat::headless::MessageBoxes().empty());
  // A null buffer also yields 1, but the position already sits on the refused last frame, so this
  // line does not tell the two causes apart.
  EXPECT_EQ(demuxer_.ReadVideoFrame(0, nullptr), 1u);
  ByteBuffer_Free(&frame);
}

// An emptied first chunk still counts as a frame: reading it succeeds and moves to frame 1, and
// the next read returns frame 1's four bytes.
TEST_F(AviDemuxerRead, AFrameOfSizeZeroReadsFine) {
  datakit::AviRecipe recipe = MovieSpec();
  recipe.chunks[0].bytes.clear();
  ASSERT_EQ(Attach(datakit::BuildAvi(recipe).bytes), 0);
  ByteBuffer frame;
  ByteBuffer_Construct(&frame);
  EXPECT_EQ(demuxer_.ReadVideoFrame(0, &frame), 0u);
  EXPECT_EQ(demuxer_.GetCurrentFrame(0), 1);
  EXPECT_EQ(demuxer_.ReadVideoFrame(0, &frame), 0u);
  EXPECT_EQ(Contents(frame, 4), FrameBytes(1));
  ByteBuffer_Free(&frame);
}

TEST_F(AviDemuxerRead, AFrameCutOffByTheFilesEndShowsBothTexts) {
  datakit::AviRecipe recipe = MovieSpec();
  datakit::AviFile file = datakit::BuildAvi(recipe);
  // Frame 1 (chunk 2) claims more bytes than the file holds: a truncated file.
  WriteLE32(file.bytes.data() + file.layout.idx1Entry[2] + 12, 0x7FFFFFF0);
  ASSERT_EQ(Attach(file.bytes), 0);
  ByteBuffer frame;
  ByteBuffer_Construct(&frame);
  ASSERT_EQ(demuxer_.ReadVideoFrame(0, &frame), 0u);
  // The failing read returns the claimed size, 0x7FFFFFF0 or 2147483632, in place of 1, and the
  // same number appears in the second message text.
  EXPECT_EQ(demuxer_.ReadVideoFrame(0, &frame), 0x7FFFFFF0u) << "the size wanted";
  EXPECT_LT(ByteBuffer_Size(&frame), 1000u) << "the claimed size is never allocated";
  const auto& boxes = plat::headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  const std::size_t nextPosition = file.layout.chunkHeader[4] + 8;
  // The first text uses chunk 4's data position: its header offset plus 8 for the id and size
  // fields, so the expected string follows the layout.
  EXPECT_EQ(boxes[0].text, "index 5 and " + std::to_string(nextPosition) + " at 2");
  EXPECT_EQ(boxes[1].text, "read 0 on 2147483632 at 2 on 6");
  EXPECT_EQ(boxes[0].caption, "");
  EXPECT_FALSE(boxes[0].hadOwner);
  // Unlike the refusal at the end of the index, this failure still moves the position past frame
  // 1, because the next read yields frame 2 and its 5 bytes.
  EXPECT_EQ(demuxer_.ReadVideoFrame(0, &frame), 0u) << "the next frame reads again";
  EXPECT_EQ(Contents(frame, 5), FrameBytes(2));
  ByteBuffer_Free(&frame);
}

TEST_F(AviDemuxerRead, AudioReadsCrossChunksAllOrNothing) {
  const datakit::AviRecipe recipe = MovieSpec();  // audio chunks of 5, 0 and 7 bytes
  const std::vector<std::uint8_t> all = AudioBytes(recipe);
  ASSERT_EQ(Attach(datakit::BuildAvi(recipe).bytes), 0);
  std::uint8_t bytes[16] = {};
  ASSERT_EQ(demuxer_.ReadAudio(0, bytes, 3), 3u);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + 3), CountingBytes(3, 0x40));
  // Twelve bytes in all, 3 already taken: asking for 10 of the 9 left returns 0 and consumes
  // nothing.
  EXPECT_EQ(demuxer_.ReadAudio(0, bytes, 10), 0u) << "only 9 bytes remain";
  // The 9 bytes run across the empty middle chunk without a stop.
  ASSERT_EQ(demuxer_.ReadAudio(0, bytes, 9), 9u) << "the failed read kept the position";
  EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + 9),
            std::vector<std::uint8_t>(all.begin() + 3, all.end()));
  // With the audio used up, a 1-byte read returns 0, while a null destination returns 1, so the
  // two refusals have different codes.
  EXPECT_EQ(demuxer_.ReadAudio(0, bytes, 1), 0u);
  EXPECT_EQ(demuxer_.ReadAudio(0, nullptr, 1), 1u);
}

TEST_F(AviDemuxerRead, SeekAudioBytesLandsOnTheChunkThatHoldsThePosition) {
  MovieShape shape;
  shape.audioChunkSizes = {1200, 500, 1500};
  const datakit::AviRecipe recipe = MovieSpec(shape);
  const std::vector<std::uint8_t> all = AudioBytes(recipe);
  ASSERT_EQ(Attach(datakit::BuildAvi(recipe).bytes), 0);
  struct Case {
    std::int64_t position;
    std::size_t readsFrom;  // small chunks restart from their beginning
  };
  // Chunks of 1200, 500 and 1500 bytes start at 0, 1200 and 1700. Position 1300 falls in the
  // 500-byte chunk and reads from its start, 1200. Positions 100 and 1800 fall in the larger
  // chunks and read from that exact byte. Position -5 reads from 0, and 1199 reads one byte and
  // then crosses into the next chunk.
  const Case cases[] = {{100, 100}, {1200, 1200}, {1300, 1200}, {1800, 1800},
                        {-5, 0},    {1199, 1199}, {1700, 1700}};
  for (const Case& c : cases) {
    ASSERT_EQ(demuxer_.SeekAudioBytes(0, c.position), 0);
    std::uint8_t bytes[4];
    ASSERT_EQ(demuxer_.ReadAudio(0, bytes, 4), 4u) << c.position;
    EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + 4),
              std::vector<std::uint8_t>(all.begin() + static_cast<std::ptrdiff_t>(c.readsFrom),
                                        all.begin() + static_cast<std::ptrdiff_t>(c.readsFrom) + 4))
        << c.position;
  }
}

TEST_F(AviDemuxerRead, VideoSeeksFollowTheKeyFrames) {
  MovieShape shape;
  shape.frames = 10;  // key frames 0, 3, 6, 9
  ASSERT_EQ(Attach(datakit::BuildAvi(MovieSpec(shape)).bytes), 0);
  // NextKeyFrame returns 0 and moves to the first key frame after the current one: from 0 it goes
  // to 3, then to 6.
  EXPECT_EQ(demuxer_.NextKeyFrame(0), 0);
  EXPECT_EQ(demuxer_.GetCurrentFrame(0), 3);
  EXPECT_EQ(demuxer_.NextKeyFrame(0), 0);
  EXPECT_EQ(demuxer_.GetCurrentFrame(0), 6);
  demuxer_.SeekVideoFrame(0, 8);
  EXPECT_EQ(demuxer_.PrevKeyFrame(0), 0);
  EXPECT_EQ(demuxer_.GetCurrentFrame(0), 6);
  demuxer_.SeekVideoFrame(0, 1);
  demuxer_.PrevKeyFrame(0);
  EXPECT_EQ(demuxer_.GetCurrentFrame(0), 0);
  // Forty percent of 10 frames is frame 4, and the position lands on 6, the first key frame after
  // it. Ninety-five percent lands on 9.
  demuxer_.SeekPercent(0, 40);
  EXPECT_EQ(demuxer_.GetCurrentFrame(0), 6);
  demuxer_.SeekPercent(0, 95);
  EXPECT_EQ(demuxer_.GetCurrentFrame(0), 9);
  demuxer_.SeekPercent(0, 100);
  EXPECT_EQ(demuxer_.GetCurrentFrame(0), 0) << "past the last key frame starts over";
  // Negative percents and negative frame numbers both land on frame 0.
  demuxer_.SeekPercent(0, -50);
  EXPECT_EQ(demuxer_.GetCurrentFrame(0), 0);
  demuxer_.SeekVideoFrame(0, -4);
  EXPECT_EQ(demuxer_.GetCurrentFrame(0), 0);

  // Frames outside the index count as frame 0.
  EXPECT_TRUE(demuxer_.IsKeyFrame(-1));
  EXPECT_TRUE(demuxer_.IsKeyFrame(10));
  EXPECT_FALSE(demuxer_.IsKeyFrame(1));
  // Past the index the reported size is 0 and both key-frame calls still return 0; after them the
  // position reads 9, the last key frame.
  demuxer_.SeekVideoFrame(0, 0x7FFFFFFF);
  EXPECT_EQ(demuxer_.GetCurrentFrameSize(0), 0u);
  EXPECT_EQ(demuxer_.NextKeyFrame(0), 0);
  EXPECT_EQ(demuxer_.PrevKeyFrame(0), 0);
  EXPECT_EQ(demuxer_.GetCurrentFrame(0), 9);
  // Rewind returns 0 and sends video back to frame 0.
  EXPECT_EQ(demuxer_.Rewind(), 0);
  EXPECT_EQ(demuxer_.GetCurrentFrame(0), 0);
}

TEST_F(AviDemuxerRead, SyncAudioToVideoMovesTheSoundToThePicture) {
  MovieShape shape;
  shape.frames = 4;
  shape.audioChunkSizes = {1100, 1100};
  for (std::uint16_t blockAlign : {4, 0}) {
    datakit::AviRecipe recipe = MovieSpec(shape);
    recipe.streams[1].format = datakit::AviAudioFormat(0x55, 2, 22050, 16, blockAlign);
    const std::vector<std::uint8_t> all = AudioBytes(recipe);
    // Each pass builds its own file and demuxer, because the two block aligns need two different
    // movies attached.
    AviDemuxer demuxer;
    FileInput input;
    movie_test::WriteMovieFile("sync.avi", datakit::BuildAvi(recipe).bytes);
    ASSERT_EQ(input.Open("sync.avi", 1), 0);
    ASSERT_EQ(demuxer.Attach(&input), 0);
    // Frame 1 of 4 is a quarter of 2200 bytes: 550, held to whole blocks.
    demuxer.SeekVideoFrame(0, 1);
    EXPECT_EQ(demuxer.SyncAudioToVideo(0), 0);
    // With block align 4, the 550 bytes are cut down to 548 (137 whole blocks); with 0, no
    // rounding is applied and the read starts at 550.
    const std::size_t expected = blockAlign == 4 ? 548 : 550;
    std::uint8_t bytes[2];
    ASSERT_EQ(demuxer.ReadAudio(0, bytes, 2), 2u);
    EXPECT_EQ(bytes[0], all[expected]) << "block align " << blockAlign;
  }
}

// One demuxer is read from two threads at once for five rounds, each round starting after a
// Rewind. The video thread is the only one that writes framesMatch, and the audio thread is the
// only one that writes heard; both are read only after the joins.
TEST_F(AviDemuxerRead, TwoThreadsReadTheirOwnStreamsWhole) {
  MovieShape shape;
  shape.frames = 60;
  shape.audioChunkSizes.assign(60, 0);
  for (std::size_t i = 0; i < shape.audioChunkSizes.size(); ++i) {
    // This parses as 50 + (i * 13 % 70), so sizes run from 50 to 119; for example, i = 6 gives 78
    // % 70 = 8, so the chunk is 58 bytes.
    shape.audioChunkSizes[i] = 50 + i * 13 % 70;
  }
  const datakit::AviRecipe recipe = MovieSpec(shape);
  const std::vector<std::uint8_t> all = AudioBytes(recipe);
  ASSERT_EQ(Attach(datakit::BuildAvi(recipe).bytes), 0);
  for (int round = 0; round < 5; ++round) {
    demuxer_.Rewind();
    bool framesMatch = true;
    std::vector<std::uint8_t> heard;
    std::thread video([&] {
      ByteBuffer frame;
      ByteBuffer_Construct(&frame);
      // Only 59 of the 60 frames are read, because the last indexed frame is refused.
      for (int i = 0; i < 59; ++i) {
        framesMatch =
            framesMatch && demuxer_.ReadVideoFrame(0, &frame) == 0 &&
            Contents(frame, static_cast<std::uint32_t>(FrameBytes(i).size())) == FrameBytes(i);
      }
      ByteBuffer_Free(&frame);
    });
    std::thread audio([&] {
      std::uint8_t piece[7];
      // Audio reads are all or nothing, so the loop stops at a remainder below 7; this is why
      // heard holds all.size() / 7 * 7 bytes.
      while (demuxer_.ReadAudio(0, piece, 7) == 7) {
        heard.insert(heard.end(), piece, piece + 7);
      }
    });
    video.join();
    audio.join();
    EXPECT_TRUE(framesMatch) << round;
    ASSERT_EQ(heard.size(), all.size() / 7 * 7);
    EXPECT_TRUE(std::equal(heard.begin(), heard.end(), all.begin())) << round;
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
