#pragma once
// MoviePlayer: plays the opening movie straight onto the display's primary
// surface, its sound through a stream of its own. The game creates it, opens
// the file, starts it, steps it once a frame until the step reports the end,
// and deletes it.
//
// Each step decides whether to wait, drop frames or show the next one so that
// the picture follows the sound clock, while that clock moves: one that stood
// still for half a second (an output that stopped taking sound) leaves the
// picture to the game's pace until it moves again. The sound is refilled from the sound
// renderer's timer thread through MoviePlayer_FillAudio; the flags and
// counters that thread reads or writes are atomics.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "game/spine/game_movie.h"
#include "movie/movie_components.h"
#include "platform/display_device.h"
#include "platform/window.h"

// Deleted with delete: its components go in the reverse order of their creation.
struct MoviePlayer {
  plat::WindowHandle window = nullptr;
  std::atomic<std::uint32_t> audioBytesRequested{0};  // asked for by the fill callback
  std::atomic<bool> started{false};
  std::atomic<bool> paused{false};           // never cleared once set
  std::atomic<bool> waitingForData{false};   // a growing input ran dry of sound
  std::atomic<bool> audioEndHandled{false};  // a growing input's sound end was handled
  bool hasAudio = false;                     // an audio decoder accepted the movie
  bool hasVideo = false;                     // a video decoder accepted the movie
  std::mutex mutex;                          // taken by MoviePlayer_Stop
  bool buffering = false;                    // waiting for a growing input
  std::uint32_t bufferPercent = 0;
  std::atomic<std::int32_t> framesShown{0};  // the video clock in frames
  // The sound clock as the frame step last read it, and the game's time when
  // it last moved: a clock that stands still leads the pictures no longer.
  std::uint32_t soundClockMs = 0;
  std::uint32_t soundClockMovedAtMs = 0;
  std::unique_ptr<MovieComponents> components;
};

// A player for the window with the real components, drawing onto `primary`.
MoviePlayer* MoviePlayer_Construct(plat::WindowHandle window, plat::DisplayDevice* directDraw,
                                   const plat::SurfaceRef& primary);
// A player over the components given (what tests use).
MoviePlayer* MoviePlayer_ConstructWith(plat::WindowHandle window,
                                       std::unique_ptr<MovieComponents> components);

// Opens the file through the input, binary; true when it opened.
bool MoviePlayer_OpenFile(MoviePlayer* player, const char* fileName);
// Wires the components and starts the sound; true when the demuxer accepted
// the file. A player that did not start ends on its first step.
bool MoviePlayer_Start(MoviePlayer* player);
// One game frame: 0 while the movie goes on, MOVIE_ENDED once it has ended and
// the player has stopped itself. The full-screen flag has no effect.
int MoviePlayer_UpdateFrame(MoviePlayer* player, bool fullScreen, const MovieRect& destination);
void MoviePlayer_Stop(MoviePlayer* player);
void MoviePlayer_PauseAudio(MoviePlayer* player);

// framesShown x 1000 / the frame rate, truncated and held to the int32 range.
std::int32_t MoviePlayer_GetVideoTimeMs(MoviePlayer* player);
// The sound renderer's played time.
std::uint32_t MoviePlayer_GetAudioTimeMs(MoviePlayer* player);
// Frame count / frame rate, truncated; 0 without video.
std::int32_t MoviePlayer_GetDurationSeconds(MoviePlayer* player);

// The sound renderer's fill callback (context: the player): `bytes` bytes of
// sound into `buffer`, silence while the player is not started or paused.
std::uint32_t MoviePlayer_FillAudio(void* context, std::uint8_t* buffer, std::uint32_t bytes);

// The input's file is still arriving (only a growing input sets the flag).
bool MoviePlayer_InputGrowing(const MoviePlayer* player);
// All of a growing input's file has arrived.
bool MoviePlayer_InputComplete(const MoviePlayer* player);
