/*
 * Checks the AVI writer that the reader tests build their movies with. It covers the RIFF, hdrl
 * and movi lists, padded chunks, the idx1 index, the header values derived from the chunks, and
 * the other layouts. The offsets recorded in AviFile::layout are checked here because the other
 * tests overwrite the fields they point at.
 */
#include "datakit/avi_writer.h"

#include <gtest/gtest.h>

#include <cstring>

#include "movie/little_endian.h"

namespace {
namespace QUORVEL_UNITY_FILE {

datakit::AviRecipe TwoChunks() {
  datakit::AviRecipe recipe;
  recipe.streams = {{datakit::AviStreamHeader("vids", "DX50", 1, 25, 2),
                     datakit::AviVideoFormat(8, 8, 24, "DX50")}};
  // Two video chunks of 3 and 2 bytes; only the first is marked key.
  recipe.chunks = {{"00dc", {1, 2, 3}, true}, {"00dc", {4, 5}, false}};
  return recipe;
}

bool IdAt(const std::vector<std::uint8_t>& bytes, std::size_t at, const char* id) {
  return std::memcmp(bytes.data() + at, id, 4) == 0;
}

TEST(AviWriter, WritesTheListsPaddedChunksAndTheIndex) {
  const datakit::AviFile file = datakit::BuildAvi(TwoChunks());
  const auto& bytes = file.bytes;
  EXPECT_TRUE(IdAt(bytes, 0, "RIFF"));
  // The RIFF size counts everything after its own id and size field.
  EXPECT_EQ(ReadLE32(bytes.data() + 4), bytes.size() - 8);
  EXPECT_TRUE(IdAt(bytes, 8, "AVI "));
  EXPECT_TRUE(IdAt(bytes, 12, "LIST"));
  EXPECT_TRUE(IdAt(bytes, 20, "hdrl"));
  EXPECT_TRUE(IdAt(bytes, 24, "avih"));
  EXPECT_EQ(ReadLE32(bytes.data() + 28), 56u);
  EXPECT_EQ(ReadLE32(bytes.data() + file.layout.strhSize[0]), 56u);
  EXPECT_EQ(ReadLE32(bytes.data() + file.layout.strfSize[0]), 40u);
  EXPECT_TRUE(IdAt(bytes, file.layout.moviType, "movi"));
  const std::size_t first = file.layout.chunkHeader[0];
  EXPECT_EQ(first, file.layout.moviType + 4);
  // A 3-byte chunk is padded to 4, so its pad byte sits at first + 8 + 3, and the next header
  // follows at first + 12.
  EXPECT_EQ(ReadLE32(bytes.data() + first + 4), 3u) << "the size leaves the pad byte out";
  EXPECT_EQ(bytes[first + 11], 0) << "pad byte";
  EXPECT_EQ(file.layout.chunkHeader[1], first + 12);
  // The index counts from the "movi" list type, with the key flag.
  const std::uint8_t* entry = bytes.data() + file.layout.idx1Entry[1];
  EXPECT_TRUE(IdAt(bytes, file.layout.idx1Entry[0], "00dc"));
  // The key chunk's entry carries the flag 0x10, and the other chunk's entry carries 0.
  EXPECT_EQ(ReadLE32(bytes.data() + file.layout.idx1Entry[0] + 4), 0x10u);
  EXPECT_EQ(ReadLE32(entry + 4), 0u);
  EXPECT_EQ(ReadLE32(entry + 8), file.layout.chunkHeader[1] - file.layout.moviType);
  EXPECT_EQ(ReadLE32(entry + 12), 2u);
}

// The header values a reader sizes its buffers and rates by.
TEST(AviWriter, HeadersGiveTheRateAndTheLargestChunks) {
  datakit::AviRecipe recipe = TwoChunks();
  recipe.streams.push_back({datakit::AviStreamHeader("auds", "", 1, 8000, 7, 1),
                            datakit::AviAudioFormat(1, 1, 8000, 8, 1)});
  recipe.chunks.push_back({"01wb", std::vector<std::uint8_t>(7), true});
  const datakit::AviFile file = datakit::BuildAvi(recipe);
  const std::uint8_t* avih = file.bytes.data() + 32;
  // 12 bytes over two frames of 40 ms.
  EXPECT_EQ(ReadLE32(avih + 4), 150u) << "max bytes a second";
  // Both the suggested buffer and each stream's strh field, 36 bytes into its data, hold the
  // largest chunk: 7 overall, 3 for video and 7 for audio.
  EXPECT_EQ(ReadLE32(avih + 28), 7u) << "suggested buffer size";
  EXPECT_EQ(ReadLE32(file.bytes.data() + file.layout.strhSize[0] + 4 + 36), 3u);
  EXPECT_EQ(ReadLE32(file.bytes.data() + file.layout.strhSize[1] + 4 + 36), 7u);
}

TEST(AviWriter, OffersTheOtherLayouts) {
  datakit::AviRecipe recipe = TwoChunks();
  recipe.index = datakit::AviIndexOffsets::FromFileStart;
  recipe.chunksPerRecList = 1;
  recipe.twelveDots = true;
  const datakit::AviFile file = datakit::BuildAvi(recipe);
  // twelveDots puts twelve '.' bytes where the file would otherwise begin with "RIFF".
  EXPECT_EQ(std::string(file.bytes.begin(), file.bytes.begin() + 12), "............");
  // With one chunk per rec list, each chunk sits 12 bytes after its LIST id: the id, the size and
  // the "rec " type.
  EXPECT_TRUE(IdAt(file.bytes, file.layout.chunkHeader[0] - 12, "LIST"));
  EXPECT_TRUE(IdAt(file.bytes, file.layout.chunkHeader[0] - 4, "rec "));
  // FromFileStart index offsets equal the chunk header's absolute position in the file.
  EXPECT_EQ(ReadLE32(file.bytes.data() + file.layout.idx1Entry[0] + 8), file.layout.chunkHeader[0]);

  recipe.index = datakit::AviIndexOffsets::None;
  const datakit::AviFile plain = datakit::BuildAvi(recipe);
  // Without an index, idx1Size stays 0 and no entries are recorded.
  EXPECT_EQ(plain.layout.idx1Size, 0u);
  EXPECT_TRUE(plain.layout.idx1Entry.empty());
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
