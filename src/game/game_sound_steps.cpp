/*
 * Every sound step is empty here, and opening a music stream always fails, so Game.music never
 * gets a stream.
 */
#include "game/game_sound_steps.h"

void Game_InitSound(Game*) {}

void Game_ApplyStartVolume(Game*) {}

void Game_FreeSoundChannels(Game*) {}

void Game_FreeSoundDevice(Game*) {}

bool Game_OpenMusicStream(Game*, int) {
  return false;
}

void Game_DeleteMusicStream(Game*) {}

void Game_SetMusicRunning(Game*, bool) {}

void Game_RewindMusicAtEnd(Game*) {}
