#include "demo-world/content/demo_movie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "datakit/synth.h"

namespace datakit {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr int kTitleCardFrames = 25;  // the first second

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

}  // namespace

std::uint32_t DemoMoviePixel(int frame, int x, int y) {
  for (int bit = 0; bit < DEMO_MOVIE_BLOCK_COUNT; ++bit) {
    if (InBlock(bit, x, y)) {
      return (frame >> (DEMO_MOVIE_BLOCK_COUNT - 1 - bit) & 1) != 0 ? kWhite : kBlack;
    }
  }
  if (InFlash(frame)) {
    return kWhite;
  }
  return frame < kTitleCardFrames ? TitleCard(frame, x, y) : MovingShapes(frame, x, y);
}

std::vector<float> DemoMovieSound() {
  Track track{DEMO_MOVIE_SOUND_RATE, {}};
  track.samples.assign(static_cast<std::size_t>(DEMO_MOVIE_SOUND_RATE * DEMO_MOVIE_SOUND_SECONDS),
                       0.0F);
  AddChime(track);
  for (const double seconds : DEMO_MOVIE_CLICK_SECONDS) {
    AddClick(track, seconds);
  }
  return track.samples;
}

}  // namespace datakit
