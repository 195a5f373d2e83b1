#pragma once
// The sound device: one output at a time, opened in four steps that each can
// fail on their own, static buffers made from PCM, streamed voices fed from any
// thread, and the master line that scales everything the program plays.
//
// All mixing is our own (see audio_mixer.h); the output runs at the rate the
// backend obtained, and every source is converted to it. The master line is the
// program's own output level: the desktop's volume is never read or changed.
#include <cstddef>
#include <cstdint>
#include <span>

namespace plat {

// Everything is mixed, and streamed voices are written, as interleaved stereo
// signed 16-bit frames at the device's mixing rate.
inline constexpr int MIX_CHANNELS = 2;

// Chosen once at start: the SDL backend (default) or the headless one.
void UseHeadlessAudio(bool headless);
bool UsingHeadlessAudio();

// PCM as a wave file describes it.
struct PcmFormat {
  std::uint16_t formatTag = 0;  // 1 = PCM, the only one played
  std::uint16_t channels = 0;
  std::uint32_t samplesPerSecond = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bitsPerSample = 0;
};

struct AudioDevice;
struct AudioBuffer;
struct AudioStream;

// Start-up, in this order. Create answers null when the audio system cannot be
// reached or a device is already open; every later step answers false on
// failure and leaves the device for AudioDevice_Release.
AudioDevice* AudioDevice_Create();
bool AudioDevice_SetCooperativeLevel(AudioDevice* device);
bool AudioDevice_CreatePrimaryBuffer(AudioDevice* device);  // opens the output
bool AudioDevice_CommitListener(AudioDevice* device);       // starts mixing
// Stops the output. Buffers and streams still alive go silent and stay safe to use.
void AudioDevice_Release(AudioDevice* device);
// The device whose output runs, or null.
AudioDevice* AudioDevice_Running();
// Mixing rate of a running device, 0 otherwise.
int AudioDevice_MixRate(const AudioDevice* device);
// "48000 Hz, 2 channels, S16, 512-frame buffer" for the log; false before the output is open.
bool AudioDevice_DescribeOutput(const AudioDevice* device, char* text, std::size_t size);

// A static buffer of `bytes` bytes of PCM; null for a format the mixer cannot
// play (not PCM, not 1 or 2 channels of 8 or 16 bits, block align that does not
// match, rate outside 100..200000 Hz), a size outside 4 bytes..256 MiB, a
// wave that converted to the mixing format would pass 256 MiB, or when its
// memory cannot be had.
AudioBuffer* AudioBuffer_Create(AudioDevice* device, const PcmFormat& format, std::uint32_t bytes);
// The buffer's bytes to fill; empty when the lock fails.
std::span<std::uint8_t> AudioBuffer_Lock(AudioBuffer* buffer);
// Converts what was written to the mixing format (resampled to the mix rate).
void AudioBuffer_Unlock(AudioBuffer* buffer);
void AudioBuffer_Play(AudioBuffer* buffer, bool loop);  // from the current position
void AudioBuffer_Stop(AudioBuffer* buffer);
void AudioBuffer_Rewind(AudioBuffer* buffer);
// Hundredths of a decibel, -10000..0 (gain 10^(v/2000)).
void AudioBuffer_SetVolume(AudioBuffer* buffer, std::int32_t volume);
inline constexpr std::uint32_t AUDIO_STATUS_PLAYING = 0x1;
inline constexpr std::uint32_t AUDIO_STATUS_LOOPING = 0x4;
std::uint32_t AudioBuffer_GetStatus(AudioBuffer* buffer);
void AudioBuffer_Release(AudioBuffer* buffer);

// A streamed voice: a ring of `capacityFrames` stereo 16-bit frames at the mix
// rate. One producer thread writes; the mixer plays what was written and plays
// silence while the ring is empty. Null without a running device.
AudioStream* AudioStream_Create(AudioDevice* device, std::size_t capacityFrames);
// Producer side, safe from any one thread: copies up to `count` interleaved
// frames into free space and returns how many fitted.
std::size_t AudioStream_Write(AudioStream* stream, const std::int16_t* frames, std::size_t count);
std::size_t AudioStream_FreeFrames(AudioStream* stream);
// Frames the mixer has played from the ring since it was created.
std::uint64_t AudioStream_PlayedFrames(AudioStream* stream);
// A hook run on the mixing thread after every mixing pass, to top the ring up;
// it must not call the AudioStream_* control functions below. Null removes it
// and returns only once no pass runs it any more.
void AudioStream_SetRefill(AudioStream* stream, void (*refill)(void* context), void* context);
void AudioStream_Play(AudioStream* stream);
void AudioStream_Stop(AudioStream* stream);
// Drops what is written and not yet played; the producer must not write meanwhile.
void AudioStream_Flush(AudioStream* stream);
void AudioStream_SetVolume(AudioStream* stream, std::int32_t volume);
void AudioStream_Release(AudioStream* stream);

// The master line, 0..65535 (65535 = unchanged). It exists without a device and
// keeps its value across devices; the mixer applies it last.
void AudioMasterLine_Set(std::uint16_t value);
std::uint16_t AudioMasterLine_Get();

}  // namespace plat
