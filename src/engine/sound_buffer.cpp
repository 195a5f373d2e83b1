/*
 * Keeps one device buffer per channel. Both loaders go through FillNewBuffer, which makes a buffer
 * of exactly the wave's byte size through SoundBuffer_Create, locks it, hands it to a fill
 * callback and unlocks it. SoundBuffer_Create releases the current buffer first, so every load
 * that gets past its own checks drops the previous sound. Play sets the volume, rewinds and starts
 * the buffer, and SoundBuffer_VolumeForLevel maps the level to a volume.
 */
#include "engine/sound_buffer.h"

#include <algorithm>
#include <cstring>

SoundBuffer* g_UiSoundChannel = nullptr;

void SoundBuffer_Construct(SoundBuffer& channel, plat::AudioDevice* directSound) {
  channel = SoundBuffer{directSound, nullptr};
}

namespace {

// A new buffer for `size` bytes of `format`, locked and filled by `fill`.
template <typename Fill>
std::int32_t FillNewBuffer(SoundBuffer& channel, const WaveFormat& format, std::size_t size,
                           const Fill& fill) {
  // From here on the channel's previous buffer is gone, whatever the outcome.
  if (!SoundBuffer_Create(channel, format, static_cast<std::uint32_t>(size))) {
    return WAVE_LOAD_CREATE_FAILED;
  }
  const std::span<std::uint8_t> locked = plat::AudioBuffer_Lock(channel.buffer);
  if (locked.size() < size) {
    return WAVE_LOAD_LOCK_FAILED;
  }
  // first(size) gives the fill exactly the wave's length even when the lock yielded more bytes.
  const bool filled = fill(locked.first(size));
  plat::AudioBuffer_Unlock(channel.buffer);
  // A failed fill releases the new buffer, so the channel ends with no buffer at all and the
  // result is 2.
  if (!filled) {
    SoundBuffer_Release(channel);
    return WAVE_LOAD_UNREADABLE;
  }
  return WAVE_LOAD_OK;
}

}  // namespace

std::int32_t SoundBuffer_LoadWave(SoundBuffer& channel, std::string_view path) {
  if (channel.directSound == nullptr) {
    return WAVE_LOAD_NO_DEVICE;
  }
  plat::FileSource file;
  WaveHeader header;
  // Failing here returns before SoundBuffer_Create, so the previous buffer stays.
  if (!file.Open(path) || !WaveFile_ReadHeader(file, header)) {
    return WAVE_LOAD_UNREADABLE;
  }
  // The buffer is made from what the header names before a sample is read:
  // a file naming more than a buffer can hold is refused unread, and the
  // samples go straight into the buffer.
  return FillNewBuffer(channel, header.format, header.dataSize, [&](std::span<std::uint8_t> out) {
    return WaveFile_ReadSamples(file, header, out);
  });
}

std::int32_t SoundBuffer_SetWave(SoundBuffer& channel, const WaveFile& wave) {
  if (channel.directSound == nullptr) {
    return WAVE_LOAD_NO_DEVICE;
  }
  const std::span<const std::uint8_t> data = WaveFile_Data(wave);
  // The buffer is sized from data.size(), so the memcpy fills it exactly. The copy always reports
  // success, so SetWave never returns 2.
  return FillNewBuffer(channel, wave.format, data.size(), [&](std::span<std::uint8_t> out) {
    std::memcpy(out.data(), data.data(), data.size());
    return true;
  });
}

bool SoundBuffer_Create(SoundBuffer& channel, const WaveFormat& format, std::uint32_t size) {
  SoundBuffer_Release(channel);
  if (channel.directSound == nullptr) {
    return false;
  }
  const plat::PcmFormat pcm{format.formatTag, format.channels, format.samplesPerSecond,
                            format.blockAlign, format.bitsPerSample};
  channel.buffer = plat::AudioBuffer_Create(channel.directSound, pcm, size);
  return channel.buffer != nullptr;
}

void SoundBuffer_Play(SoundBuffer& channel, bool loop, std::int32_t soundLevel) {
  if (channel.directSound == nullptr) {
    return;
  }
  SoundBuffer_SetVolume(channel, soundLevel);
  if (channel.buffer != nullptr) {
    // Rewinding first makes a channel that is already playing restart from the beginning.
    plat::AudioBuffer_Rewind(channel.buffer);
    plat::AudioBuffer_Play(channel.buffer, loop);
  }
}

void SoundBuffer_Stop(SoundBuffer& channel) {
  plat::AudioBuffer_Stop(channel.buffer);
}

void SoundBuffer_SetVolume(SoundBuffer& channel, std::int32_t level) {
  if (channel.directSound != nullptr && channel.buffer != nullptr) {
    plat::AudioBuffer_SetVolume(channel.buffer, SoundBuffer_VolumeForLevel(level));
  }
}

void SoundBuffer_Release(SoundBuffer& channel) {
  plat::AudioBuffer_Release(channel.buffer);
  channel.buffer = nullptr;
}

void SoundBuffer_Destruct(SoundBuffer& channel) {
  SoundBuffer_Release(channel);
  channel.directSound = nullptr;
}

std::int32_t SoundBuffer_VolumeForLevel(std::int32_t level) {
  // Example: level 7 gives (19 - 7) * -500 = -6000, and level -3 is held to 0 and gives -9500.
  return (19 - std::clamp(level, 0, 19)) * -500;
}
