#pragma once
// The headless sound output: the same mixer as the real backend at a fixed
// 48000 Hz stereo 16-bit, run as far as the virtual clock goes and whenever a
// test steps it. What a test steps is kept so it can be read back; what the
// clock mixes is kept only while KeepClockAudio is on (the runner's WAV
// capture). Failures of the device steps, of buffers, of music opening and of
// the movie's stream sound steps can be injected.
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
// Mixes from the running device up to virtual time `nowMs` (48 frames a ms),
// from where the clock last was; a clock set back only restarts from there.
// Called by the clock.
void FollowClock(std::uint32_t nowMs);
// Whether what the clock mixes is kept with what tests step.
void KeepClockAudio(bool keep);
// Everything kept since the last reset: interleaved left/right samples.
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
// The movie's stream sound: the next attempts of a step (1 device, 2
// co-operative level, 3 buffer, 4 lock) fail; 0 for none.
void FailStreamSoundStep(int step);

// Forgets what was mixed and every injected failure, stops keeping what the
// clock mixes, and sets the master line back to full. The device itself is
// left alone.
void ResetAudio();

// Asked by the platform layer itself.
bool AudioDeviceStepFails(int step);
bool MusicOpenStepFails(int step);
bool AudioBufferCreateFails();
bool AudioBufferLockFails();
bool StreamSoundStepFails(int step);

}  // namespace plat::headless
