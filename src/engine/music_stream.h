#pragma once
// Background music: one music file played as an audio-only stream. It plays
// from its opening until stopped; the owner calls MusicStream_LoopIfEnded once a
// frame, which seeks back to the start once the stream has reached its end.
// The stream's clock is its decoded position, in 100-nanosecond units.
#include <cstdint>
#include <string_view>

#include "platform/music_source.h"

struct MusicStream {
  plat::MusicSource* stream = nullptr;  // owned; null until MusicStream_Open
  std::int64_t duration = 0;            // as the file reports it when opened
};

// The failed step of MusicStream_Open (3 is never produced).
enum : std::int32_t {
  MUSIC_OPEN_OK = 0,
  MUSIC_OPEN_CREATE = 1,
  MUSIC_OPEN_INITIALISE = 2,
  MUSIC_OPEN_AUDIO_STREAM = 4,
  MUSIC_OPEN_FILE = 5,
};

void MusicStream_Construct(MusicStream& music);
void MusicStream_Destruct(MusicStream& music);
// 0 when playing, else the failed step. A stream that failed plays nothing.
std::int32_t MusicStream_Open(MusicStream& music, std::string_view path);
void MusicStream_Play(MusicStream& music);
void MusicStream_Stop(MusicStream& music);
// Back to the start; a running stream plays on from there.
void MusicStream_Rewind(MusicStream& music);
std::int64_t MusicStream_GetTime(const MusicStream& music);
std::int64_t MusicStream_GetDuration(const MusicStream& music);
// Rewinds when the clock is at or past the duration, or when the decoding has
// reached the end of a file whose reported duration is longer than its sound.
void MusicStream_LoopIfEnded(MusicStream& music);
