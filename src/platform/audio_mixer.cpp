/*
 * Mixes every playing voice into one stereo 16-bit buffer per call to Render. Static voices read
 * from their own frame vector and advance their position. Streamed voices drain a single-producer,
 * single-consumer StreamRing whose read and write counters only grow, with slots taken modulo the
 * capacity. Render sums into a 32-bit accumulator under the mixer mutex, clamps and applies the
 * master gain, then releases that mutex before running the refill hooks under refillMutex_. Both
 * lists hold raw pointers, so each voice and hook must outlive its time in the list.
 */
#include "platform/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio_device.h"

namespace plat {

StreamRing::StreamRing(std::size_t capacityFrames)
    : samples_(capacityFrames * MIX_CHANNELS), capacity_(capacityFrames) {}

// The counters are running totals, so write - read is the number of frames held even after the
// slot index has wrapped. The acquire on read_ makes sure the consumer is done with slots before
// the producer reuses them.
std::size_t StreamRing::FreeFrames() const {
  const std::uint64_t read = read_.load(std::memory_order_acquire);
  const std::uint64_t write = write_.load(std::memory_order_relaxed);
  return capacity_ - static_cast<std::size_t>(write - read);
}

// Copies only what fits and stores write_ with release after the copy, so a reader that sees the
// new count also sees the samples. Example: capacity 4, write 6, read 3 leaves 1 free, so a count
// of 3 writes 1 frame at slot (6 % 4) * 2 = 4.
std::size_t StreamRing::Write(const std::int16_t* frames, std::size_t count) {
  const std::uint64_t write = write_.load(std::memory_order_relaxed);
  const std::size_t fitting = std::min(count, FreeFrames());
  for (std::size_t i = 0; i < fitting; ++i) {
    const std::size_t slot = static_cast<std::size_t>((write + i) % capacity_) * MIX_CHANNELS;
    samples_[slot] = frames[i * MIX_CHANNELS];
    samples_[slot + 1] = frames[i * MIX_CHANNELS + 1];
  }
  write_.store(write + fitting, std::memory_order_release);
  return fitting;
}

std::size_t StreamRing::Read(std::int16_t* out, std::size_t count) {
  const std::uint64_t read = read_.load(std::memory_order_relaxed);
  // This acquire pairs with the release in Write, so every frame counted here has been fully
  // copied in.
  const std::uint64_t write = write_.load(std::memory_order_acquire);
  const std::size_t available = std::min(count, static_cast<std::size_t>(write - read));
  for (std::size_t i = 0; i < available; ++i) {
    const std::size_t slot = static_cast<std::size_t>((read + i) % capacity_) * MIX_CHANNELS;
    out[i * MIX_CHANNELS] = samples_[slot];
    out[i * MIX_CHANNELS + 1] = samples_[slot + 1];
  }
  read_.store(read + available, std::memory_order_release);
  return available;
}

void StreamRing::Clear() {
  read_.store(write_.load(std::memory_order_acquire), std::memory_order_release);
}

void AudioMixer::AddVoice(MixVoice* voice) {
  std::lock_guard lock(mutex_);
  voices_.push_back(voice);
}

void AudioMixer::RemoveVoice(MixVoice* voice) {
  std::lock_guard lock(mutex_);
  std::erase(voices_, voice);
}

void AudioMixer::AddRefill(const MixRefill* refill) {
  std::lock_guard lock(refillMutex_);
  refills_.push_back(refill);
}

void AudioMixer::RemoveRefill(const MixRefill* refill) {
  std::lock_guard lock(refillMutex_);
  std::erase(refills_, refill);
}

// A non-looping voice that reaches its end stops, stays at its length and adds nothing for the
// rest of the pass. A looping voice wraps to frame 0, but a looping voice of zero length stops
// instead of spinning forever.
void AudioMixer::MixStatic(MixVoice& voice, std::int32_t* sum, std::size_t frames) {
  const std::size_t length = voice.frames.size() / MIX_CHANNELS;
  for (std::size_t i = 0; i < frames; ++i) {
    if (voice.position >= length) {
      if (!voice.looping || length == 0) {
        voice.playing = false;
        voice.position = length;
        return;
      }
      voice.position = 0;
    }
    for (int c = 0; c < MIX_CHANNELS; ++c) {
      const std::int32_t sample = voice.frames[voice.position * MIX_CHANNELS + c];
      // Adds 32768 before the shift to round the 16.16 product to the nearest integer. Example:
      // sample 1000 at gain 32768 gives 32800768 >> 16 = 500.
      sum[i * MIX_CHANNELS + c] += (sample * voice.gainQ16 + 32768) >> 16;
    }
    ++voice.position;
  }
}

void AudioMixer::MixStream(MixVoice& voice, std::int32_t* sum, std::size_t frames) {
  // The scratch buffer is reused between passes and only grows to the current pass size. Only the
  // `got` frames that were read are added.
  streamScratch_.resize(frames * MIX_CHANNELS);
  // A ring that runs dry leaves the rest of the pass silent; the voice plays on.
  const std::size_t got = voice.ring->Read(streamScratch_.data(), frames);
  for (std::size_t i = 0; i < got * MIX_CHANNELS; ++i) {
    sum[i] += (static_cast<std::int32_t>(streamScratch_[i]) * voice.gainQ16 + 32768) >> 16;
  }
}

void AudioMixer::Render(std::int16_t* out, std::size_t frames) {
  const std::size_t samples = frames * MIX_CHANNELS;
  {
    std::lock_guard lock(mutex_);
    // Resets the accumulator to zero for each pass. A 32-bit sum holds many full-scale voices
    // before it can overflow.
    sum_.assign(samples, 0);
    for (MixVoice* voice : voices_) {
      if (!voice->playing) {
        continue;
      }
      if (voice->ring != nullptr) {
        MixStream(*voice, sum_.data(), frames);
      } else {
        MixStatic(*voice, sum_.data(), frames);
      }
    }
    const std::int64_t master = AudioMasterLine_Get();
    for (std::size_t i = 0; i < samples; ++i) {
      // Clamps the sum to 16 bits before the master gain is applied. Dividing by 65535 with a
      // half-step pushed away from zero rounds the result. Example: a sum of 40000 clamps to
      // 32767, and a master of 65535 gives (32767 * 65535 + 32767) / 65535 = 32767.
      const std::int64_t clamped = std::clamp<std::int32_t>(sum_[i], -32768, 32767);
      const std::int64_t scaled = clamped * master;
      out[i] = static_cast<std::int16_t>((scaled + (scaled < 0 ? -32767 : 32767)) / 65535);
    }
  }
  // The mixer mutex has already been released here. Because RemoveRefill takes refillMutex_, it
  // waits for this loop to finish.
  std::lock_guard lock(refillMutex_);
  for (const MixRefill* refill : refills_) {
    refill->run(refill->context);
  }
}

std::int32_t GainFromHundredthsDb(std::int32_t volume) {
  // Example: -600 gives 65536 * 10^-0.3 ≈ 32846, about half. The floor of -10000 gives 1, and 0
  // gives 65536.
  const std::int32_t held = std::clamp(volume, -10000, 0);
  return static_cast<std::int32_t>(std::lround(65536.0 * std::pow(10.0, held / 2000.0)));
}

}  // namespace plat
