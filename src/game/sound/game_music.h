#pragma once
// sound/: the game's sound. The eight effect channels and the click channel
// (sound_channels) and the background music (game_music).
//
// The game's background-music helpers and the numbers of the music playing:
// at most one MusicStream, in Game.music.
class Game;

// Text number of the music file playing, -1 none.
extern int g_MusicId;
// The music to come back to after a change (kept by the screens that change it).
extern int g_ResumeMusicId;

// Replaces the music with a new stream of the file named by text textId and
// runs it; the result is the stream's open result (0 when it opened). The
// stream is kept even when the file does not open (it plays nothing), and
// g_MusicId becomes textId either way.
int Game_PlayMusic(Game* game, int textId);
// Stops and deletes the music; g_MusicId and g_ResumeMusicId both become -1.
void Game_StopMusic(Game* game);
void Game_PauseMusic(Game* game);
void Game_ResumeMusic(Game* game);
// Once a frame: rewinds music that has reached its end, so it loops.
void Game_UpdateMusic(Game* game);
// Stops and deletes the music without touching the numbers (shutdown).
void Game_FreeMusic(Game* game);

void GameMusic_Reset();
