/*
 * Wraps one platform music source that the MusicStream owns. Open drops any earlier source, then
 * builds, initialises, connects and opens the new one, caches its duration and starts it. Play,
 * Stop, Rewind and the time queries pass straight through to the source, and LoopIfEnded compares
 * the position against the cached duration.
 */
#include "engine/music_stream.h"

void MusicStream_Construct(MusicStream& music) {
  music = MusicStream{};
}

void MusicStream_Destruct(MusicStream& music) {
  plat::MusicSource_Release(music.stream);
  music = MusicStream{};
}

std::int32_t MusicStream_Open(MusicStream& music, std::string_view path) {
  // Opening again first releases the previous source. A step that fails after Create leaves the
  // partly set-up source in music.stream, where the next Destruct or Open releases it.
  MusicStream_Destruct(music);
  music.stream = plat::MusicSource_Create();
  if (music.stream == nullptr) {
    return MUSIC_OPEN_CREATE;
  }
  if (!plat::MusicSource_InitForReading(music.stream)) {
    return MUSIC_OPEN_INITIALISE;
  }
  if (!plat::MusicSource_AddAudioOutput(music.stream)) {
    return MUSIC_OPEN_AUDIO_STREAM;
  }
  if (!plat::MusicSource_OpenFile(music.stream, path)) {
    return MUSIC_OPEN_FILE;
  }
  // The duration is read once here, and LoopIfEnded compares against this cached value on every
  // frame.
  music.duration = plat::MusicSource_Duration(music.stream);
  plat::MusicSource_Run(music.stream);
  return MUSIC_OPEN_OK;
}

void MusicStream_Play(MusicStream& music) {
  plat::MusicSource_Run(music.stream);
}

void MusicStream_Stop(MusicStream& music) {
  plat::MusicSource_Stop(music.stream);
}

void MusicStream_Rewind(MusicStream& music) {
  plat::MusicSource_SeekToStart(music.stream);
}

std::int64_t MusicStream_GetTime(const MusicStream& music) {
  return plat::MusicSource_Position(music.stream);
}

std::int64_t MusicStream_GetDuration(const MusicStream& music) {
  return plat::MusicSource_Duration(music.stream);
}

void MusicStream_LoopIfEnded(MusicStream& music) {
  if (music.stream == nullptr) {
    return;
  }
  if (MusicStream_GetTime(music) >= music.duration || plat::MusicSource_HasEnded(music.stream)) {
    MusicStream_Rewind(music);
  }
}
