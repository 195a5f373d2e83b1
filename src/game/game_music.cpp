#include "game/game_music.h"

#include "game/game.h"
#include "game/game_sound_steps.h"

int g_MusicId = -1;
int g_ResumeMusicId = -1;

bool Game_PlayMusic(Game* game, int textId) {
  Game_DeleteMusicStream(game);
  const bool opened = Game_OpenMusicStream(game, textId);
  g_MusicId = textId;
  return opened;
}

void Game_StopMusic(Game* game) {
  Game_DeleteMusicStream(game);
  g_MusicId = -1;
  g_ResumeMusicId = g_MusicId;
}

void Game_PauseMusic(Game* game) {
  if (game->music != nullptr) {
    Game_SetMusicRunning(game, false);
  }
}

void Game_ResumeMusic(Game* game) {
  if (game->music != nullptr) {
    Game_SetMusicRunning(game, true);
  }
}

void Game_UpdateMusic(Game* game) {
  if (game->music != nullptr) {
    Game_RewindMusicAtEnd(game);
  }
}

void GameMusic_Reset() {
  g_MusicId = -1;
  g_ResumeMusicId = -1;
}
