/*
 * Creates and destroys the sound device, the numbered effect channels and the click channel, and
 * plays or stops waves by channel number. Channels are made on the device's DirectSound object
 * whether or not the device initialised, so later calls find buffers in place. ChannelAt turns
 * out-of-range numbers into null, which both play and stop check. The overloads without a channel
 * array go through g_Game and g_Config.
 */
#include "game/sound/sound_channels.h"

#include <cstdio>

#include "engine/config_options.h"
#include "engine/volume_control.h"
#include "game/spine/game.h"
#include "game/tables/game_tables.h"
#include "game/ui/option_levels.h"

namespace {

constexpr char kSoundDeviceFailed[] =
    "\xC1\x6E\xAD\xB5\xB8\xCB\xB8\x6D\xAB\xD8\xA5\xDF\xA5\xA2\xB1\xD1";  // 聲音裝置建立失敗

// Each channel is a heap SoundBuffer bound to the given audio device when it is constructed.
SoundBuffer* NewChannel(plat::AudioDevice* directSound) {
  auto* channel = new SoundBuffer;
  SoundBuffer_Construct(*channel, directSound);
  return channel;
}

// Takes the pointer by reference, so the slot becomes null and a second delete finds nothing.
void DeleteChannel(SoundBuffer*& channel) {
  if (channel != nullptr) {
    SoundBuffer_Destruct(*channel);
    delete channel;
    channel = nullptr;
  }
}

SoundBuffer* ChannelAt(SoundChannelArray channels, std::int32_t channel) {
  return channel >= 0 && channel < SOUND_CHANNEL_COUNT ? channels[static_cast<std::size_t>(channel)]
                                                       : nullptr;
}

}  // namespace

void CreateGameSound(SoundDevice*& device, SoundChannelArray channels) {
  device = new SoundDevice;
  SoundDevice_Construct(*device);
  if (SoundDevice_Init(*device) != SOUND_INIT_OK) {
    SoundDevice_Log("Init DirectSound Error\n");
    SoundDevice_ShowMessageBox(kSoundDeviceFailed);
  } else {
    SoundDevice_Log("Init DirectSound .....OK\n");
    char format[96];
    // The format line is logged only when the device can describe its output; 96 bytes bound the
    // description and 128 the full line, which snprintf truncates to fit.
    if (SoundDevice_DescribeOutput(*device, format, sizeof format)) {
      char line[128];
      std::snprintf(line, sizeof line, "Sound output: %s\n", format);
      SoundDevice_Log(line);
    }
  }
  plat::AudioDevice* directSound = SoundDevice_GetDirectSound(*device);
  for (SoundBuffer*& channel : channels) {
    channel = NewChannel(directSound);
  }
  g_UiSoundChannel = NewChannel(directSound);
}

void DeleteSoundChannels(SoundChannelArray channels) {
  for (SoundBuffer*& channel : channels) {
    DeleteChannel(channel);
  }
  DeleteChannel(g_UiSoundChannel);
}

void DeleteSoundDevice(SoundDevice*& device) {
  if (device != nullptr) {
    SoundDevice_Destruct(*device);
    delete device;
    device = nullptr;
  }
}

void PlayWaveOnChannel(SoundChannelArray channels, std::int32_t channel, std::int32_t sound,
                       bool loop, std::int32_t soundLevel) {
  if (SoundBuffer* target = ChannelAt(channels, channel)) {
    // Loads on every play, so a channel holds only the last sound it was given.
    SoundBuffer_LoadWave(*target, FindWaveFileName(sound));
    SoundBuffer_Play(*target, loop, soundLevel);
  }
}

void StopWaveChannel(SoundChannelArray channels, std::int32_t channel) {
  if (SoundBuffer* target = ChannelAt(channels, channel)) {
    SoundBuffer_Stop(*target);
  }
}

void ApplyMusicLevel(std::int32_t musicLevel) {
  // A temporary control, constructed, used once and destructed on each call.
  VolumeControl control;
  VolumeControl_Construct(control);
  VolumeControl_SetMasterVolume(control, MasterVolumeOf(musicLevel));
  VolumeControl_Destruct(control);
}

void PlayWaveOnChannel(std::int32_t channel, std::int32_t sound, bool loop) {
  if (g_Game == nullptr) {
    return;
  }
  PlayWaveOnChannel(g_Game->soundChannels, channel, sound, loop, g_Config.sound);
}

void StopWaveChannel(std::int32_t channel) {
  if (g_Game != nullptr) {
    StopWaveChannel(g_Game->soundChannels, channel);
  }
}
