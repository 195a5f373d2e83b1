// MoviePlayer_UpdateFrame: the per-frame step that keeps the picture with the
// sound, and the wait for a growing input.
#include <algorithm>
#include <array>
#include <cstdint>

#include "movie/movie_player.h"
#include "platform/clock.h"

namespace {

// The sound renderer's clock counts its two seconds of prefilled sound ahead
// of what is heard: with it taken off, the difference is 0 in step.
constexpr std::int64_t kAudioLeadMs = 2000;
constexpr std::int64_t kAheadToleranceMs = 10;
// A video behind by more than each of these drops one more frame.
constexpr std::array<std::int64_t, 6> kDropThresholdsMs = {-50, -100, -150, -200, -250, -300};
// No single wait is longer: a hostile frame rate would otherwise put the
// window thread to sleep for days.
constexpr std::int64_t kLongestSyncSleepMs = 1000;
// A sound clock that has not moved for this long of the game's time has
// stopped (the output no longer takes sound): the pictures stop following it.
constexpr std::uint32_t kStoppedSoundClockMs = 500;
constexpr double kRefillShare = 0.95;
constexpr std::uint32_t kBufferPollMs = 10;

void PauseSoundIfPlaying(MovieComponents& parts) {
  if (!parts.AudioPaused()) {
    parts.audioRenderer->TogglePause();
  }
}

void ResumeSoundIfPaused(MovieComponents& parts) {
  if (parts.AudioPaused()) {
    parts.audioRenderer->TogglePause();
  }
}

// Waits until the prebuffer's worth of a growing input has arrived (or all of
// it), then lets the demuxer see what came.
void BufferGrowingInput(MoviePlayer* player) {
  MovieComponents& parts = *player->components;
  MediaInput& input = *parts.input;
  PauseSoundIfPlaying(parts);
  if (input.GetAvailableSize() < input.GetTotalSize()) {
    const std::uint32_t base = input.GetAvailableSize();
    std::uint32_t arrived = base;
    player->bufferPercent = 0;
    player->buffering = true;
    while (arrived < input.GetPrebufferSize() + base &&
           input.GetAvailableSize() < input.GetTotalSize()) {
      plat::SleepMs(kBufferPollMs);
      arrived = input.GetAvailableSize();
      const std::uint32_t prebuffer = input.GetPrebufferSize();
      player->bufferPercent = prebuffer == 0 ? 100 : (arrived * 100 - base * 100) / prebuffer;
    }
    player->buffering = false;
    player->waitingForData = false;
  }
  parts.demuxer->Rescan();
  ResumeSoundIfPaused(parts);
}

bool ReadingNearArrivedEnd(MediaInput& input) {
  return kRefillShare * input.GetAvailableSize() < input.GetReadPosition() &&
         input.GetAvailableSize() < input.GetTotalSize();
}

// Whether the sound clock moved within the last half second of the game's time.
bool SoundClockMoving(MoviePlayer* player, std::uint32_t audioMs) {
  const std::uint32_t now = plat::TimeMs();
  if (audioMs != player->soundClockMs) {
    player->soundClockMs = audioMs;
    player->soundClockMovedAtMs = now;
  }
  return now - player->soundClockMovedAtMs <= kStoppedSoundClockMs;
}

// Waits while the picture is ahead of the sound and drops frames while it lags.
void FollowSoundClock(MoviePlayer* player) {
  MovieComponents& parts = *player->components;
  const std::int64_t video = MoviePlayer_GetVideoTimeMs(player);
  const std::int64_t audio =
      player->hasAudio ? std::int64_t{MoviePlayer_GetAudioTimeMs(player)} : video + kAudioLeadMs;
  if (!parts.AudioHoldsDevice() ||
      (player->hasAudio && !SoundClockMoving(player, static_cast<std::uint32_t>(audio)))) {
    return;
  }
  const std::int64_t ahead = video - audio + kAudioLeadMs;
  if (ahead == 0) {
    return;
  }
  if (ahead > kAheadToleranceMs) {
    plat::SleepMs(static_cast<std::uint32_t>(std::min(ahead / 2, kLongestSyncSleepMs)));
  }
  for (const std::int64_t threshold : kDropThresholdsMs) {
    if (ahead < threshold) {
      parts.videoBuffer->DropFrame();
      ++player->framesShown;
    }
  }
}

// After the last frame of a complete growing input: lets the demuxer find
// frames that arrived since, with the sound held meanwhile.
ByteBuffer* RescanForFrame(MovieComponents& parts) {
  PauseSoundIfPlaying(parts);
  parts.demuxer->Rescan();
  ByteBuffer* frame = parts.videoBuffer->GetNextFrame();
  ResumeSoundIfPaused(parts);
  return frame;
}

}  // namespace

int MoviePlayer_UpdateFrame(MoviePlayer* player, bool, const MovieRect& destination) {
  MovieComponents& parts = *player->components;
  const bool growing = MoviePlayer_InputGrowing(player);
  if (growing && (ReadingNearArrivedEnd(*parts.input) || player->waitingForData)) {
    BufferGrowingInput(player);
  }
  for (;;) {
    if (player->paused) {
      return 0;
    }
    FollowSoundClock(player);
    ByteBuffer* frame = parts.videoBuffer->GetNextFrame();
    ++player->framesShown;
    if (frame == nullptr && growing) {
      if (!MoviePlayer_InputComplete(player)) {
        BufferGrowingInput(player);
        continue;
      }
      frame = RescanForFrame(parts);
    }
    if (frame == nullptr) {
      MoviePlayer_Stop(player);
      return MOVIE_ENDED;
    }
    if (!player->paused) {
      parts.videoRenderer->DrawFrame(frame, destination,
                                     parts.demuxer->GetCurrentFrame(MEDIA_ANY_STREAM),
                                     parts.videoDecoder->IsRgbOutput());
    }
    return 0;
  }
}
