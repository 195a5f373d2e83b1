/*
 * Owns the game's one music stream through the references in GameMusic. Play replaces any stream
 * with a new one, and Stop deletes it. Pause, Resume and Update act only when a stream exists.
 */
#include "game/game_music.h"

namespace {

void DeleteStream(MusicStream*& music) {
  if (music != nullptr) {
    MusicStream_Stop(*music);
    MusicStream_Destruct(*music);
    delete music;
    music = nullptr;
  }
}

}  // namespace

std::int32_t GameMusic_Play(const GameMusic& game, std::int32_t textId, const char* path) {
  DeleteStream(game.music);
  game.music = new MusicStream;
  MusicStream_Construct(*game.music);
  // With no path the new stream is still created but never opened, and MUSIC_OPEN_FILE is
  // returned.
  const std::int32_t result = path != nullptr ? MusicStream_Open(*game.music, path) : MUSIC_OPEN_FILE;
  game.musicId = textId;
  return result;
}

void GameMusic_Stop(const GameMusic& game) {
  DeleteStream(game.music);
  game.musicId = -1;
  // musicId is already -1 here, so the resume number becomes -1 too.
  game.resumeMusicId = game.musicId;
}

void GameMusic_Pause(MusicStream* music) {
  if (music != nullptr) {
    MusicStream_Stop(*music);
  }
}

void GameMusic_Resume(MusicStream* music) {
  if (music != nullptr) {
    MusicStream_Play(*music);
  }
}

void GameMusic_Update(MusicStream* music) {
  if (music != nullptr) {
    MusicStream_LoopIfEnded(*music);
  }
}
