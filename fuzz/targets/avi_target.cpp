// Movie files: the AVI demuxer attached to the bytes in memory, then read the
// way the player pulls a movie: every video frame, then audio until a read
// delivers nothing.
#include <vector>

#include "datakit/avi_writer.h"
#include "datakit/mpeg4_writer.h"
#include "movie/avi_probe.h"
#include "targets/fuzz_session.h"
#include "targets/fuzz_target.h"
#include "targets/memory_media_input.h"

namespace {

bool RunAvi(std::span<const std::uint8_t> input) {
  FuzzSession_BeginInput();
  MemoryMediaInput file(input);
  return ProbeAviInput(file).attached;
}

std::vector<std::uint8_t> Bytes(std::size_t count, std::uint8_t first) {
  std::vector<std::uint8_t> bytes(count);
  for (std::size_t i = 0; i < count; ++i) {
    bytes[i] = static_cast<std::uint8_t>(first + i);
  }
  return bytes;
}

// A 32 x 16 video stream of four frames (odd and even sizes, a key frame every
// other one) and, when asked, an MP3-tagged audio stream (first or second)
// with a chunk after each frame, one of them empty.
datakit::AviRecipe Movie(bool withAudio, bool audioFirst) {
  datakit::AviRecipe recipe;
  recipe.width = 32;
  recipe.height = 16;
  const datakit::AviStream video{datakit::AviStreamHeader("vids", "DX50", 1, 25, 4),
                                 datakit::AviVideoFormat(32, 16, 24, "DX50")};
  const datakit::AviStream audio{datakit::AviStreamHeader("auds", "", 1, 22050, 1000),
                                 datakit::AviAudioFormat(0x55, 2, 22050, 16, 4)};
  const int videoStream = withAudio && audioFirst ? 1 : 0;
  recipe.streams = {video};
  if (withAudio) {
    recipe.streams.insert(audioFirst ? recipe.streams.begin() : recipe.streams.end(), audio);
  }
  for (int frame = 0; frame < 4; ++frame) {
    recipe.chunks.push_back({datakit::AviChunkName(videoStream, "dc"),
                             Bytes(static_cast<std::size_t>(3 + frame), 1), frame % 2 == 0});
    if (withAudio) {
      recipe.chunks.push_back(
          {datakit::AviChunkName(1 - videoStream, "wb"), Bytes(frame == 1 ? 0 : 9, 0x40), true});
    }
  }
  return recipe;
}

std::vector<FuzzSeed> AviSeeds() {
  std::vector<FuzzSeed> seeds;
  datakit::AviRecipe relative = Movie(true, false);
  seeds.push_back(datakit::BuildAvi(relative).bytes);
  datakit::AviRecipe absolute = Movie(true, true);
  absolute.index = datakit::AviIndexOffsets::FromFileStart;
  absolute.twelveDots = true;
  seeds.push_back(datakit::BuildAvi(absolute).bytes);
  datakit::AviRecipe scanned = Movie(true, false);
  scanned.index = datakit::AviIndexOffsets::None;
  scanned.chunksPerRecList = 2;
  seeds.push_back(datakit::BuildAvi(scanned).bytes);
  datakit::Mpeg4Video video{16, 16, 3, [](int frame, int x, int y) {
                              return static_cast<std::uint32_t>((x * 16 + y * 4096) ^ frame);
                            }};
  seeds.push_back(
      datakit::BuildAvi(datakit::Mpeg4AviRecipe(16, 16, "DIVX", datakit::EncodeMpeg4Chunks(video)))
          .bytes);
  return seeds;
}

}  // namespace

extern const FuzzTarget FUZZ_AVI{"avi", FuzzSession_Start, RunAvi, AviSeeds};
