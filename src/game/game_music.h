#pragma once
// The game's background music: at most one MusicStream, the text number of the
// music playing and the one to resume. The functions take these explicitly, so
// the game object's Game_PlayMusic and its neighbours are one-line wrappers.
#include <cstdint>

#include "engine/music_stream.h"

struct GameMusic {
  MusicStream*& music;         // the game's stream, null when none
  std::int32_t& musicId;       // text number of the music playing, -1 for none
  std::int32_t& resumeMusicId;
};

// Deletes the current stream, opens `path` (the file named by text `textId`) in a
// new one and runs it; musicId := textId whatever the result, which is handed back.
std::int32_t GameMusic_Play(const GameMusic& game, std::int32_t textId, const char* path);
// Deletes the stream; musicId and resumeMusicId both become -1.
void GameMusic_Stop(const GameMusic& game);
// Stop or run the stream when there is one (window deactivated or activated).
void GameMusic_Pause(MusicStream* music);
void GameMusic_Resume(MusicStream* music);
// Once a frame: seeks back to the start when the stream has reached its end.
void GameMusic_Update(MusicStream* music);
