#pragma once
// The demo world's opening movie, drawn and synthesised by code: a title card
// with a chime, then shapes moving; white flashes at 1, 2 and 3 seconds, each
// with a click in the sound, so a run can see picture and sound agree. Every
// frame carries its number at the bottom as eight black or white blocks,
// which survive the lossy codec.
#include <cstdint>
#include <string>
#include <vector>

#include "datakit/synth.h"

namespace datakit {

inline constexpr const char* DEMO_MOVIE_FILE = "movie\\opening.avi";
inline constexpr int DEMO_MOVIE_WIDTH = 400;
inline constexpr int DEMO_MOVIE_HEIGHT = 250;
inline constexpr int DEMO_MOVIE_FRAMES = 126;  // the demuxer never delivers the last one
inline constexpr int DEMO_MOVIE_FRAME_RATE = 25;
// The first of the two white frames of each flash, at 1, 2 and 3 seconds.
inline constexpr int DEMO_MOVIE_FLASH_FRAMES[] = {25, 50, 75};
inline constexpr double DEMO_MOVIE_CLICK_SECONDS[] = {1.0, 2.0, 3.0};
inline constexpr int DEMO_MOVIE_SOUND_RATE = 44100;
inline constexpr double DEMO_MOVIE_SOUND_SECONDS = 7.0;

// The frame-number blocks, most significant bit first, in movie pixels.
inline constexpr int DEMO_MOVIE_BLOCK_COUNT = 8;
inline constexpr int DEMO_MOVIE_BLOCK_LEFT = 72;
inline constexpr int DEMO_MOVIE_BLOCK_TOP = 226;
inline constexpr int DEMO_MOVIE_BLOCK_SIZE = 32;  // wide; half as tall

// The colour 0x00RRGGBB of pixel (x, y), top row 0, of frame `frame`.
std::uint32_t DemoMoviePixel(int frame, int x, int y);
// The sound as it should be heard, mono at DEMO_MOVIE_SOUND_RATE.
Track DemoMovieSound();

// Writes the movie under outDir (a host path); false when it cannot be encoded
// or written.
bool WriteDemoMovie(const std::string& outDir);

}  // namespace datakit
