#pragma once
// Small movies for the movie tests, written with the data kit's AVI writer,
// and a test base that runs on the headless backend (which records message
// boxes) with a file input and an AVI demuxer ready to attach.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "datakit/avi_writer.h"
#include "movie/avi_demuxer.h"
#include "movie/file_input.h"

namespace movie_test {

// Frame i holds 3 + i bytes of value i + 1 (odd and even sizes both occur).
std::vector<std::uint8_t> FrameBytes(int frame);
// Audio chunk bytes: `size` bytes counting up from `first`.
std::vector<std::uint8_t> CountingBytes(std::size_t size, std::uint8_t first);

struct MovieShape {
  int frames = 6;
  int keyEvery = 3;  // frames 0, 3, ... are key frames
  std::vector<std::size_t> audioChunkSizes = {5, 0, 7};
  bool audioFirst = false;  // audio as stream 0, video as stream 1
};

// A video stream ("dc" chunks, 25 frames a second, 32 x 16) and, when there
// are audio chunks, an MP3-tagged stereo audio stream; one audio chunk
// follows each video frame while they last.
datakit::AviRecipe MovieSpec(const MovieShape& shape = {});
// Every audio byte of the recipe, in order.
std::vector<std::uint8_t> AudioBytes(const datakit::AviRecipe& recipe);

void WriteMovieFile(const std::string& name, const std::vector<std::uint8_t>& bytes);

class MovieTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Writes the bytes as "movie.avi", opens it and attaches the demuxer.
  int Attach(const std::vector<std::uint8_t>& bytes);

  FileInput input_;
  AviDemuxer demuxer_;
};

}  // namespace movie_test
