/*
 * Opens the audio device step by step, recording in the struct how far it got, and hands the
 * device out only when the last step succeeded. Text from the sound module is passed to two
 * replaceable sinks, which start out as a function that drops it.
 */
#include "engine/sound_device.h"

namespace {

// Default for both sinks, so Log and ShowMessageBox always have a function to call.
void DropText(const char*) {}

SoundTextSink g_logSink = &DropText;
SoundTextSink g_messageBoxSink = &DropText;

}  // namespace

void SoundDevice_Construct(SoundDevice& device) {
  device = SoundDevice{};
}

std::int32_t SoundDevice_Init(SoundDevice& device) {
  device.directSound = plat::AudioDevice_Create();
  if (device.directSound == nullptr) {
    return SOUND_INIT_CREATE;
  }
  if (!plat::AudioDevice_SetCooperativeLevel(device.directSound)) {
    return SOUND_INIT_COOPERATIVE_LEVEL;
  }
  device.primaryBuffer = plat::AudioDevice_CreatePrimaryBuffer(device.directSound);
  if (!device.primaryBuffer) {
    return SOUND_INIT_PRIMARY_BUFFER;
  }
  device.listener = plat::AudioDevice_CommitListener(device.directSound);
  if (!device.listener) {
    return SOUND_INIT_LISTENER;
  }
  return SOUND_INIT_OK;
}

plat::AudioDevice* SoundDevice_GetDirectSound(const SoundDevice& device) {
  // listener is true only when all four steps succeeded, because Init returns at the first failure
  // before reaching that step.
  return device.listener ? device.directSound : nullptr;
}

bool SoundDevice_DescribeOutput(const SoundDevice& device, char* text, std::size_t size) {
  return plat::AudioDevice_DescribeOutput(device.directSound, text, size);
}

void SoundDevice_Destruct(SoundDevice& device) {
  plat::AudioDevice_Release(device.directSound);
  device = SoundDevice{};
}

void SoundDevice_SetLogSink(SoundTextSink sink) {
  g_logSink = sink != nullptr ? sink : &DropText;
}
void SoundDevice_SetMessageBoxSink(SoundTextSink sink) {
  g_messageBoxSink = sink != nullptr ? sink : &DropText;
}
void SoundDevice_Log(const char* text) {
  g_logSink(text);
}
void SoundDevice_ShowMessageBox(const char* big5Text) {
  g_messageBoxSink(big5Text);
}
