/*
 * Emulates a looping sound buffer that the game writes into directly and plays. Lock hands out
 * pointers into the raw bytes; nothing is converted then, since TopUp reads the bytes by linear
 * interpolation into the mixing format only as the cursor nears them. Each run begins at
 * startFrame with its counters reset, and the play cursor comes from the mixing frames the stream
 * has played in this run, scaled by the source rate over the mixing rate. TopUp keeps about
 * kLeadMs queued, called when a run starts and from the refill hook on the mixing thread, both
 * under the buffer's mutex.
 */
#include "platform/stream_sound.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/headless/headless_audio.h"
#include "platform/pcm_sample.h"

namespace plat {

struct StreamSoundDevice {
  AudioDevice* audio = nullptr;
};

struct StreamSoundBuffer {
  PcmFormat format;
  std::vector<std::uint8_t> bytes;
  // Buffer length in source frames; every frame index is wrapped modulo this.
  std::uint32_t frames = 0;  // of the buffer, in the source format
  std::uint64_t mixRate = 0;
  // The mixing frames worth kLeadMs, e.g. 1323 at 44100 Hz.
  std::size_t leadFrames = 0;  // mixing frames kept queued on the voice
  AudioStream* stream = nullptr;
  // Guards the run below against the refill hook on the mixing thread.
  std::mutex mutex;
  bool playing = false;
  std::uint32_t startFrame = 0;       // buffer frame where this run began (or stopped)
  std::uint64_t playedAtStart = 0;    // the voice's played frames when it began
  std::uint64_t convertedFrames = 0;  // mixing frames written to the voice in this run
  std::vector<std::int16_t> scratch;  // one lead of converted frames
};

namespace {

constexpr std::uint32_t kLeadMs = 30;

// Clamped to what this run wrote, so the cursor never runs ahead of converted audio.
std::uint64_t PlayedInRun(StreamSoundBuffer& buffer) {
  const std::uint64_t played = AudioStream_PlayedFrames(buffer.stream) - buffer.playedAtStart;
  return std::min(played, buffer.convertedFrames);
}

// The buffer frame that mixing frame `mixFrame` of this run starts from, and
// how far (out of the mixing rate) it lies toward the next one.
std::uint64_t SourcePosition(const StreamSoundBuffer& buffer, std::uint64_t mixFrame) {
  // Divided by mixRate this gives the source frame offset, the remainder the fraction: source
  // 22050 Hz, mixing 44100 Hz, mixing frame 3 gives 66150, frame 1 and half-way (22050 of 44100)
  // toward frame 2.
  return mixFrame * buffer.format.samplesPerSecond;
}

std::uint32_t CursorFrame(StreamSoundBuffer& buffer) {
  if (!buffer.playing) {
    return buffer.startFrame;
  }
  const std::uint64_t source = SourcePosition(buffer, PlayedInRun(buffer)) / buffer.mixRate;
  // Wraps past the buffer's end because the buffer loops.
  return static_cast<std::uint32_t>((buffer.startFrame + source) % buffer.frames);
}

std::int32_t SampleOf(const StreamSoundBuffer& buffer, std::uint64_t frame, int channel) {
  // A mono source feeds its one channel to each mixing channel.
  const std::uint64_t at = frame % buffer.frames * buffer.format.blockAlign;
  return PcmSampleAt(buffer.format, buffer.bytes.data() + at,
                     buffer.format.channels == 2 ? channel : 0);
}

// Converts the buffer ahead of the cursor until the voice holds one lead, by
// linear interpolation between neighbouring frames (the buffer loops).
void TopUp(StreamSoundBuffer& buffer) {
  const std::uint64_t queued = buffer.convertedFrames - PlayedInRun(buffer);
  if (queued >= buffer.leadFrames) {
    return;
  }
  // Also limited by the stream's free room, so a full stream takes fewer frames.
  const std::size_t count = std::min(static_cast<std::size_t>(buffer.leadFrames - queued),
                                     AudioStream_FreeFrames(buffer.stream));
  for (std::size_t j = 0; j < count; ++j) {
    const std::uint64_t position = SourcePosition(buffer, buffer.convertedFrames + j);
    const std::uint64_t frame = buffer.startFrame + position / buffer.mixRate;
    const auto toward = static_cast<std::int64_t>(position % buffer.mixRate);
    for (int c = 0; c < MIX_CHANNELS; ++c) {
      const std::int64_t a = SampleOf(buffer, frame, c);
      const std::int64_t b = SampleOf(buffer, frame + 1, c);
      // With a = 100, b = 300 and toward = 22050 of 44100, the sample is 200.
      buffer.scratch[j * MIX_CHANNELS + c] = static_cast<std::int16_t>(
          a + (b - a) * toward / static_cast<std::int64_t>(buffer.mixRate));
    }
  }
  // Advances only by what the stream accepted.
  buffer.convertedFrames += AudioStream_Write(buffer.stream, buffer.scratch.data(), count);
}

void RefillOnMixingThread(void* context) {
  auto& buffer = *static_cast<StreamSoundBuffer*>(context);
  std::lock_guard lock(buffer.mutex);
  if (buffer.playing) {
    TopUp(buffer);
  }
}

// Drops what the voice holds and starts a new run at `frame`.
void StartRun(StreamSoundBuffer& buffer, std::uint32_t frame) {
  // Drops audio converted from the old position; the played count is read after the flush so the
  // new run starts counting from zero.
  AudioStream_Flush(buffer.stream);
  buffer.startFrame = frame;
  buffer.playedAtStart = AudioStream_PlayedFrames(buffer.stream);
  buffer.convertedFrames = 0;
  // On a stopped buffer only the start frame moves; conversion waits for Play.
  if (buffer.playing) {
    TopUp(buffer);
  }
}

}  // namespace

StreamSoundDevice* StreamSoundDevice_Create() {
  AudioDevice* audio = AudioDevice_Running();
  if (audio == nullptr || headless::StreamSoundStepFails(1)) {
    return nullptr;
  }
  return new StreamSoundDevice{audio};
}

bool StreamSoundDevice_SetCooperativeLevel(StreamSoundDevice* device, WindowHandle window) {
  return device != nullptr && window != nullptr && !headless::StreamSoundStepFails(2);
}

void StreamSoundDevice_Release(StreamSoundDevice* device) {
  delete device;
}

StreamSoundBuffer* StreamSoundBuffer_Create(StreamSoundDevice* device, const PcmFormat& format,
                                            std::uint32_t bytes) {
  // Accepts 4 bytes to 256 MiB, in whole frames only.
  if (device == nullptr || !IsPlayablePcm(format) || bytes < 4 || bytes > (256u << 20) ||
      bytes % format.blockAlign != 0 || headless::StreamSoundStepFails(3)) {
    return nullptr;
  }
  const int mixRate = AudioDevice_MixRate(device->audio);
  const std::size_t lead = static_cast<std::size_t>(mixRate) * kLeadMs / 1000;
  // A mixing rate under 34 Hz gives a lead of 0 and no stream; the stream holds two leads.
  AudioStream* stream = lead == 0 ? nullptr : AudioStream_Create(device->audio, 2 * lead);
  if (stream == nullptr) {
    return nullptr;
  }
  auto* buffer = new StreamSoundBuffer;
  buffer->format = format;
  // Starts as silence: 8-bit samples centre on 0x80, wider ones on 0.
  buffer->bytes.assign(bytes, format.bitsPerSample == 8 ? 0x80 : 0);
  buffer->frames = bytes / format.blockAlign;
  buffer->mixRate = static_cast<std::uint64_t>(mixRate);
  buffer->leadFrames = lead;
  buffer->stream = stream;
  buffer->scratch.resize(lead * MIX_CHANNELS);
  // Registered last, when every field the hook reads is set.
  AudioStream_SetRefill(stream, RefillOnMixingThread, buffer);
  return buffer;
}

bool StreamSoundBuffer_Lock(StreamSoundBuffer* buffer, std::uint32_t offset, std::uint32_t bytes,
                            StreamSoundPieces* pieces) {
  const auto size = static_cast<std::uint32_t>(buffer == nullptr ? 0 : buffer->bytes.size());
  if (buffer == nullptr || pieces == nullptr || offset >= size || bytes > size ||
      headless::StreamSoundStepFails(4)) {
    return false;
  }
  pieces->first = buffer->bytes.data() + offset;
  // Wraps to the start: size 1000, offset 900, bytes 300 gives 100 bytes at 900 and 200 at 0.
  pieces->firstBytes = std::min(bytes, size - offset);
  pieces->secondBytes = bytes - pieces->firstBytes;
  pieces->second = pieces->secondBytes > 0 ? buffer->bytes.data() : nullptr;
  return true;
}

void StreamSoundBuffer_Unlock(StreamSoundBuffer*, const StreamSoundPieces&, std::uint32_t,
                              std::uint32_t) {
  // The bytes are converted as the cursor reaches them, so there is nothing to do.
}

std::uint32_t StreamSoundBuffer_GetPlayCursor(StreamSoundBuffer* buffer) {
  if (buffer == nullptr) {
    return 0;
  }
  std::lock_guard lock(buffer->mutex);
  return CursorFrame(*buffer) * buffer->format.blockAlign;
}

void StreamSoundBuffer_SetPosition(StreamSoundBuffer* buffer, std::uint32_t offset) {
  if (buffer == nullptr) {
    return;
  }
  std::lock_guard lock(buffer->mutex);
  // Rounds the offset down to a frame boundary and wraps it into the buffer.
  StartRun(*buffer, offset / buffer->format.blockAlign % buffer->frames);
}

bool StreamSoundBuffer_Play(StreamSoundBuffer* buffer) {
  if (buffer == nullptr) {
    return false;
  }
  std::lock_guard lock(buffer->mutex);
  if (!buffer->playing) {
    // Set before StartRun so that it converts the first lead; playing resumes at the frame Stop
    // saved.
    buffer->playing = true;
    StartRun(*buffer, buffer->startFrame);
    AudioStream_Play(buffer->stream);
  }
  return true;
}

void StreamSoundBuffer_Stop(StreamSoundBuffer* buffer) {
  if (buffer == nullptr) {
    return;
  }
  std::lock_guard lock(buffer->mutex);
  if (buffer->playing) {
    // Saved before stopping so the next Play resumes here.
    buffer->startFrame = CursorFrame(*buffer);
    buffer->playing = false;
    AudioStream_Stop(buffer->stream);
    AudioStream_Flush(buffer->stream);
  }
}

void StreamSoundBuffer_SetVolume(StreamSoundBuffer* buffer, std::int32_t volume) {
  if (buffer != nullptr) {
    AudioStream_SetVolume(buffer->stream, volume);
  }
}

void StreamSoundBuffer_Release(StreamSoundBuffer* buffer) {
  if (buffer == nullptr) {
    return;
  }
  // The stream goes first, since its refill hook holds a pointer to this buffer.
  AudioStream_Release(buffer->stream);
  delete buffer;
}

}  // namespace plat
