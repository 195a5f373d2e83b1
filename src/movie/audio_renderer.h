#pragma once
// DirectSoundAudioRenderer ("DirectSound Audio Renderer"): the movie's sound.
// A looping buffer of two seconds is filled through the fill callback: all of
// it when playing starts, then every 30 ms, on the timer's thread, the part the
// play cursor has just passed. Its clock (GetPlayedMs) is the time of the
// sound written so far, two seconds ahead of what is heard.
//
// The write position, the bytes written, the busy flag and the paused flag are
// shared with the timer's thread and are atomics; the busy flag makes a tick
// that comes while a refill still runs do nothing.
#include <atomic>
#include <cstdint>

#include "movie/media_interfaces.h"
#include "platform/stream_sound.h"

inline constexpr std::uint32_t AUDIO_RENDERER_TICK_MS = 30;
// The stream rates the renderer opens.
inline constexpr std::uint32_t AUDIO_RENDERER_MIN_RATE = 8000;
inline constexpr std::uint32_t AUDIO_RENDERER_MAX_RATE = 48000;

class DirectSoundAudioRenderer final : public AudioRenderer {
 public:
  DirectSoundAudioRenderer() = default;
  // Stops the timer and releases the buffer and the device.
  ~DirectSoundAudioRenderer();

  MediaComponentType GetType() override { return COMPONENT_AUDIO_RENDERER; }
  const char* GetName() override { return "DirectSound Audio Renderer"; }
  int Attach(MediaComponent*) override { return MEDIA_FAILED; }
  int Detach() override { return MEDIA_FAILED; }
  std::uint32_t GetFlags() override { return 0; }
  int Control(int, int) override { return MEDIA_FAILED; }

  // The buffer holds 2 x the format's bytes a second. Refuses a null window or
  // format, a rate outside 8,000..48,000 Hz or a PCM layout the sound device
  // cannot play; every failing step releases what was made.
  int Open(plat::WindowHandle window, const WaveFormat* format) override;
  int SetFillCallback(void* context, AudioFillCallback callback) override;
  // -truncate(70 x 10^((100 - percent) x 0.02)) hundredths of a dB; answers 1.
  int SetVolume(int percent) override;
  // The time of the bytes written so far; 0 without a format.
  std::uint32_t GetPlayedMs() override;
  int Prefill() override;
  int Play() override;
  int TogglePause() override;
  int Stop() override;
  int Close() override;

  // Whether a sound device is held (the player's sync step asks).
  bool HoldsDevice() const { return device_ != nullptr; }
  bool IsPaused() const { return paused_.load() != 0; }

  // One timer tick: fills what the play cursor has passed since the last one.
  void OnTimer();

 private:
  void FillWholeBuffer();
  bool StartTimer();
  void KillTimer();
  std::uint32_t Fill(std::uint8_t* piece, std::uint32_t bytes);

  plat::StreamSoundDevice* device_ = nullptr;
  plat::StreamSoundBuffer* buffer_ = nullptr;
  WaveFormat format_;
  std::uint32_t bufferSize_ = 0;
  std::atomic<std::uint32_t> writePosition_{0};
  std::atomic<std::uint32_t> bytesWritten_{0};
  std::atomic<std::uint32_t> timerId_{0};
  std::atomic<std::int32_t> busy_{0};
  AudioFillCallback callback_ = nullptr;
  void* callbackContext_ = nullptr;
  std::atomic<std::int32_t> paused_{0};
};

// The timer's callback: `renderer` is the DirectSoundAudioRenderer.
void DirectSoundAudioRenderer_OnTimer(void* renderer);
