#pragma once
// The demo world's sounds, all synthesised: the two interface clicks, a few
// effects for its wave table, and a short piece of music that loops seamlessly.
#include <array>
#include <string>

#include "datakit/synth.h"
#include "datakit/wave_writer.h"

namespace datakit {

// Names as the game's data gives them, relative to the world's folder.
inline constexpr const char* kDemoStartWave = "wav\\start.wav";
inline constexpr const char* kDemoClickWave = "wav\\1001.wav";
inline constexpr std::array<const char*, 4> kDemoEffectWaves = {"wav\\hit.wav", "wav\\heal.wav",
                                                                "wav\\step.wav", "wav\\magic.wav"};
inline constexpr const char* kDemoMusic = "music\\theme.wav";

// Writes `track` as the wave file `name` (relative to outDir, "\\" separated)
// in the format `spec`, making its folder.
void WriteDemoTrack(const std::string& outDir, const char* name, const Track& track,
                    const WaveSpec& spec);

// Writes every file above under outDir (a host path), making the folders.
void WriteDemoSounds(const std::string& outDir);

}  // namespace datakit
