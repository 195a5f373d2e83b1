#pragma once
// The headless runner's sound capture (QUORVEL_AUDIO=FILE): the mixer is run
// as far as the virtual clock has gone at every frame, and everything it mixed
// is written as one WAV file when the run ends.
#include <string>

namespace plat::headless {

// An empty path captures nothing.
void AudioCapture_Start(const std::string& hostPath);
void AudioCapture_OnFrame();
void AudioCapture_Finish();

}  // namespace plat::headless
