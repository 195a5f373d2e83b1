/*
 * Keeps the one process-wide sound device in g_device. It holds an output backend (SDL or
 * headless, chosen by g_headless), a mixer created once the output opens, and lists of the buffers
 * and streams that point back at the device. Start-up runs Create, SetCooperativeLevel,
 * CreatePrimaryBuffer (which opens the output and makes the mixer at the rate obtained) and
 * CommitListener (which starts the output); buffers and streams can be made only on a running
 * device. Every change to a voice goes through ChangeVoice under the mixer's mutex. Release clears
 * each back-pointer, so later calls on the remaining buffers and streams do nothing.
 */
#include "platform/audio_device.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/allocation.h"
#include "platform/audio_mixer.h"
#include "platform/audio_output.h"
#include "platform/headless/headless_audio.h"
#include "platform/pcm_sample.h"

namespace plat {

struct AudioDevice {
  std::unique_ptr<AudioOutput> output;
  // CreatePrimaryBuffer passes this to the output's Open and then reads its rate for the mixer and
  // for conversions.
  AudioOutputFormat format;
  std::unique_ptr<AudioMixer> mixer;  // made when the output opens
  bool running = false;
  std::vector<AudioBuffer*> buffers;
  std::vector<AudioStream*> streams;
};

struct AudioBuffer {
  AudioDevice* device = nullptr;  // null once the device is gone
  PcmFormat format;
  // The raw PCM that the caller fills through AudioBuffer_Lock. Unlock converts it into
  // voice.frames.
  std::vector<std::uint8_t> bytes;
  MixVoice voice;
};

struct AudioStream {
  explicit AudioStream(std::size_t capacityFrames) : ring(capacityFrames) {}
  AudioDevice* device = nullptr;
  StreamRing ring;
  MixVoice voice;
  MixRefill refill;
};

namespace {

bool g_headless = false;
AudioDevice* g_device = nullptr;
// Stored and read with relaxed ordering: it is a single value that guards no other data.
std::atomic<std::uint16_t> g_masterLine{65535};

// The most a buffer holds, as given and once converted to the mixing format.
constexpr std::uint64_t kMaxBufferBytes = 256u << 20;

// Frames of `inFrames` source frames at `inRate` once resampled to `outRate`.
std::uint64_t ResampledFrames(std::uint64_t inFrames, std::uint64_t inRate, std::uint64_t outRate) {
  // The result is rounded up. For example, 100 frames converted from 22050 Hz to 48000 Hz give
  // ceil(4800000/22050) = 218 frames.
  return (inFrames * outRate + inRate - 1) / inRate;
}

// A slow source grows by up to the ratio of the rates (480 times from 100 Hz
// to 48 kHz) when converted, so the converted size is bounded as well.
bool IsPlayable(const PcmFormat& format, std::uint32_t bytes, int mixRate) {
  if (!IsPlayablePcm(format) || bytes < 4 || bytes > kMaxBufferBytes) {
    return false;
  }
  // For example, 1000000 bytes of 8-bit mono at 100 Hz mixed at 48000 Hz become 480000000 stereo
  // frames, or 1.92e9 bytes, so the buffer is refused.
  const std::uint64_t converted =
      ResampledFrames(bytes / format.blockAlign, format.samplesPerSecond,
                      static_cast<std::uint64_t>(mixRate)) *
      MIX_CHANNELS * sizeof(std::int16_t);
  return converted <= kMaxBufferBytes;
}

// The source PCM as interleaved stereo frames at `mixRate`, by linear interpolation.
std::vector<std::int16_t> ConvertToMixFormat(const PcmFormat& format,
                                             std::span<const std::uint8_t> bytes, int mixRate) {
  // A trailing partial frame is dropped.
  const std::size_t inFrames = bytes.size() / format.blockAlign;
  if (inFrames == 0) {
    return {};
  }
  const std::uint64_t inRate = format.samplesPerSecond;
  const std::uint64_t outRate = static_cast<std::uint64_t>(mixRate);
  const auto outFrames = static_cast<std::size_t>(ResampledFrames(inFrames, inRate, outRate));
  std::vector<std::int16_t> out;
  if (!TryResize(out, outFrames * MIX_CHANNELS)) {
    return {};
  }
  for (std::size_t j = 0; j < outFrames; ++j) {
    // Output frame j lies at j*inRate/outRate in the source. For example, from 22050 Hz to 48000
    // Hz, j=3 gives index 1 and remainder 18150, a weight of 18150/48000 toward the next frame.
    const std::uint64_t source = j * inRate;
    const std::size_t index = static_cast<std::size_t>(source / outRate);
    const std::int64_t remainder = static_cast<std::int64_t>(source % outRate);
    // The last output frames would otherwise read past the end, so the next frame is clamped to
    // the last source frame.
    const std::size_t next = std::min(index + 1, inFrames - 1);
    for (int c = 0; c < MIX_CHANNELS; ++c) {
      // Mono is copied to both output channels.
      const int channel = format.channels == 2 ? c : 0;
      const std::int64_t a = PcmSampleAt(format, bytes.data() + index * format.blockAlign, channel);
      const std::int64_t b = PcmSampleAt(format, bytes.data() + next * format.blockAlign, channel);
      out[j * MIX_CHANNELS + c] =
          static_cast<std::int16_t>(a + (b - a) * remainder / static_cast<std::int64_t>(outRate));
    }
  }
  return out;
}

// Runs `change` on a voice under the mixer's lock; nothing once the device is gone.
template <typename Owner, typename Change>
void ChangeVoice(Owner* owner, Change change) {
  if (owner == nullptr || owner->device == nullptr) {
    return;
  }
  // Any owner with a device was created on a running device, so the mixer exists by the time this
  // lock is taken.
  std::lock_guard lock(owner->device->mixer->Mutex());
  change(owner->voice);
}

}  // namespace

bool IsPlayablePcm(const PcmFormat& format) {
  const bool bitsOk = format.bitsPerSample == 8 || format.bitsPerSample == 16;
  const bool channelsOk = format.channels == 1 || format.channels == 2;
  // The frame size must match exactly. For example, stereo 16-bit requires blockAlign 4.
  return format.formatTag == 1 && bitsOk && channelsOk &&
         format.blockAlign == format.channels * format.bitsPerSample / 8 &&
         format.samplesPerSecond >= 100 && format.samplesPerSecond <= 200000;
}

void UseHeadlessAudio(bool headless) {
  g_headless = headless;
}
bool UsingHeadlessAudio() {
  return g_headless;
}

AudioDevice* AudioDevice_Create() {
  // Only one device can exist at a time; a second Create answers null until Release.
  if (g_device != nullptr) {
    return nullptr;
  }
  auto device = std::make_unique<AudioDevice>();
  device->output = g_headless ? MakeHeadlessAudioOutput() : MakeSdlAudioOutput();
  // On failure, the unique_ptr frees the half-made device and g_device stays null.
  if (!device->output->Create()) {
    return nullptr;
  }
  g_device = device.release();
  return g_device;
}

bool AudioDevice_SetCooperativeLevel(AudioDevice* device) {
  return device != nullptr && device->output->SetCooperativeLevel();
}

bool AudioDevice_CreatePrimaryBuffer(AudioDevice* device) {
  // A mixer that already exists means the output is open, so a second call is refused.
  if (device == nullptr || device->mixer != nullptr || !device->output->Open(device->format)) {
    return false;
  }
  device->mixer = std::make_unique<AudioMixer>(device->format.rate);
  return true;
}

bool AudioDevice_CommitListener(AudioDevice* device) {
  // The running flag stops the output from being started twice.
  if (device == nullptr || device->mixer == nullptr || device->running ||
      !device->output->Start(*device->mixer)) {
    return false;
  }
  device->running = true;
  return true;
}

void AudioDevice_Release(AudioDevice* device) {
  if (device == nullptr) {
    return;
  }
  // The output is closed before the back-pointers are cleared. Each buffer and stream that is
  // still alive then turns its later calls into no-ops, but it must still be released by its
  // owner.
  device->output->Close();
  for (AudioBuffer* buffer : device->buffers) {
    buffer->device = nullptr;
  }
  for (AudioStream* stream : device->streams) {
    stream->device = nullptr;
  }
  if (g_device == device) {
    g_device = nullptr;
  }
  delete device;
}

AudioDevice* AudioDevice_Running() {
  return g_device != nullptr && g_device->running ? g_device : nullptr;
}

int AudioDevice_MixRate(const AudioDevice* device) {
  return device != nullptr && device->running ? device->format.rate : 0;
}

bool AudioDevice_DescribeOutput(const AudioDevice* device, char* text, std::size_t size) {
  if (device == nullptr || device->mixer == nullptr || size == 0) {
    return false;
  }
  // snprintf cuts the text to fit size bytes.
  std::snprintf(text, size, "%d Hz, %d channels, %s, %d-frame buffer", device->format.rate,
                device->format.channels, device->format.sampleType, device->format.bufferFrames);
  return true;
}

AudioBuffer* AudioBuffer_Create(AudioDevice* device, const PcmFormat& format, std::uint32_t bytes) {
  // The headless hook can refuse creation even when the format is playable.
  if (device == nullptr || !device->running || !IsPlayable(format, bytes, device->format.rate) ||
      headless::AudioBufferCreateFails()) {
    return nullptr;
  }
  auto* buffer = new AudioBuffer;
  buffer->device = device;
  buffer->format = format;
  // Memory for the bytes comes from outside data, so running out of memory gives a null buffer.
  if (!TryAssign(buffer->bytes, bytes, std::uint8_t{0})) {
    delete buffer;
    return nullptr;
  }
  device->buffers.push_back(buffer);
  // The voice starts with no frames and does not play; it is filled by Unlock and started by Play.
  device->mixer->AddVoice(&buffer->voice);
  return buffer;
}

std::span<std::uint8_t> AudioBuffer_Lock(AudioBuffer* buffer) {
  if (buffer == nullptr || headless::AudioBufferLockFails()) {
    return {};
  }
  // The span covers the buffer's vector and stays usable after the device is released, because the
  // bytes live in the buffer.
  return buffer->bytes;
}

void AudioBuffer_Unlock(AudioBuffer* buffer) {
  if (buffer == nullptr || buffer->device == nullptr) {
    return;
  }
  // The conversion runs outside the mixer's lock, and only the swap happens under it. The old
  // frames are freed when `frames` goes out of scope, after the lock is released.
  std::vector<std::int16_t> frames =
      ConvertToMixFormat(buffer->format, buffer->bytes, buffer->device->format.rate);
  ChangeVoice(buffer, [&frames](MixVoice& voice) {
    voice.frames.swap(frames);
    // New data always starts playing from its beginning.
    voice.position = 0;
  });
}

void AudioBuffer_Play(AudioBuffer* buffer, bool loop) {
  ChangeVoice(buffer, [loop](MixVoice& voice) {
    voice.playing = true;
    voice.looping = loop;
  });
}

void AudioBuffer_Stop(AudioBuffer* buffer) {
  ChangeVoice(buffer, [](MixVoice& voice) { voice.playing = false; });
}

void AudioBuffer_Rewind(AudioBuffer* buffer) {
  ChangeVoice(buffer, [](MixVoice& voice) { voice.position = 0; });
}

void AudioBuffer_SetVolume(AudioBuffer* buffer, std::int32_t volume) {
  // The gain is computed before the lock is taken, so the mixer waits only for the store.
  const std::int32_t gain = GainFromHundredthsDb(volume);
  ChangeVoice(buffer, [gain](MixVoice& voice) { voice.gainQ16 = gain; });
}

std::uint32_t AudioBuffer_GetStatus(AudioBuffer* buffer) {
  std::uint32_t status = 0;
  ChangeVoice(buffer, [&status](MixVoice& voice) {
    if (voice.playing) {
      // A stopped voice reports 0, and the looping flag is set only while the voice plays.
      status = AUDIO_STATUS_PLAYING | (voice.looping ? AUDIO_STATUS_LOOPING : 0);
    }
  });
  return status;
}

void AudioBuffer_Release(AudioBuffer* buffer) {
  if (buffer == nullptr) {
    return;
  }
  if (buffer->device != nullptr) {
    // The voice is removed from the mixer before the buffer is deleted, so the mixer never holds a
    // pointer to a freed voice.
    buffer->device->mixer->RemoveVoice(&buffer->voice);
    std::erase(buffer->device->buffers, buffer);
  }
  delete buffer;
}

AudioStream* AudioStream_Create(AudioDevice* device, std::size_t capacityFrames) {
  if (device == nullptr || !device->running || capacityFrames == 0) {
    return nullptr;
  }
  auto* stream = new AudioStream(capacityFrames);
  stream->device = device;
  // The voice reads from the stream's own ring, which lives as long as the stream.
  stream->voice.ring = &stream->ring;
  device->streams.push_back(stream);
  device->mixer->AddVoice(&stream->voice);
  return stream;
}

std::size_t AudioStream_Write(AudioStream* stream, const std::int16_t* frames, std::size_t count) {
  // The ring itself is where the producer and the mixer meet, so writing takes no mixer lock.
  return stream == nullptr ? 0 : stream->ring.Write(frames, count);
}

std::size_t AudioStream_FreeFrames(AudioStream* stream) {
  return stream == nullptr ? 0 : stream->ring.FreeFrames();
}

std::uint64_t AudioStream_PlayedFrames(AudioStream* stream) {
  return stream == nullptr ? 0 : stream->ring.FramesRead();
}

void AudioStream_SetRefill(AudioStream* stream, void (*refill)(void* context), void* context) {
  if (stream == nullptr) {
    return;
  }
  // The old hook is removed before the new one is stored. Without a device the hook is only stored
  // and never run.
  if (stream->device != nullptr && stream->refill.run != nullptr) {
    stream->device->mixer->RemoveRefill(&stream->refill);
  }
  stream->refill = {refill, context};
  if (stream->device != nullptr && refill != nullptr) {
    stream->device->mixer->AddRefill(&stream->refill);
  }
}

void AudioStream_Play(AudioStream* stream) {
  ChangeVoice(stream, [](MixVoice& voice) { voice.playing = true; });
}

void AudioStream_Stop(AudioStream* stream) {
  ChangeVoice(stream, [](MixVoice& voice) { voice.playing = false; });
}

void AudioStream_Flush(AudioStream* stream) {
  // The ring is cleared under the mixer's lock so that no mixing pass reads it halfway through.
  ChangeVoice(stream, [](MixVoice& voice) { voice.ring->Clear(); });
}

void AudioStream_SetVolume(AudioStream* stream, std::int32_t volume) {
  const std::int32_t gain = GainFromHundredthsDb(volume);
  ChangeVoice(stream, [gain](MixVoice& voice) { voice.gainQ16 = gain; });
}

void AudioStream_Release(AudioStream* stream) {
  if (stream == nullptr) {
    return;
  }
  // The refill is removed first, and that call returns only once no pass runs it, so no hook
  // touches the stream after it is deleted.
  AudioStream_SetRefill(stream, nullptr, nullptr);
  if (stream->device != nullptr) {
    stream->device->mixer->RemoveVoice(&stream->voice);
    std::erase(stream->device->streams, stream);
  }
  delete stream;
}

void AudioMasterLine_Set(std::uint16_t value) {
  g_masterLine.store(value, std::memory_order_relaxed);
}
std::uint16_t AudioMasterLine_Get() {
  return g_masterLine.load(std::memory_order_relaxed);
}

}  // namespace plat
