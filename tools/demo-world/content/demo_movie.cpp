#include "demo-world/content/demo_movie.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>

#include "datakit/avi_writer.h"
#include "datakit/mpeg4_writer.h"
#include "datakit/mpeg_audio_writer.h"
#include "datakit/synth.h"
#include "datakit/wave_writer.h"

namespace datakit {

namespace {

constexpr std::uint32_t kWhitePixel = 0xFFFFFF;
constexpr std::uint32_t kBlackPixel = 0x000000;
constexpr int kTitleCardFrames = 25;  // the first second
constexpr int kBitRate = 128000;

bool InFlash(int frame) {
  return std::any_of(std::begin(DEMO_MOVIE_FLASH_FRAMES), std::end(DEMO_MOVIE_FLASH_FRAMES),
                     [frame](int first) { return frame == first || frame == first + 1; });
}

// The block of bit `bit` (0 the most significant) covers (x, y).
bool InBlock(int bit, int x, int y) {
  const int left = DEMO_MOVIE_BLOCK_LEFT + bit * DEMO_MOVIE_BLOCK_SIZE;
  return x >= left && x < left + DEMO_MOVIE_BLOCK_SIZE && y >= DEMO_MOVIE_BLOCK_TOP &&
         y < DEMO_MOVIE_BLOCK_TOP + DEMO_MOVIE_BLOCK_SIZE / 2;
}

// A night-blue card with a gold frame and three bars, the game's colours.
std::uint32_t TitleCard(int frame, int x, int y) {
  const bool inFrame = x >= 80 && x < 320 && y >= 50 && y < 170;
  const bool onBorder = inFrame && (x < 86 || x >= 314 || y < 56 || y >= 164);
  if (onBorder) {
    return 0xD8B048;
  }
  const int glow = std::min(frame * 6, 120);
  if (inFrame && y >= 80 && y < 140 && (x - 110) % 64 < 44 && x >= 110 && x < 290) {
    return static_cast<std::uint32_t>(0x40 + glow) << 16 | 0x6080C0;
  }
  return 0x101838;
}

// A red disc gliding to the right and a green square rising and falling over a
// slowly brightening sky.
std::uint32_t MovingShapes(int frame, int x, int y) {
  const int t = frame - kTitleCardFrames;
  const int discX = 40 + t * 3;
  const int discY = 110;
  if ((x - discX) * (x - discX) + (y - discY) * (y - discY) < 30 * 30) {
    return 0xE03828;
  }
  const int squareX = 260;
  const int squareY = 90 + static_cast<int>(60 * std::sin(t * 2 * std::numbers::pi / 50));
  if (x >= squareX && x < squareX + 50 && y >= squareY && y < squareY + 50) {
    return 0x30C050;
  }
  const int sky = std::min(40 + t, 140);
  return static_cast<std::uint32_t>(sky / 2) << 16 | static_cast<std::uint32_t>(sky) << 8 | 0xA0;
}

// A bell-like chime for the title card: two partials fading out.
void AddChime(Track& track) {
  const Envelope bell{0.004, 0.5, 0.0, 0.05};
  AddTone(track, {0.10, 0.60, 880, 0, 0.30, Waveform::Sine, bell});
  AddTone(track, {0.10, 0.60, 1320, 0, 0.15, Waveform::Sine, bell});
}

// A short sharp click starting exactly at `seconds`.
void AddClick(Track& track, double seconds) {
  AddTone(track, {seconds, 0.012, 2000, 1000, 0.8, Waveform::Square, {0.0, 0.008, 0.0, 0.004}});
}

// The sound as 16-bit stereo, starting `skipped` samples in.
std::vector<std::int16_t> StereoPcm(const Track& mono, std::size_t skipped) {
  const std::vector<std::int16_t> pcm = ToPcm16(mono);
  std::vector<std::int16_t> stereo;
  for (std::size_t i = std::min(skipped, pcm.size()); i < pcm.size(); ++i) {
    stereo.push_back(pcm[i]);
    stereo.push_back(pcm[i]);
  }
  return stereo;
}

// The encoder delays its output by its initial padding: the sound goes in that
// many samples early, so that what is decoded lands on the pictures' marks.
MpegAudioTrack EncodeSound() {
  const Track sound = DemoMovieSound();
  const auto encode = [&sound](std::size_t skipped) {
    return EncodeMpegAudio(StereoPcm(sound, skipped), DEMO_MOVIE_SOUND_RATE, 2, kBitRate,
                           MpegAudioLayer::Layer3);
  };
  const MpegAudioTrack first = encode(0);
  if (!first.error.empty() || first.initialPadding <= 0) {
    return first;
  }
  return encode(static_cast<std::size_t>(first.initialPadding));
}

// Each picture's chunk, then the sound frames (one a chunk) that start before
// the next one.
std::vector<AviChunk> Interleave(const std::vector<AviChunk>& video, const MpegAudioTrack& sound) {
  std::vector<AviChunk> audio = MpegAudioChunks(sound, 1, 1);
  for (AviChunk& chunk : audio) {
    chunk.keyFrame = true;  // sound chunks are flagged in the index as key frames are
  }
  std::vector<AviChunk> chunks;
  std::size_t nextAudio = 0;
  for (std::size_t frame = 0; frame < video.size(); ++frame) {
    chunks.push_back(video[frame]);
    const double frameEnd = static_cast<double>(frame + 1) / DEMO_MOVIE_FRAME_RATE;
    while (nextAudio < audio.size() &&
           static_cast<double>(nextAudio * sound.frameSamples) / sound.rate < frameEnd) {
      chunks.push_back(audio[nextAudio++]);
    }
  }
  chunks.insert(chunks.end(), audio.begin() + static_cast<std::ptrdiff_t>(nextAudio), audio.end());
  return chunks;
}

}  // namespace

std::uint32_t DemoMoviePixel(int frame, int x, int y) {
  for (int bit = 0; bit < DEMO_MOVIE_BLOCK_COUNT; ++bit) {
    if (InBlock(bit, x, y)) {
      return (frame >> (DEMO_MOVIE_BLOCK_COUNT - 1 - bit) & 1) != 0 ? kWhitePixel : kBlackPixel;
    }
  }
  if (InFlash(frame)) {
    return kWhitePixel;
  }
  return frame < kTitleCardFrames ? TitleCard(frame, x, y) : MovingShapes(frame, x, y);
}

Track DemoMovieSound() {
  Track track{DEMO_MOVIE_SOUND_RATE, {}};
  track.samples.assign(static_cast<std::size_t>(DEMO_MOVIE_SOUND_RATE * DEMO_MOVIE_SOUND_SECONDS),
                       0.0F);
  AddChime(track);
  for (const double seconds : DEMO_MOVIE_CLICK_SECONDS) {
    AddClick(track, seconds);
  }
  return track;
}

bool WriteDemoMovie(const std::string& outDir) {
  const std::vector<AviChunk> video =
      EncodeMpeg4Chunks({DEMO_MOVIE_WIDTH, DEMO_MOVIE_HEIGHT, DEMO_MOVIE_FRAMES, DemoMoviePixel});
  const MpegAudioTrack sound = EncodeSound();
  if (video.empty() || !sound.error.empty()) {
    std::fprintf(stderr, "demo movie: %s\n",
                 video.empty() ? "the MPEG-4 encoder refused the video" : sound.error.c_str());
    return false;
  }
  AviRecipe recipe = Mpeg4AviRecipe(DEMO_MOVIE_WIDTH, DEMO_MOVIE_HEIGHT, "DIVX", video);
  recipe.streams.push_back(MpegAudioAviStream(sound));
  recipe.chunks = Interleave(video, sound);
  std::string relative = DEMO_MOVIE_FILE;
  std::replace(relative.begin(), relative.end(), '\\', '/');
  const std::filesystem::path path = std::filesystem::path(outDir) / relative;
  std::filesystem::create_directories(path.parent_path());
  return WriteBytesFile(path.string(), BuildAvi(recipe).bytes);
}

}  // namespace datakit
