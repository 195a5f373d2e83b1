#pragma once
// A sound channel: holds one wave at a time in a static buffer of the sound
// device. Every load makes a new buffer (which stops what the channel played);
// every play starts from the beginning at the volume of the sound level given.
// A channel made without a device is silent: loads answer 1, plays do nothing.
#include <cstdint>
#include <string_view>

#include "engine/wave_file.h"
#include "platform/audio_device.h"

struct SoundBuffer {
  plat::AudioDevice* directSound = nullptr;  // not owned; null keeps the channel silent
  plat::AudioBuffer* buffer = nullptr;       // owned; the last wave loaded
};

// The channel for interface clicks, made beside the game's eight channels.
extern SoundBuffer* g_UiSoundChannel;

// Results of SoundBuffer_LoadWave.
enum : std::int32_t {
  WAVE_LOAD_OK = 0,
  WAVE_LOAD_NO_DEVICE = 1,
  WAVE_LOAD_UNREADABLE = 2,  // no such file, or not a wave file with "fmt " and "data"
  WAVE_LOAD_CREATE_FAILED = 3,
  WAVE_LOAD_LOCK_FAILED = 4,
};

void SoundBuffer_Construct(SoundBuffer& channel, plat::AudioDevice* directSound);
// After result 2 the channel keeps its previous buffer; after 3 it has none.
// Only the header is read before the buffer is made, so a file that names
// more samples than a buffer can take is refused (3) without reading them.
std::int32_t SoundBuffer_LoadWave(SoundBuffer& channel, std::string_view path);
// The same for a wave already read and parsed: results 0, 1, 3 and 4.
std::int32_t SoundBuffer_SetWave(SoundBuffer& channel, const WaveFile& wave);
// Releases the current buffer and makes an empty one of `size` bytes.
bool SoundBuffer_Create(SoundBuffer& channel, const WaveFormat& format, std::uint32_t size);
// Sets the volume for `soundLevel`, then plays the buffer from its start.
void SoundBuffer_Play(SoundBuffer& channel, bool loop, std::int32_t soundLevel);
void SoundBuffer_Stop(SoundBuffer& channel);
void SoundBuffer_SetVolume(SoundBuffer& channel, std::int32_t level);
void SoundBuffer_Release(SoundBuffer& channel);
void SoundBuffer_Destruct(SoundBuffer& channel);

// Hundredths of a decibel for a sound level: (19 - level) * -500, the level
// held to 0..19, so 19 and 20 both play at full volume and 0 at -95 dB.
std::int32_t SoundBuffer_VolumeForLevel(std::int32_t level);
