#pragma once
// The steps of start-up and shutdown that belong to the sound and music
// module, and the music-stream operations behind the game's music helpers.
// Until that module exists there is no sound: the steps create nothing and
// write no log line, and no music stream ever opens.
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

// A new Game.music for the file named by text textId, running. False when the
// file cannot be opened; Game.music then stays null.
bool Game_OpenMusicStream(Game* game, int textId);

// Stops and deletes Game.music when there is one, and nulls it.
void Game_DeleteMusicStream(Game* game);

// Stops or runs Game.music (which exists).
void Game_SetMusicRunning(Game* game, bool running);

// Rewinds Game.music (which exists) when it has reached its end.
void Game_RewindMusicAtEnd(Game* game);
