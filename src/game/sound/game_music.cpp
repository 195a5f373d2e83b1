/*
 * Manages the single background-music stream in Game.music and the global numbers of the music
 * playing and the music to resume. Playing always frees the old stream first, and pause, resume
 * and the per-frame update act only when a stream exists.
 */
#include "game/sound/game_music.h"

#include "engine/music_stream.h"
#include "engine/text_res.h"
#include "game/spine/game.h"

int g_MusicId = -1;
int g_ResumeMusicId = -1;

void Game_FreeMusic(Game* game) {
  if (game->music != nullptr) {
    MusicStream_Stop(*game->music);
    MusicStream_Destruct(*game->music);
    delete game->music;
    game->music = nullptr;
  }
}

int Game_PlayMusic(Game* game, int textId) {
  Game_FreeMusic(game);
  game->music = new MusicStream;
  MusicStream_Construct(*game->music);
  const char* path = TextRes_GetString(&game->textRes, textId);
  // A text id without a string gives MUSIC_OPEN_FILE without an attempt to open.
  const int result = path != nullptr ? MusicStream_Open(*game->music, path) : MUSIC_OPEN_FILE;
  g_MusicId = textId;
  return result;
}

void Game_StopMusic(Game* game) {
  Game_FreeMusic(game);
  g_MusicId = -1;
  g_ResumeMusicId = g_MusicId;
}

void Game_PauseMusic(Game* game) {
  if (game->music != nullptr) {
    MusicStream_Stop(*game->music);
  }
}

void Game_ResumeMusic(Game* game) {
  if (game->music != nullptr) {
    MusicStream_Play(*game->music);
  }
}

void Game_UpdateMusic(Game* game) {
  if (game->music != nullptr) {
    MusicStream_LoopIfEnded(*game->music);
  }
}

void GameMusic_Reset() {
  g_MusicId = -1;
  g_ResumeMusicId = -1;
}
