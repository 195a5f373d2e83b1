// Hostile files: every bad size, count or position ends in a refusal or a
// movie without frames, never a read past a block, a huge allocation or a
// walk that does not end. Run under the sanitizers.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "movie/avi_probe.h"
#include "movie/little_endian.h"
#include "movie_fixture.h"
#include "platform/headless/headless_control.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using movie_test::MovieSpec;
using movie_test::MovieTest;

using AviHostile = MovieTest;

// Overwrites one 32-bit little-endian field at an offset the writer recorded in its layout, so a
// case can corrupt a size without computing where it lies.
void SetSize(datakit::AviFile& file, std::size_t sizeAt, std::uint32_t value) {
  WriteLE32(file.bytes.data() + sizeAt, value);
}

// Each probe goes through a real file, because ProbeAviFile takes a path.
AviProbeResult Probe(const std::vector<std::uint8_t>& bytes) {
  movie_test::WriteMovieFile("probe.avi", bytes);
  return ProbeAviFile("probe.avi");
}

// Each case edits the recipe before building, the built bytes after, or both. It then checks
// whether the file attached and how many frames were read; an untouched movie reads 5.
TEST_F(AviHostile, BadSizesAndCountsEndInARefusalOrAnEmptyMovie) {
  struct Case {
    const char* name;
    std::function<void(datakit::AviRecipe&)> changeSpec;
    std::function<void(datakit::AviFile&)> changeFile;
    bool attached;
    std::int32_t framesRead;
  };
  const auto none = [](auto&) {};
  // A size far beyond any file built here.
  const auto pastTheEnd = 0xFFFFFFF0u;
  std::vector<Case> cases = {
      {"untouched", none, none, true, 5},
      {"an 8-byte video strh has no length",
       [](datakit::AviRecipe& recipe) { recipe.streams[0].header.resize(8); }, none, false, 0},
      {"a 4-byte video strf",
       [](datakit::AviRecipe& recipe) { recipe.streams[0].format.resize(4); }, none, true, 5},
      {"a 4-byte audio strf",
       [](datakit::AviRecipe& recipe) { recipe.streams[1].format.resize(4); }, none, true, 5},
      {"an empty video strf", [](datakit::AviRecipe& recipe) { recipe.streams[0].format.clear(); },
       none, true, 5},
      {"hdrl past the end", none,
       [=](datakit::AviFile& file) { SetSize(file, file.layout.hdrlSize, pastTheEnd); }, false, 0},
      {"strh past hdrl", none,
       [=](datakit::AviFile& file) { SetSize(file, file.layout.strhSize[0], pastTheEnd); }, false,
       0},
      {"audio strf past hdrl", none,
       [=](datakit::AviFile& file) { SetSize(file, file.layout.strfSize[1], pastTheEnd); }, true,
       5},
      {"movi past the end is scanned", none,
       [=](datakit::AviFile& file) { SetSize(file, file.layout.moviSize, pastTheEnd); }, true, 5},
      // The cut chunk keeps its entry: the last, it is never read, and every
      // frame before it is.
      {"cut inside movi, no idx1: the whole frames there are read", none,
       [](datakit::AviFile& file) { file.bytes.resize(file.layout.chunkHeader[7] + 10); }, true, 4},
      {"cut inside a list type", none,
       [](datakit::AviFile& file) { file.bytes.resize(file.layout.moviType + 2); }, false, 0},
      {"idx1 of 0xFFFFFFF0 is ignored and movi scanned", none,
       [=](datakit::AviFile& file) { SetSize(file, file.layout.idx1Size, pastTheEnd); }, true, 5},
      {"an entry past the end", none,
       [](datakit::AviFile& file) {
         // Offset 8 of an index entry holds the chunk position and offset 12 its size, as the
         // writer test reads them; a broken video entry costs one frame, so 5 becomes 4.
         WriteLE32(file.bytes.data() + file.layout.idx1Entry[2] + 8, 0xFFFFFF00);
       },
       true, 4},
      {"an entry of 4 GB", none,
       [](datakit::AviFile& file) {
         WriteLE32(file.bytes.data() + file.layout.idx1Entry[4] + 12, 0xFFFFFFFF);
       },
       true, 4},
      {"an audio entry past the end", none,
       [](datakit::AviFile& file) {
         // Entry 1 is an audio chunk, so spoiling its position leaves all 5 frames.
         WriteLE32(file.bytes.data() + file.layout.idx1Entry[1] + 8, 0xFFFFFF00);
       },
       true, 5},
      {"a wrapping chunk in movi ends the scan as its last entry",
       [](datakit::AviRecipe& recipe) { recipe.index = datakit::AviIndexOffsets::None; },
       [](datakit::AviFile& file) { SetSize(file, file.layout.chunkHeader[4] + 4, 0xFFFFFFFF); },
       true, 2},
  };
  // Sizes 0 to 3 cannot even hold a list type. An hdrl or movi this small refuses the file, while
  // a strl list is still entered and plays 5 frames.
  for (std::uint32_t size = 0; size < 4; ++size) {
    cases.push_back({"hdrl LIST below 4", none,
                     [=](datakit::AviFile& file) { SetSize(file, file.layout.hdrlSize, size); },
                     false, 0});
    cases.push_back({"movi LIST below 4", none,
                     [=](datakit::AviFile& file) { SetSize(file, file.layout.moviSize, size); },
                     false, 0});
    cases.push_back(
        {"strl LIST below 4 is still entered", none,
         [=](datakit::AviFile& file) { SetSize(file, file.layout.strhSize[0] - 12, size); }, true,
         5});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from a fresh recipe, so edits never carry over from one case to the next.
    datakit::AviRecipe recipe = MovieSpec();
    c.changeSpec(recipe);
    datakit::AviFile file = datakit::BuildAvi(recipe);
    c.changeFile(file);
    const AviProbeResult result = Probe(file.bytes);
    // The file is always written, so opening is expected to succeed in every case; only attaching
    // and reading vary.
    EXPECT_TRUE(result.opened);
    EXPECT_EQ(result.attached, c.attached);
    EXPECT_EQ(result.framesRead, c.framesRead);
  }
}

// Sparse files: a size field the file's own size lets pass, over a hole. The
// movie test program runs with allocations above 256 MB refused under the
// sanitizers, so reading such a field whole ends the run.
TEST_F(AviHostile, SparseOversizedChunksAreReadOnlyAsFarAsTheFormatHolds) {
  struct Case {
    const char* name;
    bool keepEntries;  // false: the index is all hole
    std::uint32_t idx1Size;
    bool attached;
    std::int32_t framesRead;
  };
  const Case cases[] = {
      {"an idx1 of 4 GB, its entries first", true, 0xFFFFFFF0u, true, 5},
      {"an idx1 of 1 GB, its entries first", true, 0x40000000u, true, 5},
      {"an idx1 of 4 GB of hole has no video entry: no frames", false, 0xFFFFFFF0u, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    datakit::AviFile file = datakit::BuildAvi(MovieSpec());
    SetSize(file, file.layout.idx1Size, c.idx1Size);
    // idx1Size is the offset of the size field, so its entries begin 4 bytes later. Cutting the
    // bytes there leaves an index made of nothing but hole.
    const std::size_t idx1Data = file.layout.idx1Size + 4;
    if (!c.keepEntries) {
      file.bytes.resize(idx1Data);
    }
    movie_test::WriteMovieFile("sparse.avi", file.bytes);
    // Growing the file to exactly the claimed size makes the size field agree with the file's
    // length, so only the reader's own limits stop it from reading the field whole.
    std::filesystem::resize_file("sparse.avi", idx1Data + c.idx1Size);
    const AviProbeResult result = ProbeAviFile("sparse.avi");
    EXPECT_TRUE(result.opened);
    EXPECT_EQ(result.attached, c.attached);
    EXPECT_EQ(result.framesRead, c.framesRead);
  }
}

TEST_F(AviHostile, StreamsPastNinetyNineHaveNoChunkId) {
  // 150 streams: the video first, then 149 audio streams; only stream 1 is heard.
  datakit::AviRecipe recipe = MovieSpec();
  // Copies the audio stream 148 times, giving 150 streams in all.
  for (int i = 2; i < 150; ++i) {
    recipe.streams.push_back(recipe.streams[1]);
  }
  AviProbeResult result = Probe(datakit::BuildAvi(recipe).bytes);
  EXPECT_TRUE(result.attached);
  EXPECT_EQ(result.framesRead, 5);
  EXPECT_EQ(result.audioBytesRead, 0u) << "12 bytes of audio make no 1024-byte read";

  // Audio first found as stream 120 is ignored; video as stream 120 fails the file.
  datakit::AviRecipe lateAudio = MovieSpec();
  const datakit::AviStream audio = lateAudio.streams[1];
  lateAudio.streams.resize(1);
  datakit::AviStream text{datakit::AviStreamHeader("txts", "", 1, 1, 1), {}};
  // The text streams fill positions 1 to 119, which puts the audio copy at stream 120; the file
  // still attaches, without sound.
  lateAudio.streams.insert(lateAudio.streams.end(), 119, text);
  lateAudio.streams.push_back(audio);
  ASSERT_EQ(Attach(datakit::BuildAvi(lateAudio).bytes), 0);
  EXPECT_EQ(demuxer_.HasAudio(0), 0);

  datakit::AviRecipe lateVideo = MovieSpec();
  // With 120 text streams in front, the video becomes stream 120 and the probe refuses the file.
  lateVideo.streams.insert(lateVideo.streams.begin(), 120, text);
  result = Probe(datakit::BuildAvi(lateVideo).bytes);
  EXPECT_FALSE(result.attached);
}

// Fixed-seed byte flips, truncations and size rewrites of writer-made files.
TEST_F(AviHostile, MutatedFilesNeverCrash) {
  std::vector<datakit::AviFile> seeds;
  for (datakit::AviIndexOffsets index :
       {datakit::AviIndexOffsets::FromMovi, datakit::AviIndexOffsets::FromFileStart,
        datakit::AviIndexOffsets::None}) {
    datakit::AviRecipe recipe = MovieSpec();
    recipe.index = index;
    // The no-index seed also groups its chunks two to a rec list, so the scan without an index
    // meets nested lists.
    recipe.chunksPerRecList = index == datakit::AviIndexOffsets::None ? 2 : 0;
    seeds.push_back(datakit::BuildAvi(recipe));
  }
  const std::uint32_t hostileSizes[] = {0,  1,          3,          4,          15,
                                        16, 0x7FFFFFFF, 0x80000000, 0xFFFFFFF0, 0xFFFFFFFF};
  // A fixed seed makes every run apply the same 900 mutations.
  std::mt19937 random(20240611);
  int attached = 0;
  for (int round = 0; round < 900; ++round) {
    // Rounds cycle through the three seeds in turn.
    const datakit::AviFile& seed = seeds[static_cast<std::size_t>(round) % seeds.size()];
    std::vector<std::uint8_t> bytes = seed.bytes;
    switch (random() % 3) {
      case 0:
        for (std::uint32_t flips = 1 + random() % 4; flips > 0; --flips) {
          // XOR with a value from 1 to 255 always changes the chosen byte.
          bytes[random() % bytes.size()] ^= static_cast<std::uint8_t>(1 + random() % 255);
        }
        break;
      case 1:
        // Truncates to a random length below the full size, possibly to nothing.
        bytes.resize(random() % bytes.size());
        break;
      default: {
        // Offset 4 is the RIFF size field.
        std::vector<std::size_t> sizes = {seed.layout.hdrlSize, seed.layout.moviSize, 4};
        sizes.insert(sizes.end(), seed.layout.strhSize.begin(), seed.layout.strhSize.end());
        sizes.insert(sizes.end(), seed.layout.strfSize.begin(), seed.layout.strfSize.end());
        for (std::size_t header : seed.layout.chunkHeader) {
          sizes.push_back(header + 4);
        }
        for (std::size_t entry : seed.layout.idx1Entry) {
          sizes.push_back(entry + 8);
          sizes.push_back(entry + 12);
        }
        // A seed without an index records idx1Size as 0, so that field is left out.
        if (seed.layout.idx1Size != 0) {
          sizes.push_back(seed.layout.idx1Size);
        }
        const std::uint32_t value =
            random() % 2 == 0 ? hostileSizes[random() % std::size(hostileSizes)] : random();
        WriteLE32(bytes.data() + sizes[random() % sizes.size()], value);
      }
    }
    const AviProbeResult result = Probe(bytes);
    attached += result.attached ? 1 : 0;
    // At most frameCount - 1 frames can be read, because the last indexed frame is never returned;
    // the bound is clamped to 0 for a movie without frames.
    EXPECT_LE(result.framesRead, std::max(result.frameCount - 1, 0)) << round;
    // A loose ceiling: the square of the file's length.
    EXPECT_LE(result.audioBytesRead, bytes.size() * bytes.size()) << round;
  }
  EXPECT_GT(attached, 0) << "some mutations still make a movie";
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
