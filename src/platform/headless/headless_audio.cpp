/*
 * A silent audio output: once Start hands it a mixer, that mixer is pulled in passes by StepAudio
 * or, as the virtual clock advances, by FollowClock. What is pulled collects in g_mixed, or is
 * thrown away when clock audio is not kept, and WriteMixedAudioWav writes g_mixed as 16-bit PCM
 * WAV. Test switches make a chosen device, stream or music step, buffer creation or buffer lock
 * fail, but only while headless audio is in use; ResetAudio clears them together with the mixed
 * samples.
 */
#include "platform/headless/headless_audio.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/audio_device.h"
#include "platform/audio_output.h"
#include "platform/headless/headless_clock.h"

namespace plat {

namespace {

constexpr std::size_t kPassFrames = 480;  // 10 ms

AudioMixer* g_runningMixer = nullptr;
std::vector<std::int16_t> g_mixed;
std::vector<std::int16_t> g_dropped;  // what the clock mixes while nothing keeps it
bool g_keepClockAudio = false;
std::uint32_t g_mixedUpToMs = 0;
int g_failStreamStep = 0;
int g_failDeviceStep = 0;
int g_failMusicStep = 0;
bool g_failBufferCreate = false;
bool g_failBufferLock = false;

class HeadlessAudioOutput final : public AudioOutput {
 public:
  // Create, SetCooperativeLevel, Open and Start are device steps 1 to 4; FailAudioDeviceStep(n)
  // makes step n fail.
  bool Create() override { return !headless::AudioDeviceStepFails(1); }
  bool SetCooperativeLevel() override { return !headless::AudioDeviceStepFails(2); }
  bool Open(AudioOutputFormat& obtained) override {
    if (headless::AudioDeviceStepFails(3)) {
      return false;
    }
    obtained = {headless::HEADLESS_AUDIO_RATE, MIX_CHANNELS, static_cast<int>(kPassFrames), "S16"};
    return true;
  }
  bool Start(AudioMixer& mixer) override {
    if (headless::AudioDeviceStepFails(4)) {
      return false;
    }
    mixer_ = &mixer;
    g_runningMixer = mixer_;
    // Mixing starts at the current virtual time, so clock time that passed before Start is never
    // mixed.
    g_mixedUpToMs = headless::VirtualTimeMs();
    return true;
  }
  void Close() override {
    // The global is cleared only while it still names this output's mixer, so closing an older
    // output leaves a newer one running.
    if (mixer_ != nullptr && g_runningMixer == mixer_) {
      g_runningMixer = nullptr;
    }
    mixer_ = nullptr;
  }

 private:
  AudioMixer* mixer_ = nullptr;
};

// Written low byte first, as WAV needs on any host.
void PutU16(std::FILE* file, std::uint16_t value) {
  const unsigned char bytes[2] = {static_cast<unsigned char>(value),
                                  static_cast<unsigned char>(value >> 8)};
  std::fwrite(bytes, 1, 2, file);
}

void PutU32(std::FILE* file, std::uint32_t value) {
  PutU16(file, static_cast<std::uint16_t>(value));
  PutU16(file, static_cast<std::uint16_t>(value >> 16));
}

// Mixes in passes of the output's buffer size, as the real device pulls, so the
// refill hooks keep streamed voices fed however far one step goes.
void MixPasses(std::size_t frames, std::vector<std::int16_t>& into) {
  for (std::size_t done = 0; done < frames;) {
    const std::size_t pass = std::min(frames - done, kPassFrames);
    const std::size_t start = into.size();
    into.resize(start + pass * MIX_CHANNELS);
    g_runningMixer->Render(into.data() + start, pass);
    // Discarded passes still drive the mixer, so voices advance and refills run, but clearing
    // after each pass keeps g_dropped from growing.
    if (&into == &g_dropped) {
      into.clear();
    }
    done += pass;
  }
}

}  // namespace

std::unique_ptr<AudioOutput> MakeHeadlessAudioOutput() {
  return std::make_unique<HeadlessAudioOutput>();
}

namespace headless {

bool StepAudio(std::size_t frames) {
  if (g_runningMixer == nullptr) {
    return false;
  }
  MixPasses(frames, g_mixed);
  return true;
}

void FollowClock(std::uint32_t nowMs) {
  // The unsigned difference stays right across a wrap of the millisecond count. Zero, or a
  // backward step (negative as signed), mixes nothing but still moves the mark, as does a step
  // with no mixer running.
  const std::uint32_t elapsed = nowMs - g_mixedUpToMs;
  g_mixedUpToMs = nowMs;
  if (g_runningMixer == nullptr || static_cast<std::int32_t>(elapsed) <= 0) {
    return;
  }
  // Frames per millisecond come from integer division, so any part of the rate below 1000 is left
  // out of each millisecond.
  MixPasses(static_cast<std::size_t>(elapsed) * (HEADLESS_AUDIO_RATE / 1000),
            g_keepClockAudio ? g_mixed : g_dropped);
}

void KeepClockAudio(bool keep) {
  g_keepClockAudio = keep;
}

std::span<const std::int16_t> MixedAudio() {
  return g_mixed;
}

bool WriteMixedAudioWav(const std::string& hostPath) {
  std::FILE* file = std::fopen(hostPath.c_str(), "wb");
  if (file == nullptr) {
    return false;
  }
  // The RIFF size, 36 plus the data, covers "WAVE", the 24-byte fmt chunk and the 8-byte data
  // header. Format 1 is plain PCM, and the byte rate is the rate times the block size.
  const auto dataBytes = static_cast<std::uint32_t>(g_mixed.size() * 2);
  const std::uint16_t blockAlign = MIX_CHANNELS * 2;
  std::fwrite("RIFF", 1, 4, file);
  PutU32(file, 36 + dataBytes);
  std::fwrite("WAVEfmt ", 1, 8, file);
  PutU32(file, 16);
  PutU16(file, 1);
  PutU16(file, MIX_CHANNELS);
  PutU32(file, HEADLESS_AUDIO_RATE);
  PutU32(file, HEADLESS_AUDIO_RATE * blockAlign);
  PutU16(file, blockAlign);
  PutU16(file, 16);
  std::fwrite("data", 1, 4, file);
  PutU32(file, dataBytes);
  for (const std::int16_t sample : g_mixed) {
    PutU16(file, static_cast<std::uint16_t>(sample));
  }
  // ferror is read before fclose, so a failed write anywhere, headers included, makes the result
  // false.
  const bool written = std::ferror(file) == 0;
  return std::fclose(file) == 0 && written;
}

void FailAudioDeviceStep(int step) {
  g_failDeviceStep = step;
}
void FailMusicOpenStep(int step) {
  g_failMusicStep = step;
}
void FailAudioBufferCreate(bool fail) {
  g_failBufferCreate = fail;
}
void FailAudioBufferLock(bool fail) {
  g_failBufferLock = fail;
}
void FailStreamSoundStep(int step) {
  g_failStreamStep = step;
}

// shrink_to_fit returns the memory of a long capture. The running mixer and the clock mark are
// left as they are.
void ResetAudio() {
  g_mixed.clear();
  g_mixed.shrink_to_fit();
  g_failDeviceStep = 0;
  g_failMusicStep = 0;
  g_failBufferCreate = false;
  g_failBufferLock = false;
  g_failStreamStep = 0;
  g_keepClockAudio = false;
  AudioMasterLine_Set(65535);
}

// Each check is false unless headless audio is in use, so switches left set never touch the real
// backend.
bool AudioDeviceStepFails(int step) {
  return UsingHeadlessAudio() && g_failDeviceStep == step;
}
bool MusicOpenStepFails(int step) {
  return UsingHeadlessAudio() && g_failMusicStep == step;
}
bool AudioBufferCreateFails() {
  return UsingHeadlessAudio() && g_failBufferCreate;
}
bool AudioBufferLockFails() {
  return UsingHeadlessAudio() && g_failBufferLock;
}
bool StreamSoundStepFails(int step) {
  return UsingHeadlessAudio() && g_failStreamStep == step;
}

}  // namespace headless

}  // namespace plat
