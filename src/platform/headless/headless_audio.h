#pragma once
// The headless sound output: the same mixer as the real backend, run only when
// a test or the headless runner steps it, at a fixed 48000 Hz stereo 16-bit.
// Everything mixed is kept so it can be read back or written to a WAV file.
// Failures of the device steps, of buffers and of music opening can be injected.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace plat::headless {

inline constexpr int HEADLESS_AUDIO_RATE = 48000;

// Mixes `frames` stereo frames from the running device and keeps them, in
// passes of 10 ms with the refill hooks run after each, as the real output
// does. False, and nothing kept, while no headless device runs.
bool StepAudio(std::size_t frames);
// Everything mixed since the last reset: interleaved left/right samples.
std::span<const std::int16_t> MixedAudio();
// Writes everything mixed as a 16-bit stereo PCM WAV file at a host path.
bool WriteMixedAudioWav(const std::string& hostPath);

// The next attempts of a device step (1 create, 2 co-operative level, 3 primary
// buffer, 4 listener) fail; 0 for none.
void FailAudioDeviceStep(int step);
// The next music opening fails at that step (1, 2, 4 or 5); 0 for none.
void FailMusicOpenStep(int step);
void FailAudioBufferCreate(bool fail);
void FailAudioBufferLock(bool fail);

// Forgets what was mixed and every injected failure, and sets the master line
// back to full. The device itself is left alone.
void ResetAudio();

// Asked by the platform layer itself.
bool AudioDeviceStepFails(int step);
bool MusicOpenStepFails(int step);
bool AudioBufferCreateFails();
bool AudioBufferLockFails();

}  // namespace plat::headless
