// The built program plays the demo world's opening movie headless: in step
// with its sound on a fresh start, skipped by a right click on later starts,
// replayed from the title's movie button, and missing without harm.
#include <gtest/gtest.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "datakit/config_writer.h"
#include "demo-world/content/demo_movie.h"
#include "engine/wave_file.h"
#include "support/built_program.h"
#include "support/capture_png.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr int kBandTop = 50;  // the movie is stretched 2x into (0, 50)-(800, 550)
constexpr int kScale = 2;
constexpr const char* kRun =
    "QUORVEL_HEADLESS=1 QUORVEL_INPUT=input.txt QUORVEL_CAPTURE=shots QUORVEL_AUDIO=sound.wav";

int Brightness(const std::uint8_t* rgb) {
  return (rgb[0] + rgb[1] + rgb[2]) / 3;
}

// The movie frame's number read from its blocks, or -1 when the picture shows
// no movie frame (the bar above the band must be black, and every block
// clearly black or white throughout: a dark screen such as the title's night
// could read as frame 0 from its blocks alone).
int MovieFrameNumber(const CapturedPicture& picture) {
  for (const int x : {100, 400, 700}) {
    if (Brightness(picture.Pixel(x, kBandTop / 2)) > 8) {
      return -1;
    }
  }
  int number = 0;
  for (int bit = 0; bit < datakit::DEMO_MOVIE_BLOCK_COUNT; ++bit) {
    const int left = datakit::DEMO_MOVIE_BLOCK_LEFT + bit * datakit::DEMO_MOVIE_BLOCK_SIZE;
    const int centreX = (left + datakit::DEMO_MOVIE_BLOCK_SIZE / 2) * kScale;
    const int centreY =
        kBandTop + (datakit::DEMO_MOVIE_BLOCK_TOP + datakit::DEMO_MOVIE_BLOCK_SIZE / 4) * kScale;
    int ones = 0;
    int zeros = 0;
    for (const int dx : {-16, 0, 16}) {
      for (const int dy : {-6, 0, 6}) {
        const int level = Brightness(picture.Pixel(centreX + dx, centreY + dy));
        ones += level > 200 ? 1 : 0;
        zeros += level < 55 ? 1 : 0;
      }
    }
    if (ones != 9 && zeros != 9) {
      return -1;
    }
    number = number * 2 + (ones == 9 ? 1 : 0);
  }
  return number;
}

bool ShowsWhiteFlash(const CapturedPicture& picture) {
  for (const int x : {100, 400, 700}) {
    for (const int y : {100, 250, 400}) {
      if (Brightness(picture.Pixel(x, y)) < 230) {
        return false;
      }
    }
  }
  return true;
}

// The movie frame number each capture shows (-1: none), by game frame.
std::map<int, int> CapturedMovieFrames(int first, int last) {
  std::map<int, int> shown;
  for (int frame = first; frame <= last; ++frame) {
    CapturedPicture picture;
    if (ReadCapturedPng(CapturedFramePath("shots", frame), picture)) {
      shown[frame] = MovieFrameNumber(picture);
    }
  }
  return shown;
}

// times.txt: when each captured picture was presented, by game frame.
std::map<int, std::uint32_t> PresentedTimes() {
  std::map<int, std::uint32_t> times;
  std::istringstream lines(ReadText("shots/times.txt"));
  int frame = 0;
  std::uint32_t ms = 0;
  while (lines >> frame >> ms) {
    times[frame] = ms;
  }
  return times;
}

// Where each sound starts in the captured mix, in ms: a sample above a third of
// the loudest one after at least 200 ms below that level.
std::vector<double> SoundOnsetsMs(const WaveFile& wave) {
  const std::span<const std::uint8_t> data = WaveFile_Data(wave);
  const std::size_t channels = wave.format.channels;
  const std::size_t frames = data.size() / 2 / channels;
  std::vector<int> levels(frames);
  int loudest = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    const std::size_t at = i * channels * 2;
    const auto sample = static_cast<std::int16_t>(data[at] | data[at + 1] << 8);
    levels[i] = std::abs(static_cast<int>(sample));
    loudest = std::max(loudest, levels[i]);
  }
  const double rate = wave.format.samplesPerSecond;
  const std::size_t gap = static_cast<std::size_t>(rate * 0.2);
  std::vector<double> onsets;
  std::size_t quietSince = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    if (levels[i] * 3 < loudest) {
      continue;
    }
    if (i - quietSince >= gap || (onsets.empty() && i == quietSince)) {
      onsets.push_back(static_cast<double>(i) * 1000.0 / rate);
    }
    quietSince = i + 1;
  }
  return onsets;
}

void SetPlayMovie(int value) {
  const std::string key = "PlayMovie=";
  std::string config = ReadText("zefconfig.ini");
  const std::size_t at = config.find(key);
  ASSERT_NE(at, std::string::npos) << config;
  config.replace(at + key.size(), 10, datakit::ProfileStructText(value));
  WriteText("zefconfig.ini", config);
}

std::string Captures(int first, int last) {
  std::string lines;
  for (int frame = first; frame <= last; ++frame) {
    lines += std::to_string(frame) + " capture\n";
  }
  return lines;
}

TEST(MovieEndToEnd, AFreshStartPlaysTheMovieInStepWithItsSoundThenTheTitle) {
  ASSERT_TRUE(CopyDemoWorldHere(DemoMovie::Included));
  WriteText("input.txt", Captures(0, 150) + "20 down right\n21 up right\n260 capture\n270 close\n");
  ASSERT_EQ(RunBuiltProgram(kRun), 0) << ReadText("stderr.txt");

  const std::map<int, int> shown = CapturedMovieFrames(0, 150);
  const std::map<int, std::uint32_t> times = PresentedTimes();
  // The right click in frames 20-21 did not skip the first showing.
  ASSERT_GE(shown.at(40), 0);
  EXPECT_GT(shown.at(40), shown.at(20));
  std::vector<double> flashMs;
  for (const int flash : datakit::DEMO_MOVIE_FLASH_FRAMES) {
    for (const auto& [frame, number] : shown) {
      CapturedPicture picture;
      ASSERT_TRUE(ReadCapturedPng(CapturedFramePath("shots", frame), picture));
      if (number == flash || (number == flash + 1 && ShowsWhiteFlash(picture))) {
        flashMs.push_back(times.at(frame));
        break;
      }
    }
  }
  ASSERT_EQ(flashMs.size(), 3u) << "every flash was seen";

  // Every movie frame is shown, none skipped, each 40 ms after the one before:
  // frame n comes within 40n - 50 to 40n + 10 ms of frame 0 (the sync step
  // waits while the picture is ahead, so it runs up to one wait early).
  std::map<int, std::uint32_t> firstShownMs;
  for (const auto& [frame, number] : shown) {
    if (number >= 0 && firstShownMs.count(number) == 0) {
      firstShownMs[number] = times.at(frame);
    }
  }
  ASSERT_EQ(firstShownMs.begin()->first, 0);
  const int lastNumber = firstShownMs.rbegin()->first;
  EXPECT_EQ(firstShownMs.size(), static_cast<std::size_t>(lastNumber + 1)) << "no frame skipped";
  for (const auto& [number, ms] : firstShownMs) {
    SCOPED_TRACE(number);
    const auto sinceFirst = static_cast<std::int64_t>(ms) - firstShownMs.at(0);
    EXPECT_GE(sinceFirst, 40 * number - 50);
    EXPECT_LE(sinceFirst, 40 * number + 10);
  }

  // The sounds up to the movie's last picture; the title's music follows.
  int lastMovieFrame = 0;
  for (const auto& [frame, number] : shown) {
    lastMovieFrame = number >= 0 ? frame : lastMovieFrame;
  }
  ASSERT_LT(lastMovieFrame, 150) << "the movie ended";
  WaveFile wave;
  ASSERT_TRUE(WaveFile_Load(wave, "sound.wav"));
  std::vector<double> onsets = SoundOnsetsMs(wave);
  std::erase_if(onsets, [&](double ms) { return ms > times.at(lastMovieFrame); });
  ASSERT_EQ(onsets.size(), 4u) << "the chime and three clicks";
  for (std::size_t i = 0; i < flashMs.size(); ++i) {
    SCOPED_TRACE(i);
    // The picture runs a little ahead of the sound heard, never behind it.
    EXPECT_GE(onsets[i + 1], flashMs[i]) << "a flash and its click";
    EXPECT_LE(onsets[i + 1], flashMs[i] + 60.0) << "a flash and its click";
  }

  CapturedPicture title;
  ASSERT_TRUE(ReadCapturedPng(CapturedFramePath("shots", 260), title));
  EXPECT_EQ(MovieFrameNumber(title), -1) << "the title follows";
  EXPECT_NE(ReadText("zefconfig.ini").find("PlayMovie=0000000000"), std::string::npos);
}

// The demo movie as a general reader sees it: its headers give the codecs,
// the pictures and the sound's length.
TEST(MovieEndToEnd, TheDemoMovieOpensWithAGeneralReader) {
  ASSERT_TRUE(CopyDemoWorldHere(DemoMovie::Included));
  std::string path = datakit::DEMO_MOVIE_FILE;
  std::replace(path.begin(), path.end(), '\\', '/');
  AVFormatContext* file = nullptr;
  ASSERT_EQ(avformat_open_input(&file, path.c_str(), nullptr, nullptr), 0);
  ASSERT_GE(avformat_find_stream_info(file, nullptr), 0);
  ASSERT_EQ(file->nb_streams, 2u);
  const AVStream& video = *file->streams[0];
  const AVStream& sound = *file->streams[1];
  EXPECT_EQ(video.codecpar->codec_id, AV_CODEC_ID_MPEG4);
  EXPECT_EQ(video.codecpar->width, datakit::DEMO_MOVIE_WIDTH);
  EXPECT_EQ(video.nb_frames, datakit::DEMO_MOVIE_FRAMES);
  EXPECT_EQ(sound.codecpar->codec_id, AV_CODEC_ID_MP3);
  EXPECT_EQ(sound.codecpar->sample_rate, datakit::DEMO_MOVIE_SOUND_RATE);
  ASSERT_GT(sound.duration, 0) << "the sound's length is in its header";
  const double soundSeconds = static_cast<double>(sound.duration) * av_q2d(sound.time_base);
  EXPECT_NEAR(soundSeconds, datakit::DEMO_MOVIE_SOUND_SECONDS, 0.1);
  avformat_close_input(&file);
}

TEST(MovieEndToEnd, LaterStartsSkipOnARightClickAndTheButtonReplaysIt) {
  ASSERT_TRUE(CopyDemoWorldHere(DemoMovie::Included));
  SetPlayMovie(0);
  WriteText("input.txt",
            "10 capture\n20 down right\n21 up right\n30 capture\n"
            "40 move 400 512\n45 down left\n46 up left\n" +
                Captures(70, 72) + "400 capture\n410 close\n");
  ASSERT_EQ(RunBuiltProgram(kRun), 0) << ReadText("stderr.txt");
  const std::map<int, int> shown = CapturedMovieFrames(0, 400);
  EXPECT_GE(shown.at(10), 0) << "the movie plays";
  EXPECT_EQ(shown.at(30), -1) << "skipped to the title";
  EXPECT_GE(shown.at(72), 0) << "the movie button plays it again";
  EXPECT_EQ(shown.at(400), -1) << "and the title comes back";
}

TEST(MovieEndToEnd, ClosingTheWindowMidMovieEndsCleanly) {
  ASSERT_TRUE(CopyDemoWorldHere(DemoMovie::Included));
  WriteText("input.txt", "30 capture\n40 close\n");
  ASSERT_EQ(RunBuiltProgram(kRun), 0) << ReadText("stderr.txt");
  EXPECT_NE(ReadText("stderr.txt").find("frames 40"), std::string::npos) << ReadText("stderr.txt");
  EXPECT_GE(CapturedMovieFrames(30, 30).at(30), 0);
}

TEST(MovieEndToEnd, WithoutTheFileTheTitleComesAtOnce) {
  ASSERT_TRUE(CopyDemoWorldHere());
  WriteText("input.txt", "1 capture\n2 close\n");
  ASSERT_EQ(RunBuiltProgram(kRun), 0) << ReadText("stderr.txt");
  CapturedPicture picture;
  ASSERT_TRUE(ReadCapturedPng(CapturedFramePath("shots", 1), picture));
  EXPECT_EQ(MovieFrameNumber(picture), -1);
  int lit = 0;
  for (std::size_t i = 0; i < picture.rgb.size(); i += 3) {
    lit += picture.rgb[i] + picture.rgb[i + 1] + picture.rgb[i + 2] > 60 ? 1 : 0;
  }
  EXPECT_GT(lit, 800 * 600 / 4) << "the title screen is drawn";
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
