#pragma once
// The volume settings in percent over the program's one master line (0..65535,
// applied last by its own mixer; the desktop's volume is never touched). The
// kinds of line a setting names all reach that one line; the wave-output and
// synthesizer kinds write half the value and read it back doubled.
#include <cstdint>

enum : std::int32_t {
  MIXER_LINE_SPEAKERS = 4,  // the master volume
  MIXER_LINE_SYNTHESIZER = 0x1004,
  MIXER_LINE_COMPACT_DISC = 0x1005,
  MIXER_LINE_WAVE_OUT = 0x1008,
};

struct VolumeControl {
  std::int32_t componentType = MIXER_LINE_SPEAKERS;  // the kind of line the next call names
};

void VolumeControl_Construct(VolumeControl& control);
void VolumeControl_Destruct(VolumeControl& control);

// percent is held to 0..100; value := percent * 65535 / 100, rounded to nearest.
bool VolumeControl_SetVolume(VolumeControl& control, std::int32_t percent);
// percent := value * 100 / 65535, rounded to nearest.
std::int32_t VolumeControl_GetVolume(VolumeControl& control);

bool VolumeControl_SetMasterVolume(VolumeControl& control, std::int32_t percent);
bool VolumeControl_SetCdVolume(VolumeControl& control, std::int32_t percent);
bool VolumeControl_SetWaveVolume(VolumeControl& control, std::int32_t percent);
bool VolumeControl_SetMidiVolume(VolumeControl& control, std::int32_t percent);
std::int32_t VolumeControl_GetMasterVolume(VolumeControl& control);
std::int32_t VolumeControl_GetCdVolume(VolumeControl& control);
std::int32_t VolumeControl_GetWaveVolume(VolumeControl& control);
