#pragma once
// The mixer behind the sound device: every voice is summed into one stereo
// 16-bit stream at the output rate, the sum is clamped to 16 bits, and the
// master line's gain is applied last. Both backends run this same code: the
// SDL backend from its audio callback, the headless one when a test steps it.
//
// Locking: the mixer's mutex guards the voice list and every voice's play
// state. A streamed voice's ring is the exception: its producer writes without
// the mutex (see StreamRing), so a voice can be fed from any thread. Refill
// hooks run after each mixing pass under a separate mutex, never under the
// mixer's, so a hook may take its own lock and then call into the mixer.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio_device.h"

namespace plat {

// A single-producer, single-consumer ring of stereo frames. The producer (any
// one thread) writes into free space; the mixer reads what was written.
class StreamRing {
 public:
  explicit StreamRing(std::size_t capacityFrames);

  std::size_t CapacityFrames() const { return capacity_; }
  std::size_t FreeFrames() const;
  // Producer side: copies up to `count` interleaved stereo frames; returns how many fitted.
  std::size_t Write(const std::int16_t* frames, std::size_t count);
  // Consumer side: copies up to `count` frames out; returns how many there were.
  std::size_t Read(std::int16_t* out, std::size_t count);
  // Frames the consumer has taken since creation.
  std::uint64_t FramesRead() const { return read_.load(std::memory_order_acquire); }
  // Drops everything written and not yet read. Only while neither side runs.
  void Clear();

 private:
  std::vector<std::int16_t> samples_;
  std::size_t capacity_;
  std::atomic<std::uint64_t> read_{0};
  std::atomic<std::uint64_t> write_{0};
};

// One source of sound in the mix: either a static buffer of frames or a ring.
struct MixVoice {
  std::vector<std::int16_t> frames;  // static voices: interleaved stereo at the mix rate
  StreamRing* ring = nullptr;        // streamed voices read here instead
  std::size_t position = 0;          // static voices: next frame to play
  bool playing = false;
  bool looping = false;
  std::int32_t gainQ16 = 65536;  // 1.0 in 16.16 fixed point
};

// Called after every mixing pass, on the mixing thread.
struct MixRefill {
  void (*run)(void* context) = nullptr;
  void* context = nullptr;
};

class AudioMixer {
 public:
  explicit AudioMixer(int rate) : rate_(rate) {}

  int Rate() const { return rate_; }
  std::mutex& Mutex() { return mutex_; }

  // Voice list changes take the mixer's mutex themselves.
  void AddVoice(MixVoice* voice);
  void RemoveVoice(MixVoice* voice);
  void AddRefill(const MixRefill* refill);
  // Returns once no refill pass is running any more, so the hook may be freed.
  void RemoveRefill(const MixRefill* refill);

  // Mixes `frames` stereo frames into `out`, then runs the refill hooks.
  void Render(std::int16_t* out, std::size_t frames);

 private:
  void MixStatic(MixVoice& voice, std::int32_t* sum, std::size_t frames);
  void MixStream(MixVoice& voice, std::int32_t* sum, std::size_t frames);

  const int rate_;
  std::mutex mutex_;
  std::vector<MixVoice*> voices_;
  std::vector<std::int32_t> sum_;
  std::vector<std::int16_t> streamScratch_;
  std::mutex refillMutex_;
  std::vector<const MixRefill*> refills_;
};

// Gain in 16.16 fixed point for a volume in hundredths of a decibel
// (gain = 10^(v/2000)); volumes are held to -10000..0.
std::int32_t GainFromHundredthsDb(std::int32_t volume);

}  // namespace plat
