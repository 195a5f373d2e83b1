/*
 * Converts percents to the one 16-bit master line and back. Each per-line setter and getter first
 * stores its kind in control.componentType and then calls the generic SetVolume or GetVolume.
 * Those read the field to decide whether to halve or double, and the field keeps the last kind
 * named afterwards. All rounding goes through MulDiv.
 */
#include "engine/volume_control.h"

#include <algorithm>

#include "platform/audio_device.h"

namespace {

constexpr std::int64_t kLineMaximum = 65535;

// a * b / c rounded to the nearest integer, halves away from zero.
std::int64_t MulDiv(std::int64_t a, std::int64_t b, std::int64_t c) {
  const std::int64_t product = a * b;
  const std::int64_t half = c / 2;
  // Adding half of c before the truncating division rounds to nearest: 50 * 65535 = 3276750, plus
  // 50, divided by 100 gives 32768.
  return (product >= 0 ? product + half : product - half) / c;
}

bool IsHalvedLine(std::int32_t componentType) {
  return componentType == MIXER_LINE_WAVE_OUT || componentType == MIXER_LINE_SYNTHESIZER;
}

bool SetLine(VolumeControl& control, std::int32_t componentType, std::int32_t percent) {
  control.componentType = componentType;
  return VolumeControl_SetVolume(control, percent);
}

std::int32_t GetLine(VolumeControl& control, std::int32_t componentType) {
  control.componentType = componentType;
  return VolumeControl_GetVolume(control);
}

}  // namespace

void VolumeControl_Construct(VolumeControl& control) {
  control = VolumeControl{};
}

void VolumeControl_Destruct(VolumeControl& control) {
  control = VolumeControl{};
}

bool VolumeControl_SetVolume(VolumeControl& control, std::int32_t percent) {
  std::int64_t value = MulDiv(std::clamp(percent, 0, 100), kLineMaximum, 100);
  if (IsHalvedLine(control.componentType)) {
    // For the wave and synthesizer kinds, 50% writes 32768 >> 1 = 16384.
    value >>= 1;
  }
  // The clamp keeps value within 0..65535, so the cast to 16 bits loses nothing; true is returned
  // whatever the line does.
  plat::AudioMasterLine_Set(static_cast<std::uint16_t>(value));
  return true;
}

std::int32_t VolumeControl_GetVolume(VolumeControl& control) {
  std::int64_t value = plat::AudioMasterLine_Get();
  if (IsHalvedLine(control.componentType)) {
    // Doubling undoes the halving: 16384 * 2 = 32768, and 32768 * 100 rounded over 65535 reads
    // back as 50.
    value *= 2;
  }
  return static_cast<std::int32_t>(MulDiv(value, 100, kLineMaximum));
}

bool VolumeControl_SetMasterVolume(VolumeControl& control, std::int32_t percent) {
  return SetLine(control, MIXER_LINE_SPEAKERS, percent);
}
bool VolumeControl_SetCdVolume(VolumeControl& control, std::int32_t percent) {
  return SetLine(control, MIXER_LINE_COMPACT_DISC, percent);
}
bool VolumeControl_SetWaveVolume(VolumeControl& control, std::int32_t percent) {
  return SetLine(control, MIXER_LINE_WAVE_OUT, percent);
}
bool VolumeControl_SetMidiVolume(VolumeControl& control, std::int32_t percent) {
  return SetLine(control, MIXER_LINE_SYNTHESIZER, percent);
}
std::int32_t VolumeControl_GetMasterVolume(VolumeControl& control) {
  return GetLine(control, MIXER_LINE_SPEAKERS);
}
std::int32_t VolumeControl_GetCdVolume(VolumeControl& control) {
  return GetLine(control, MIXER_LINE_COMPACT_DISC);
}
std::int32_t VolumeControl_GetWaveVolume(VolumeControl& control) {
  return GetLine(control, MIXER_LINE_WAVE_OUT);
}
