#pragma once
// The steps of start-up and shutdown that belong to the sound module.
class Game;

// Game_Init: the sound device (its log line, and its message box on failure,
// after which start-up goes on), the eight channels and the interface channel.
void Game_InitSound(Game* game);

// Game_Init: the master volume from the configured music level.
void Game_ApplyStartVolume(Game* game);

// Game_Destruct: the eight channels, the interface channel and the music.
void Game_FreeSoundChannels(Game* game);

// Game_Destruct, after the input: the sound device.
void Game_FreeSoundDevice(Game* game);
