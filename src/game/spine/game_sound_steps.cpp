/*
 * Routes the sound device's log and message boxes to the game's log and window, creates the device
 * and channels, and sets the configured music level. It frees channels, music and device at
 * shutdown.
 */
#include "game/spine/game_sound_steps.h"

#include "engine/config_options.h"
#include "engine/log.h"
#include "engine/sound_device.h"
#include "game/sound/game_music.h"
#include "game/sound/sound_channels.h"
#include "game/spine/game.h"

namespace {

void LogSoundLine(const char* text) {
  Log_Printf(&g_Log, "%s", text);
}

void ShowSoundBox(const char* text) {
  // The sink takes only the text, so it shows the box through g_Game.
  Game_MessageBox(g_Game, text);
}

}  // namespace

void Game_InitSound(Game* game) {
  SoundDevice_SetLogSink(LogSoundLine);
  SoundDevice_SetMessageBoxSink(ShowSoundBox);
  CreateGameSound(game->soundDevice, game->soundChannels);
}

void Game_ApplyStartVolume(Game*) {
  ApplyMusicLevel(g_Config.music);
}

void Game_FreeSoundChannels(Game* game) {
  DeleteSoundChannels(game->soundChannels);
  Game_FreeMusic(game);
}

void Game_FreeSoundDevice(Game* game) {
  DeleteSoundDevice(game->soundDevice);
}
