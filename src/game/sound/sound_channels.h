#pragma once
// The game's sound channels: the device, eight channels addressed by number
// from event and animation scripts, and the click channel g_UiSoundChannel.
// The functions take the game object's fields explicitly.
#include <cstdint>
#include <span>

#include "engine/sound_buffer.h"
#include "engine/sound_device.h"
#include "game/spine/game_devices.h"

using SoundChannelArray = std::span<SoundBuffer*, SOUND_CHANNEL_COUNT>;

// Start-up: makes and opens the device, logging "Init DirectSound .....OK" (and
// the output format) or "Init DirectSound Error" with a message box, then makes
// the eight channels and g_UiSoundChannel on it. A failed device leaves silent
// channels and the game goes on.
void CreateGameSound(SoundDevice*& device, SoundChannelArray channels);
// Shutdown: deletes the eight channels, then g_UiSoundChannel.
void DeleteSoundChannels(SoundChannelArray channels);
void DeleteSoundDevice(SoundDevice*& device);

// Loads the wave file named by row `sound` of g_WaveTable into channel `channel`
// and plays it at `soundLevel`; the load's result is not looked at, so a file
// that does not load (a row outside the table names none) plays again whatever
// the channel held. A channel outside 0..7 or not made is ignored.
void PlayWaveOnChannel(SoundChannelArray channels, std::int32_t channel, std::int32_t sound,
                       bool loop, std::int32_t soundLevel);
void StopWaveChannel(SoundChannelArray channels, std::int32_t channel);

// The same on the game's own channels and sound level: what event and
// animation scripts call. Nothing happens without a game object.
void PlayWaveOnChannel(std::int32_t channel, std::int32_t sound, bool loop);
void StopWaveChannel(std::int32_t channel);

// The master volume for the music level: level * 5 percent, the level held to 0..20.
void ApplyMusicLevel(std::int32_t musicLevel);
