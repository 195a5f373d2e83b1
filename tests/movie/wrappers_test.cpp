/*
 * Exercises two wrapper components that stand in for an input and a demuxer until a concrete one
 * is selected. With nothing selected, each call gives a fixed answer: mostly 1, zero for the
 * counts, "NULL" for the FourCC and null for the formats. Opening a file makes the input wrapper
 * select a file input. Attaching an opened input makes the AVI wrapper select the demuxer that
 * accepts it. Close and Detach drop the selection, and the fixed answers come back, as the name
 * from GetName shows at each stage.
 */
#include <gtest/gtest.h>

#include "movie/avi_wrapper.h"
#include "movie/input_wrapper.h"
#include "movie_fixture.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using movie_test::MovieSpec;
using movie_test::MovieTest;
using movie_test::WriteMovieFile;

// These are the answers any caller gets before an Open succeeds; a successful Open answers 0, so
// most of these differ from it.
TEST(InputWrapper, AnswersItsFixedValuesWhileNothingIsSelected) {
  InputWrapper input;
  ByteBuffer buffer;
  ByteBuffer_Construct(&buffer);
  EXPECT_EQ(input.GetType(), COMPONENT_INPUT);
  EXPECT_STREQ(input.GetName(), "Input Wrapper");
  EXPECT_EQ(input.Attach(&input), 1);
  EXPECT_EQ(input.Detach(), 1);
  EXPECT_EQ(input.Control(0, 0), 1);
  EXPECT_EQ(input.GetFlags(), 0u);
  EXPECT_EQ(input.GetTotalSize(), 1u);
  EXPECT_EQ(input.GetAvailableSize(), 1u);
  EXPECT_EQ(input.GetReadPosition(), 1u);
  EXPECT_EQ(input.GetPrebufferSize(), 1u);
  EXPECT_EQ(input.Read(&buffer, 4), 1u);
  EXPECT_EQ(input.Seek(0, 1), 1);
  // ReadLine and IsEof answer 0 here, unlike the other calls, which answer 1.
  EXPECT_EQ(input.ReadLine(&buffer), 0);
  EXPECT_EQ(input.IsEof(), 0);
  EXPECT_EQ(input.Close(), 1);
}

TEST(InputWrapper, SelectsTheFileInputWhenAFileOpens) {
  WriteMovieFile("a.bin", {1, 2, 3});
  InputWrapper input;
  // A null path and a missing file both answer 1 and leave the wrapper unselected, as the
  // unchanged name shows.
  EXPECT_EQ(input.Open(nullptr, 1), 1);
  EXPECT_EQ(input.Open("missing.bin", 1), 1);
  EXPECT_STREQ(input.GetName(), "Input Wrapper");
  ASSERT_EQ(input.Open("a.bin", 1), 0);
  EXPECT_STREQ(input.GetName(), "FILE Input");
  ByteBuffer buffer;
  ByteBuffer_Construct(&buffer);
  // Asking for 8 bytes from a 3-byte file gives back the 3 it got, and then IsEof turns nonzero.
  EXPECT_EQ(input.Read(&buffer, 8), 3u);
  EXPECT_NE(input.IsEof(), 0);
  // After all three bytes are read, Seek(0, 1) answers 3.
  EXPECT_EQ(input.Seek(0, 1), 3);
  EXPECT_EQ(input.Close(), 1);
  EXPECT_STREQ(input.GetName(), "Input Wrapper") << "closing clears the selection";
  // With the selection cleared, Read falls back to its fixed answer of 1.
  EXPECT_EQ(input.Read(&buffer, 8), 1u);
  ByteBuffer_Free(&buffer);
}

TEST(AviWrapper, AnswersItsFixedValuesWhileNothingIsSelected) {
  AviWrapper demuxer;
  ByteBuffer buffer;
  ByteBuffer_Construct(&buffer);
  std::uint8_t audio[4];
  EXPECT_EQ(demuxer.GetType(), COMPONENT_DEMUXER);
  EXPECT_STREQ(demuxer.GetName(), "AVI Wrapper");
  EXPECT_EQ(demuxer.GetFlags(), 0u);
  EXPECT_EQ(demuxer.Control(0, 0), 1);
  // Detach answers 0 here, where the input wrapper's Detach answers 1.
  EXPECT_EQ(demuxer.Detach(), 0);
  for (int answer :
       {demuxer.HasVideo(0), demuxer.HasAudio(0), demuxer.GetWidth(0), demuxer.GetHeight(0),
        demuxer.Rescan(), demuxer.SeekAudioBytes(0, 0), demuxer.SeekVideoFrame(0, 0),
        demuxer.SyncAudioToVideo(0), demuxer.SeekPercent(0, 0), demuxer.Rewind(),
        demuxer.NextKeyFrame(0), demuxer.PrevKeyFrame(0)}) {
    EXPECT_EQ(answer, 1);
  }
  EXPECT_EQ(demuxer.ReadVideoFrame(0, &buffer), 1u);
  EXPECT_EQ(demuxer.ReadAudio(0, audio, 4), 1u);
  EXPECT_EQ(demuxer.GetFrameRate(0), 1.0);
  EXPECT_STREQ(demuxer.GetFourCC(0), "NULL");
  EXPECT_EQ(demuxer.GetVideoFormat(0), nullptr);
  EXPECT_EQ(demuxer.GetAudioFormat(0), nullptr);
  // The getters are widened to int64 so one loop can compare all of them with 0 whatever their own
  // return types.
  for (std::int64_t answer :
       {std::int64_t{demuxer.GetCurrentFrame(0)}, std::int64_t{demuxer.GetFrameCount(0)},
        std::int64_t{demuxer.GetDurationMs(0)}, std::int64_t{demuxer.GetBitsPerSample(0)},
        std::int64_t{demuxer.GetChannels(0)}, std::int64_t{demuxer.GetSampleRate(0)},
        std::int64_t{demuxer.GetCurrentFrameSize(0)}}) {
    EXPECT_EQ(answer, 0);
  }
}

using AviWrapperTest = MovieTest;

TEST_F(AviWrapperTest, SelectsTheDemuxerThatAcceptsTheInput) {
  AviWrapper demuxer;
  AviWrapper notAnInput;
  // Another AviWrapper is not an input, so Attach refuses it with 1 and nothing is selected.
  EXPECT_EQ(demuxer.Attach(&notAnInput), 1) << "only an input is taken";
  EXPECT_STREQ(demuxer.GetName(), "AVI Wrapper");

  WriteMovieFile("movie.avi", datakit::BuildAvi(MovieSpec()).bytes);
  InputWrapper input;
  EXPECT_EQ(demuxer.Attach(&input), 1) << "an input without a file has nothing to read";
  ASSERT_EQ(input.Open("movie.avi", 1), 0);
  // Once the input has its file open, Attach answers 0 and the queries below come from the movie
  // built for the default MovieSpec: six frames, 32 wide, FourCC DX50.
  ASSERT_EQ(demuxer.Attach(&input), 0);
  EXPECT_STREQ(demuxer.GetName(), "AVI Demuxer");
  EXPECT_EQ(demuxer.GetFrameCount(0), 6);
  EXPECT_EQ(demuxer.GetWidth(0), 32);
  EXPECT_STREQ(demuxer.GetFourCC(0), "DX50");
  ByteBuffer frame;
  ByteBuffer_Construct(&frame);
  EXPECT_EQ(demuxer.ReadVideoFrame(0, &frame), 0u);
  // Reading one frame moves the current frame from 0 to 1, and Rewind brings it back to 0.
  EXPECT_EQ(demuxer.GetCurrentFrame(0), 1);
  EXPECT_EQ(demuxer.Rewind(), 0);
  EXPECT_EQ(demuxer.GetCurrentFrame(0), 0);
  // Detach drops the demuxer, so the name reverts and ReadVideoFrame gives its fixed answer of 1
  // again.
  EXPECT_EQ(demuxer.Detach(), 0);
  EXPECT_STREQ(demuxer.GetName(), "AVI Wrapper");
  EXPECT_EQ(demuxer.ReadVideoFrame(0, &frame), 1u);
  ByteBuffer_Free(&frame);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
