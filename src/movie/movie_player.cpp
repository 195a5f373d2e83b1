#include "movie/movie_player.h"

#include <cstring>

#include "movie/clamped_int.h"
#include "movie/standard_movie_components.h"
#include "platform/clock.h"

namespace {

constexpr int kBinaryMode = 1;
constexpr int kFullVolume = 100;

std::uint32_t Silence(std::uint8_t* buffer, std::uint32_t bytes) {
  std::memset(buffer, 0, bytes);
  return bytes;
}

void StartVideo(MoviePlayer* player) {
  MovieComponents& parts = *player->components;
  if (parts.videoDecoder->Attach(parts.demuxer) != MEDIA_OK) {
    return;
  }
  parts.OpenVideoFormat(player->window, parts.demuxer->GetWidth(MEDIA_ANY_STREAM),
                        parts.demuxer->GetHeight(MEDIA_ANY_STREAM),
                        parts.videoDecoder->GetPreferredFormat());
  // The buffer sizes its frame from the decoder, so only after the format is set.
  if (parts.videoDecoder->SetOutputFormat(parts.videoRenderer->GetPixelFormat()) == MEDIA_OK) {
    parts.videoBuffer->Attach(parts.videoDecoder);
  }
  player->hasVideo = true;
}

void StartAudio(MoviePlayer* player) {
  MovieComponents& parts = *player->components;
  if (parts.audioDecoder == nullptr || parts.audioDecoder->Attach(parts.demuxer) != MEDIA_OK) {
    return;
  }
  if (parts.audioRenderer->Open(player->window, parts.audioDecoder->GetOutputFormat()) ==
      MEDIA_OK) {
    // The decoder read ahead while attaching; its reset drops that sound, so
    // the demuxer goes back to the first byte for the sound to start there.
    parts.audioDecoder->Reset();
    parts.demuxer->SeekAudioBytes(MEDIA_ANY_STREAM, 0);
    parts.audioRenderer->SetVolume(kFullVolume);
    parts.audioRenderer->SetFillCallback(player, MoviePlayer_FillAudio);
    // A sound that does not play would hold the picture to a clock that never
    // moves: without the device the picture follows the game's pacing.
    if (parts.audioRenderer->Play() != MEDIA_OK) {
      parts.audioRenderer->Close();
    }
  }
  player->hasAudio = true;
}

}  // namespace

MoviePlayer* MoviePlayer_Construct(plat::WindowHandle window, plat::DisplayDevice* directDraw,
                                   const plat::SurfaceRef& primary) {
  return MoviePlayer_ConstructWith(window,
                                   std::make_unique<StandardMovieComponents>(directDraw, primary));
}

MoviePlayer* MoviePlayer_ConstructWith(plat::WindowHandle window,
                                       std::unique_ptr<MovieComponents> components) {
  auto* player = new MoviePlayer;
  player->window = window;
  player->components = std::move(components);
  return player;
}

bool MoviePlayer_OpenFile(MoviePlayer* player, const char* fileName) {
  return player->components->input->Open(fileName, kBinaryMode) == MEDIA_OK;
}

bool MoviePlayer_Start(MoviePlayer* player) {
  MovieComponents& parts = *player->components;
  if (parts.demuxer->Attach(parts.input) != MEDIA_OK) {
    player->started = false;
    return false;
  }
  // Set before the sound's Play, whose prefill already asks the fill callback
  // for the first two seconds: a player not yet started would answer silence.
  player->started = true;
  player->framesShown = 0;
  player->audioBytesRequested = 0;
  if (parts.demuxer->HasVideo(MEDIA_ANY_STREAM) != 0) {
    StartVideo(player);
  }
  if (parts.demuxer->HasAudio(MEDIA_ANY_STREAM) != 0) {
    StartAudio(player);
  }
  player->soundClockMs = MoviePlayer_GetAudioTimeMs(player);
  player->soundClockMovedAtMs = plat::TimeMs();
  return true;
}

void MoviePlayer_PauseAudio(MoviePlayer* player) {
  player->paused = true;
  player->components->audioRenderer->TogglePause();
}

void MoviePlayer_Stop(MoviePlayer* player) {
  MovieComponents& parts = *player->components;
  if (!player->paused) {
    MoviePlayer_PauseAudio(player);
  }
  if (player->started) {
    const std::lock_guard<std::mutex> lock(player->mutex);
    if (player->hasAudio) {
      parts.audioRenderer->Stop();
    }
    player->started = false;
    player->buffering = false;
    player->bufferPercent = 0;
    if (player->hasVideo) {
      parts.videoBuffer->StopThread();
    }
  }
  player->started = false;
  player->paused = true;
  player->audioBytesRequested = 0;
  player->framesShown = 0;
  parts.demuxer->Rewind();
  if (player->hasAudio) {
    parts.audioDecoder->Reset();
  }
  parts.videoRenderer->Reset();
}

std::int32_t MoviePlayer_GetVideoTimeMs(MoviePlayer* player) {
  const double rate = player->components->demuxer->GetFrameRate(MEDIA_ANY_STREAM);
  return TruncateToInt32(player->framesShown * 1000.0 / rate);
}

std::uint32_t MoviePlayer_GetAudioTimeMs(MoviePlayer* player) {
  return player->components->audioRenderer->GetPlayedMs();
}

std::int32_t MoviePlayer_GetDurationSeconds(MoviePlayer* player) {
  MediaDemuxer& demuxer = *player->components->demuxer;
  if (!player->hasVideo) {
    return 0;
  }
  return TruncateToInt32(demuxer.GetFrameCount(MEDIA_ANY_STREAM) /
                         demuxer.GetFrameRate(MEDIA_ANY_STREAM));
}

bool MoviePlayer_InputGrowing(const MoviePlayer* player) {
  return (player->components->input->GetFlags() & MEDIA_INPUT_GROWING) != 0;
}

bool MoviePlayer_InputComplete(const MoviePlayer* player) {
  MediaInput& input = *player->components->input;
  return input.GetAvailableSize() >= input.GetTotalSize();
}

std::uint32_t MoviePlayer_FillAudio(void* context, std::uint8_t* buffer, std::uint32_t bytes) {
  auto* player = static_cast<MoviePlayer*>(context);
  if (player == nullptr || !player->started || player->paused) {
    return Silence(buffer, bytes);
  }
  player->audioBytesRequested += bytes;
  AudioDecoder* decoder = player->components->audioDecoder;
  if (decoder == nullptr) {
    return 0;
  }
  const std::uint32_t got = decoder->Read(buffer, bytes);
  if (got == bytes) {
    return bytes;
  }
  // At the end of a whole file: silence, not the decoded rest and then silence.
  if (!MoviePlayer_InputGrowing(player)) {
    return Silence(buffer, bytes);
  }
  if (!MoviePlayer_InputComplete(player)) {
    player->waitingForData = true;
    return got;
  }
  if (!player->audioEndHandled) {
    player->audioEndHandled = true;
    // Pausing twice flips the renderer back to playing; the player stays paused.
    MoviePlayer_PauseAudio(player);
    player->components->demuxer->Rescan();
    MoviePlayer_PauseAudio(player);
    return got;
  }
  return Silence(buffer, bytes);
}
