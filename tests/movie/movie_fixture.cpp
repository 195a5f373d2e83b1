/*
 * Builds the byte patterns and AVI recipes the movie tests write to disk, and the fixture that
 * runs each test on the headless backend. MovieSpec lays out the streams and puts one video chunk
 * per frame, followed by one audio chunk while audio sizes last. AudioBytes gathers the "wb"
 * payloads back in order, so a test can compare decoded sound with what was written. Attach writes
 * movie.avi, opens it and hands the input to the demuxer, so it only works between SetUp and
 * TearDown.
 */
#include "movie_fixture.h"

#include "platform/backend.h"
#include "platform/file.h"

namespace movie_test {

std::vector<std::uint8_t> FrameBytes(int frame) {
  // Frame 0 is 3 bytes of 1, and frame 2 is 5 bytes of 3, so both the size and the value tell the
  // frames apart.
  return std::vector<std::uint8_t>(static_cast<std::size_t>(3 + frame),
                                   static_cast<std::uint8_t>(frame + 1));
}

std::vector<std::uint8_t> CountingBytes(std::size_t size, std::uint8_t first) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) {
    // The value wraps modulo 256, so CountingBytes(3, 0xFE) gives FE FF 00.
    bytes[i] = static_cast<std::uint8_t>(first + i);
  }
  return bytes;
}

datakit::AviRecipe MovieSpec(const MovieShape& shape) {
  datakit::AviRecipe recipe;
  recipe.width = 32;
  recipe.height = 16;
  const bool withAudio = !shape.audioChunkSizes.empty();
  // Video becomes stream 1 only when audio exists and goes first; with audioFirst set but no audio
  // sizes, video stays stream 0.
  const int videoStream = withAudio && shape.audioFirst ? 1 : 0;
  // This index is used only when audio chunks are written, which needs a non-empty
  // audioChunkSizes.
  const int audioStream = shape.audioFirst ? 0 : 1;
  datakit::AviStream video{datakit::AviStreamHeader("vids", "DX50", 1, 25, 1),
                           datakit::AviVideoFormat(32, 16, 24, "DX50")};
  datakit::AviStream audio{datakit::AviStreamHeader("auds", "", 1, 22050, 1000),
                           datakit::AviAudioFormat(0x55, 2, 22050, 16, 4)};
  if (withAudio && shape.audioFirst) {
    recipe.streams = {audio, video};
  } else {
    recipe.streams = {video};
    if (withAudio) {
      recipe.streams.push_back(audio);
    }
  }
  std::uint8_t audioValue = 0x40;
  for (int frame = 0; frame < shape.frames; ++frame) {
    // keyEvery must not be zero; with keyEvery 3, frames 0 and 3 are marked as key frames.
    recipe.chunks.push_back(
        {datakit::AviChunkName(videoStream, "dc"), FrameBytes(frame), frame % shape.keyEvery == 0});
    if (static_cast<std::size_t>(frame) < shape.audioChunkSizes.size()) {
      const std::size_t size = shape.audioChunkSizes[static_cast<std::size_t>(frame)];
      recipe.chunks.push_back(
          {datakit::AviChunkName(audioStream, "wb"), CountingBytes(size, audioValue), true});
      // The count carries across chunks, so the joined audio counts up without a break. With the
      // default {5, 0, 7}, the first chunk is 0x40..0x44, the second is empty and the third is
      // 0x45..0x4B.
      audioValue = static_cast<std::uint8_t>(audioValue + size);
    }
  }
  return recipe;
}

std::vector<std::uint8_t> AudioBytes(const datakit::AviRecipe& recipe) {
  std::vector<std::uint8_t> bytes;
  for (const datakit::AviChunk& chunk : recipe.chunks) {
    // Everything after the first two characters of the chunk name is compared with "wb", so audio
    // chunks of any stream number are gathered.
    if (chunk.id.substr(2) == "wb") {
      bytes.insert(bytes.end(), chunk.bytes.begin(), chunk.bytes.end());
    }
  }
  return bytes;
}

void WriteMovieFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  // A failed ASSERT here only returns from this helper, so the caller carries on with whatever
  // file exists.
  ASSERT_TRUE(plat::WriteWholeFile(name, bytes));
}

void MovieTest::SetUp() {
  plat::Backend_InitAs(plat::BackendKind::Headless);
}

void MovieTest::TearDown() {
  plat::Backend_Shutdown();
}

int MovieTest::Attach(const std::vector<std::uint8_t>& bytes) {
  WriteMovieFile("movie.avi", bytes);
  // EXPECT rather than ASSERT because the function returns a value; a failed open is reported and
  // the demuxer is still attached.
  EXPECT_EQ(input_.Open("movie.avi", 1), MEDIA_OK);
  return demuxer_.Attach(&input_);
}

}  // namespace movie_test
