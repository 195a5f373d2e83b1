#pragma once
// The one sound device: opened in four steps, each of which can fail on its own.
// Channels (SoundBuffer) are made on the device it hands out; a device that did
// not open completely hands out none, so those channels stay silent.
//
// Its log lines and message boxes go through two sinks that the program sets at
// start-up (to its log file and its message box); until then they go nowhere.
#include <cstddef>
#include <cstdint>

#include "platform/audio_device.h"

struct SoundDevice {
  plat::AudioDevice* directSound = nullptr;  // owned; null until the first step succeeded
  bool primaryBuffer = false;
  bool listener = false;
};

// The failed step of SoundDevice_Init.
enum : std::int32_t {
  SOUND_INIT_OK = 0,
  SOUND_INIT_CREATE = 1,
  SOUND_INIT_COOPERATIVE_LEVEL = 2,
  SOUND_INIT_PRIMARY_BUFFER = 3,
  SOUND_INIT_LISTENER = 4,
};

void SoundDevice_Construct(SoundDevice& device);
// 0, or the failed step. What the earlier steps made stays for the destructor.
std::int32_t SoundDevice_Init(SoundDevice& device);
// The device for new channels: null unless every step succeeded.
plat::AudioDevice* SoundDevice_GetDirectSound(const SoundDevice& device);
// The output format obtained, for the log: false when there is none.
bool SoundDevice_DescribeOutput(const SoundDevice& device, char* text, std::size_t size);
void SoundDevice_Destruct(SoundDevice& device);

// Where the sound module's log lines and Big5 message boxes go. Null restores
// the default, which drops them.
using SoundTextSink = void (*)(const char* text);
void SoundDevice_SetLogSink(SoundTextSink sink);
void SoundDevice_SetMessageBoxSink(SoundTextSink sink);
void SoundDevice_Log(const char* text);
void SoundDevice_ShowMessageBox(const char* big5Text);
