// Attaching: the RIFF check, the offset bases of "idx1", scanning, and what
// the stream headers and formats give.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "movie/little_endian.h"
#include "movie_fixture.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using datakit::AviIndexOffsets;
using movie_test::MovieShape;
using movie_test::MovieSpec;
using movie_test::MovieTest;

using AviDemuxerIndex = MovieTest;

// Where a chunk's data begins in the built file and how many bytes it holds, compared against the
// demuxer's index entries.
struct ExpectedEntry {
  std::uint64_t position;
  std::uint32_t size;
};

// The data position and size of every chunk of the recipe with the given suffix.
std::vector<ExpectedEntry> ChunksOf(const datakit::AviRecipe& recipe, const datakit::AviFile& file,
                                    const char* suffix) {
  std::vector<ExpectedEntry> entries;
  for (std::size_t i = 0; i < recipe.chunks.size(); ++i) {
    // The offset of 2 skips the two-digit stream number, so the suffix "dc" matches the video
    // chunks of any stream.
    if (AviChunkId_Matches(recipe.chunks[i].id.c_str() + 2, suffix, 2)) {
      // The data begins 8 bytes after the chunk header: the 4-byte id, then the 4-byte size.
      entries.push_back({file.layout.chunkHeader[i] + 8,
                         static_cast<std::uint32_t>(recipe.chunks[i].bytes.size())});
    }
  }
  return entries;
}

// An answer of 0 means Attach accepted the file and 1 means it refused it. A head of twelve dots
// is accepted like a real RIFF AVI head. An AVIX form, a RIFX tag or a file too short for the
// 12-byte head is refused.
TEST_F(AviDemuxerIndex, ChecksTheRiffHeader) {
  const std::vector<std::uint8_t> movie = datakit::BuildAvi(MovieSpec()).bytes;
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    int answer;
  };
  // Overwrites bytes 0-3 (the RIFF tag) and 8-11 (the form type), leaving the size field at 4-7 as
  // built.
  auto withHead = [&movie](const char* riff, const char* form) {
    std::vector<std::uint8_t> bytes = movie;
    std::copy(riff, riff + 4, bytes.begin());
    std::copy(form, form + 4, bytes.begin() + 8);
    return bytes;
  };
  std::vector<std::uint8_t> dots = movie;
  std::fill(dots.begin(), dots.begin() + 12, '.');
  const Case cases[] = {
      {"RIFF AVI", movie, 0},
      {"twelve dots", dots, 0},
      {"AVIX", withHead("RIFF", "AVIX"), 1},
      {"RIFX", withHead("RIFX", "AVI "), 1},
      {"11 bytes", std::vector<std::uint8_t>(movie.begin(), movie.begin() + 11), 1},
  };
  // Each case is written to the same file name and read by a new demuxer and input, so nothing
  // carries over between cases.
  for (const Case& c : cases) {
    AviDemuxer demuxer;
    FileInput input;
    movie_test::WriteMovieFile("case.avi", c.bytes);
    ASSERT_EQ(input.Open("case.avi", 1), 0);
    EXPECT_EQ(demuxer.Attach(&input), c.answer) << c.name;
  }
}

// The same recipe is built with idx1 offsets from the file start or from movi, with no idx1, or
// with chunks grouped in rec lists. Every layout must give the same video and audio entries.
// flagsKept marks the layouts whose idx1 carries the key-frame flags; a scan without idx1 leaves
// every flag at 0.
TEST_F(AviDemuxerIndex, EveryLayoutIndexesTheSameChunks) {
  struct Layout {
    const char* name;
    AviIndexOffsets index;
    std::size_t perRecList;
    bool twelveDots;
    bool flagsKept;
  };
  const Layout layouts[] = {
      {"offsets from the file start", AviIndexOffsets::FromFileStart, 0, false, true},
      {"offsets from movi", AviIndexOffsets::FromMovi, 0, false, true},
      {"no idx1", AviIndexOffsets::None, 0, false, false},
      {"rec lists, no idx1", AviIndexOffsets::None, 3, false, false},
      {"rec lists, idx1", AviIndexOffsets::FromMovi, 2, false, true},
      {"twelve dots", AviIndexOffsets::FromFileStart, 0, true, true},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    datakit::AviRecipe recipe = MovieSpec();
    recipe.index = layout.index;
    recipe.chunksPerRecList = layout.perRecList;
    recipe.twelveDots = layout.twelveDots;
    const datakit::AviFile file = datakit::BuildAvi(recipe);
    AviDemuxer demuxer;
    FileInput input;
    movie_test::WriteMovieFile("layout.avi", file.bytes);
    ASSERT_EQ(input.Open("layout.avi", 1), 0);
    ASSERT_EQ(demuxer.Attach(&input), 0);

    const std::vector<ExpectedEntry> video = ChunksOf(recipe, file, "dc");
    ASSERT_EQ(demuxer.VideoIndex().size(), video.size());
    EXPECT_EQ(demuxer.GetFrameCount(0), 6);
    for (std::size_t i = 0; i < video.size(); ++i) {
      EXPECT_EQ(demuxer.VideoIndex()[i].position, video[i].position) << i;
      EXPECT_EQ(demuxer.VideoIndex()[i].size, video[i].size) << i;
      // With idx1 the 0x10 key-frame flag is set on frames 0 and 3, so IsKeyFrame must agree with
      // it frame by frame.
      EXPECT_EQ(demuxer.VideoIndex()[i].flags, layout.flagsKept && i % 3 == 0 ? 0x10u : 0u);
      EXPECT_EQ(demuxer.IsKeyFrame(static_cast<std::int64_t>(i)), layout.flagsKept && i % 3 == 0);
    }
    const std::vector<ExpectedEntry> audio = ChunksOf(recipe, file, "wb");
    ASSERT_EQ(demuxer.AudioIndex().size(), 3u);
    // bytesBefore is expected to be 0, 5 and 5 for the three audio chunks.
    const std::uint64_t before[] = {0, 5, 5};
    for (std::size_t i = 0; i < audio.size(); ++i) {
      EXPECT_EQ(demuxer.AudioIndex()[i].position, audio[i].position) << i;
      EXPECT_EQ(demuxer.AudioIndex()[i].size, audio[i].size) << i;
      EXPECT_EQ(demuxer.AudioIndex()[i].bytesBefore, before[i]) << i;
    }
  }
}

// Covers both indexing paths, the idx1 entries and the scan. With audioFirst, audio is stream 0,
// so every chunk other than 01dc is renamed 00WB. Upper-case ids must still be indexed, and audio
// in stream 0 must still count.
TEST_F(AviDemuxerIndex, UpperCaseIdsAndAudioAsStreamZeroAreIndexed) {
  for (AviIndexOffsets index : {AviIndexOffsets::FromMovi, AviIndexOffsets::None}) {
    MovieShape shape;
    shape.audioFirst = true;
    datakit::AviRecipe recipe = MovieSpec(shape);
    recipe.index = index;
    for (datakit::AviChunk& chunk : recipe.chunks) {
      chunk.id = chunk.id == "01dc" ? "01DC" : "00WB";
    }
    AviDemuxer demuxer;
    FileInput input;
    movie_test::WriteMovieFile("upper.avi", datakit::BuildAvi(recipe).bytes);
    ASSERT_EQ(input.Open("upper.avi", 1), 0);
    ASSERT_EQ(demuxer.Attach(&input), 0);
    EXPECT_EQ(demuxer.VideoIndex().size(), 6u);
    EXPECT_EQ(demuxer.AudioIndex().size(), 3u);
    EXPECT_EQ(demuxer.HasAudio(0), 1) << "audio in stream 0 is heard";
  }
}

// Overwrites the id of each 00dc entry in idx1 at its byte offset with "99xx", which leaves idx1
// holding only audio entries.
TEST_F(AviDemuxerIndex, AnIndexWithoutVideoEntriesGivesAMovieWithoutFrames) {
  datakit::AviRecipe recipe = MovieSpec();
  datakit::AviFile file = datakit::BuildAvi(recipe);
  for (std::size_t i = 0; i < recipe.chunks.size(); ++i) {
    if (recipe.chunks[i].id == "00dc") {
      std::copy_n("99xx", 4, file.layout.idx1Entry[i] + file.bytes.begin());
    }
  }
  ASSERT_EQ(Attach(file.bytes), 0) << "accepted without indexes";
  EXPECT_TRUE(demuxer_.VideoIndex().empty());
  // Without a video index, the count comes from the stream header, reads fail with 1, and
  // IsKeyFrame answers true for any frame.
  EXPECT_EQ(demuxer_.GetFrameCount(0), 1) << "the stream header's length";
  ByteBuffer frame;
  ByteBuffer_Construct(&frame);
  std::uint8_t audio[4];
  EXPECT_EQ(demuxer_.ReadVideoFrame(0, &frame), 1u);
  EXPECT_EQ(demuxer_.ReadAudio(0, audio, 4), 1u);
  EXPECT_TRUE(demuxer_.IsKeyFrame(3)) << "without an index every frame is key";
}

// durationBeforeRate is the duration in ms when GetDurationMs runs before GetFrameRate can replace
// an unusable rate.
struct HeaderCase {
  const char* name;
  std::uint32_t scale;
  std::uint32_t rate;
  double frameRate;
  std::int32_t durationBeforeRate;  // GetDurationMs asked before GetFrameRate
};

TEST_F(AviDemuxerIndex, TheVideoHeaderGivesRateAndDuration) {
  // 6 frames at 23 a second give 260.9 ms, truncated to 260. At 24000/1001 they give 250.25 ms, so
  // 250. A rate of 1/0x7FFFFFFF a second would run for billions of seconds, so the duration is
  // held to INT32_MAX. A scale or rate of 0 gives 0 ms before the rate is asked, and 25 once it is
  // asked.
  const HeaderCase cases[] = {
      {"23 a second becomes 25", 1, 23, 25.0, 260},
      {"scale 0 leaves the rate 0", 0, 30, 25.0, 0},
      {"rate 0", 1, 0, 25.0, 0},
      {"24000/1001", 1001, 24000, 24000.0 / 1001.0, 250},
      {"a tiny rate is held to the longest duration", 0x7FFFFFFF, 1, 1.0 / 0x7FFFFFFF,
       std::numeric_limits<std::int32_t>::max()},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    datakit::AviRecipe recipe = MovieSpec();
    recipe.streams[0].header = datakit::AviStreamHeader("vids", "XVID", c.scale, c.rate, 6);
    AviDemuxer demuxer;
    FileInput input;
    movie_test::WriteMovieFile("rate.avi", datakit::BuildAvi(recipe).bytes);
    ASSERT_EQ(input.Open("rate.avi", 1), 0);
    ASSERT_EQ(demuxer.Attach(&input), 0);
    EXPECT_EQ(demuxer.GetDurationMs(0), c.durationBeforeRate);
    EXPECT_DOUBLE_EQ(demuxer.GetFrameRate(0), c.frameRate);
    // A second call must give the same value, because the replaced rate is stored.
    EXPECT_DOUBLE_EQ(demuxer.GetFrameRate(0), c.frameRate) << "the rate written back";
    EXPECT_STREQ(demuxer.GetFourCC(0), "XVID");
  }
  // After GetFrameRate replaces the 0/0 rate with 25, the 6 frames count 40 ms each, 240 ms in
  // all.
  datakit::AviRecipe recipe = MovieSpec();
  recipe.streams[0].header = datakit::AviStreamHeader("vids", "XVID", 0, 0, 6);
  ASSERT_EQ(Attach(datakit::BuildAvi(recipe).bytes), 0);
  demuxer_.GetFrameRate(0);
  EXPECT_EQ(demuxer_.GetDurationMs(0), 6 * 40) << "the replaced rate counts once asked";
}

TEST_F(AviDemuxerIndex, TheAudioFormatGivesItsFields) {
  struct Case {
    const char* name;
    std::uint16_t tag, channels, bits;
    std::int32_t wantTag, wantChannels, wantBits, hasAudio;
  };
  // Tag 0x55 reads back as 85. A bit depth of 0 is reported as 16. Values of 0x8000 and above must
  // come back without sign extension. Zero channels means HasAudio is 0.
  const Case cases[] = {
      {"MP3 stereo", 0x55, 2, 16, 85, 2, 16, 1},
      {"bits 0 read as 16", 1, 1, 0, 1, 1, 16, 1},
      {"16-bit fields are unsigned", 0x8001, 0x8000, 0x8002, 0x8001, 0x8000, 0x8002, 1},
      {"no channels is no audio", 0x55, 0, 16, 85, 0, 16, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    datakit::AviRecipe recipe = MovieSpec();
    recipe.streams[1].format = datakit::AviAudioFormat(c.tag, c.channels, 44100, c.bits, 4);
    AviDemuxer demuxer;
    FileInput input;
    movie_test::WriteMovieFile("audio.avi", datakit::BuildAvi(recipe).bytes);
    ASSERT_EQ(input.Open("audio.avi", 1), 0);
    ASSERT_EQ(demuxer.Attach(&input), 0);
    EXPECT_EQ(demuxer.GetAudioFormatTag(), c.wantTag);
    EXPECT_EQ(demuxer.GetChannels(0), c.wantChannels);
    EXPECT_EQ(demuxer.GetBitsPerSample(0), c.wantBits);
    EXPECT_EQ(demuxer.GetSampleRate(0), 44100);
    EXPECT_EQ(demuxer.HasAudio(0), c.hasAudio);
    // Offset 12 of the format block is the block-align field, written as 4 by the recipe and read
    // back unchanged.
    EXPECT_EQ(ReadLE16(demuxer.GetAudioFormat(0)->bytes + 12), 4) << "the block kept as stored";
  }
}

TEST_F(AviDemuxerIndex, TheVideoFormatAndTheSampleSize) {
  ASSERT_EQ(Attach(datakit::BuildAvi(MovieSpec()).bytes), 0);
  EXPECT_EQ(demuxer_.GetWidth(0), 32);
  EXPECT_EQ(demuxer_.GetHeight(0), 16);
  EXPECT_EQ(demuxer_.GetVideoFormat(0)->bitCount, 24);
  // The compression field holds the fourcc "DX50", read as a little-endian 32-bit value.
  EXPECT_EQ(demuxer_.GetVideoFormat(0)->compression,
            ReadLE32(reinterpret_cast<const std::uint8_t*>("DX50")));
  // The arguments are bits, then channels. 16 bits in 2 channels take 4 bytes and 12 bits in 1
  // channel take 2. A bits or channels value of 0 gives 1.
  EXPECT_EQ(AviDemuxer_GetAudioSampleBytes(16, 2), 4);
  EXPECT_EQ(AviDemuxer_GetAudioSampleBytes(12, 1), 2);
  EXPECT_EQ(AviDemuxer_GetAudioSampleBytes(0, 2), 1);
  EXPECT_EQ(AviDemuxer_GetAudioSampleBytes(16, 0), 1);
}

// After Detach the formats read back as zeros, reads fail with 1, and Rescan has no file to scan,
// so it returns 1.
TEST_F(AviDemuxerIndex, DetachForgetsTheFile) {
  ASSERT_EQ(Attach(datakit::BuildAvi(MovieSpec()).bytes), 0);
  ASSERT_EQ(demuxer_.HasAudio(0), 1);
  EXPECT_EQ(demuxer_.Detach(), 0);
  EXPECT_EQ(demuxer_.HasAudio(0), 0);
  EXPECT_TRUE(demuxer_.VideoIndex().empty());
  EXPECT_EQ(demuxer_.GetVideoFormat(0)->width, 0);
  EXPECT_EQ(demuxer_.GetAudioFormat(0)->bytes[2], 0);
  ByteBuffer frame;
  ByteBuffer_Construct(&frame);
  EXPECT_EQ(demuxer_.ReadVideoFrame(0, &frame), 1u);
  EXPECT_EQ(demuxer_.Rescan(), 1);
}

// Rescan rebuilds the video index by scanning. The chunk positions and the current frame (4, set
// by the seek) must survive it, but the key-frame flags come back as 0.
TEST_F(AviDemuxerIndex, RescanIndexesAgainAndKeepsThePositions) {
  ASSERT_EQ(Attach(datakit::BuildAvi(MovieSpec()).bytes), 0);
  const std::vector<AviVideoIndexEntry> before(demuxer_.VideoIndex().begin(),
                                               demuxer_.VideoIndex().end());
  ASSERT_EQ(demuxer_.SeekVideoFrame(0, 4), 0);
  ASSERT_EQ(demuxer_.Rescan(), 0);
  EXPECT_EQ(demuxer_.GetCurrentFrame(0), 4);
  ASSERT_EQ(demuxer_.VideoIndex().size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(demuxer_.VideoIndex()[i].position, before[i].position);
    EXPECT_EQ(demuxer_.VideoIndex()[i].flags, 0u) << "a scan knows no key frames";
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
