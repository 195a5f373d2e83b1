#pragma once
// The game's sound channels: the device, eight channels addressed by number
// from event and animation scripts, and the click channel g_UiSoundChannel.
// The functions take the game object's fields explicitly.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/sound_buffer.h"
#include "engine/sound_device.h"
#include "game/spine/game_devices.h"

inline constexpr std::size_t WAVE_TABLE_NAME_BYTES = 64;  // one wave-table row

using SoundChannelArray = std::span<SoundBuffer*, SOUND_CHANNEL_COUNT>;

// Start-up: makes and opens the device, logging "Init DirectSound .....OK" (and
// the output format) or "Init DirectSound Error" with a message box, then makes
// the eight channels and g_UiSoundChannel on it. A failed device leaves silent
// channels and the game goes on.
void CreateGameSound(SoundDevice*& device, SoundChannelArray channels);
// Shutdown: deletes the eight channels, then g_UiSoundChannel.
void DeleteSoundChannels(SoundChannelArray channels);
void DeleteSoundDevice(SoundDevice*& device);

// Loads the wave of wave-table row `sound` into channel `channel` and plays it at
// `soundLevel`. waveTable holds rows of 64 bytes, each a zero-terminated name
// (a row without a terminator ends at its 64th byte). A channel outside 0..7,
// a missing channel or a row outside the table is ignored.
void PlayWaveOnChannel(SoundChannelArray channels, std::span<const char> waveTable,
                       std::int32_t channel, std::int32_t sound, bool loop,
                       std::int32_t soundLevel);
void StopWaveChannel(SoundChannelArray channels, std::int32_t channel);

// The same on the game's own channels, wave table and sound level: what event
// and animation scripts call. Nothing happens without a game object.
void PlayWaveOnChannel(std::int32_t channel, std::int32_t sound, bool loop);
void StopWaveChannel(std::int32_t channel);

// The master volume for the music level: level * 5 percent, the level held to 0..20.
void ApplyMusicLevel(std::int32_t musicLevel);
