#pragma once
// The game object's devices. Game_Init creates the display, input and sound
// objects; the entry point creates the movie player; the options screens own
// the volume control while they are open; Game_PlayMusic creates the music.
struct VolumeControl;
struct MoviePlayer;
struct Display;
struct Input;
struct SoundDevice;
struct SoundBuffer;
struct MusicStream;

inline constexpr int SOUND_CHANNEL_COUNT = 8;

struct GameDeviceFields {
  VolumeControl* volumeControl = nullptr;
  MoviePlayer* moviePlayer = nullptr;
  Display* display = nullptr;
  Input* input = nullptr;
  SoundDevice* soundDevice = nullptr;
  SoundBuffer* soundChannels[SOUND_CHANNEL_COUNT] = {};
  MusicStream* music = nullptr;
};
