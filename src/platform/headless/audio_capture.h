#pragma once
// The headless runner's sound capture (QUORVEL_AUDIO=FILE): what the mixer
// mixes as the virtual clock moves is kept, and written as one WAV file when
// the run ends.
#include <string>

namespace plat::headless {

// An empty path captures nothing.
void AudioCapture_Start(const std::string& hostPath);
void AudioCapture_Finish();

}  // namespace plat::headless
