/*
 * Plays a stream's sound through a looping device buffer that a callback keeps full. Open creates
 * the device, sets the window's cooperative level and makes a buffer of two seconds.
 * SetFillCallback must be called before Play for any sound to be written. Play fills the whole
 * buffer, starts it and starts a 30 ms timer. On each tick, OnTimer fills the span between the
 * write position and the play cursor. TogglePause stops or restarts both the buffer and the timer.
 * Stop ends the timer, and Close also releases the buffer and the device.
 */
#include "movie/audio_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/media_timer.h"

DirectSoundAudioRenderer::~DirectSoundAudioRenderer() {
  Close();
}

int DirectSoundAudioRenderer::Open(plat::WindowHandle window, const WaveFormat* format) {
  if (window == nullptr || format == nullptr ||
      format->samplesPerSecond < AUDIO_RENDERER_MIN_RATE ||
      format->samplesPerSecond > AUDIO_RENDERER_MAX_RATE) {
    return MEDIA_FAILED;
  }
  Close();
  format_ = *format;
  device_ = plat::StreamSoundDevice_Create();
  if (device_ == nullptr) {
    return MEDIA_FAILED;
  }
  if (!plat::StreamSoundDevice_SetCooperativeLevel(device_, window)) {
    Close();
    return MEDIA_FAILED;
  }
  const plat::PcmFormat pcm{format->formatTag, format->channels, format->samplesPerSecond,
                            format->blockAlign, format->bitsPerSample};
  // At 88,200 bytes a second, the buffer holds 176,400 bytes. The size is checked against the
  // 32-bit range before it is narrowed.
  const std::uint64_t size = 2ull * format->averageBytesPerSecond;
  buffer_ = size <= UINT32_MAX
                ? plat::StreamSoundBuffer_Create(device_, pcm, static_cast<std::uint32_t>(size))
                : nullptr;
  if (buffer_ == nullptr) {
    Close();
    return MEDIA_FAILED;
  }
  busy_.store(0);
  // bufferSize_ is set only once a buffer exists.
  bufferSize_ = static_cast<std::uint32_t>(size);
  return MEDIA_OK;
}

int DirectSoundAudioRenderer::SetFillCallback(void* context, AudioFillCallback callback) {
  callbackContext_ = context;
  callback_ = callback;
  return MEDIA_OK;
}

int DirectSoundAudioRenderer::SetVolume(int percent) {
  if (buffer_ != nullptr) {
    // 100 percent gives −70, 50 gives −700 and 0 gives −7,000.
    const double level = 70.0 * std::pow(10.0, (100 - percent) * 0.02);
    plat::StreamSoundBuffer_SetVolume(buffer_, -static_cast<std::int32_t>(level));
  }
  return MEDIA_FAILED;
}

std::uint32_t DirectSoundAudioRenderer::GetPlayedMs() {
  const double bytesPerFrame = format_.bitsPerSample * format_.channels * 0.125;
  if (format_.samplesPerSecond == 0 || bytesPerFrame == 0) {
    return 0;
  }
  // Bytes become frames and frames become milliseconds. For example, 176,400 bytes of 16-bit
  // stereo at 44,100 Hz is 44,100 frames, which is 1,000 ms.
  return static_cast<std::uint32_t>(bytesWritten_.load() * (1000 / bytesPerFrame) /
                                    format_.samplesPerSecond);
}

std::uint32_t DirectSoundAudioRenderer::Fill(std::uint8_t* piece, std::uint32_t bytes) {
  if (callback_ == nullptr) {
    return 0;
  }
  // Capping the count at the piece size keeps the write position and the byte count inside the
  // locked span, even if the callback claims more.
  return std::min(callback_(callbackContext_, piece, bytes), bytes);
}

// The whole buffer from position 0 through the callback; it counts as written.
void DirectSoundAudioRenderer::FillWholeBuffer() {
  plat::StreamSoundBuffer_SetPosition(buffer_, 0);
  plat::StreamSoundPieces pieces;
  if (plat::StreamSoundBuffer_Lock(buffer_, 0, bufferSize_, &pieces)) {
    const std::uint32_t filled = Fill(pieces.first, pieces.firstBytes);
    plat::StreamSoundBuffer_Unlock(buffer_, pieces, filled, 0);
  }
  // The whole buffer has just been written, so the next fill starts again at 0 as the cursor moves
  // away from it.
  writePosition_.store(0);
  bytesWritten_.store(bufferSize_);
}

int DirectSoundAudioRenderer::Prefill() {
  if (buffer_ != nullptr) {
    FillWholeBuffer();
  }
  return MEDIA_OK;
}

void DirectSoundAudioRenderer::KillTimer() {
  // The exchange hands the id to one caller only, so a timer is killed at most once.
  const std::uint32_t id = timerId_.exchange(0);
  if (id != 0) {
    plat::Timer_KillEvent(id);
  }
}

bool DirectSoundAudioRenderer::StartTimer() {
  // The earlier timer is killed first, so at most one timer drives OnTimer.
  KillTimer();
  const std::uint32_t id =
      plat::Timer_SetEvent(AUDIO_RENDERER_TICK_MS, DirectSoundAudioRenderer_OnTimer, this);
  timerId_.store(id);
  return id != 0;
}

int DirectSoundAudioRenderer::Play() {
  if (device_ == nullptr) {
    // Without a device, Play succeeds and plays nothing.
    return MEDIA_OK;
  }
  if (buffer_ == nullptr) {
    return MEDIA_FAILED;
  }
  FillWholeBuffer();
  paused_.store(0);
  if (!plat::StreamSoundBuffer_Play(buffer_) || !plat::Timer_BeginPeriod(AUDIO_RENDERER_TICK_MS)) {
    return MEDIA_FAILED;
  }
  return StartTimer() ? MEDIA_OK : MEDIA_FAILED;
}

void DirectSoundAudioRenderer_OnTimer(void* renderer) {
  static_cast<DirectSoundAudioRenderer*>(renderer)->OnTimer();
}

void DirectSoundAudioRenderer::OnTimer() {
  // If busy_ was already 1, a refill is still running, so this tick returns and leaves the flag
  // for that refill to clear.
  if (device_ == nullptr || busy_.exchange(1) == 1) {
    return;
  }
  const std::uint32_t p = plat::StreamSoundBuffer_GetPlayCursor(buffer_);
  const std::uint32_t w = writePosition_.load();
  plat::StreamSoundPieces pieces;
  if (callback_ == nullptr || p == w) {
    // Nothing to fill.
  } else if (w < p) {
    // The span [w, p) is contiguous. With w = 1,000 and p = 5,000 it is 4,000 bytes, and a fill of
    // 3,000 moves w to 4,000.
    if (plat::StreamSoundBuffer_Lock(buffer_, w, p - w, &pieces)) {
      const std::uint32_t filled = Fill(pieces.first, pieces.firstBytes);
      plat::StreamSoundBuffer_Unlock(buffer_, pieces, filled, 0);
      writePosition_.store(w + filled);
      bytesWritten_.fetch_add(filled);
    }
  } else if (plat::StreamSoundBuffer_Lock(buffer_, w, bufferSize_ - w + p, &pieces)) {
    // The span wraps. The second piece is filled only after a whole first one,
    // so a short fill leaves the rest for a later tick without counting
    // sound that the write position does not cover.
    const std::uint32_t first = Fill(pieces.first, pieces.firstBytes);
    const bool firstWhole = first == pieces.firstBytes;
    const std::uint32_t second =
        firstWhole && pieces.secondBytes > 0 ? Fill(pieces.second, pieces.secondBytes) : 0;
    plat::StreamSoundBuffer_Unlock(buffer_, pieces, first, second);
    bytesWritten_.fetch_add(first + second);
    writePosition_.store(firstWhole ? second : w + first);
  }
  busy_.store(0);
}

int DirectSoundAudioRenderer::TogglePause() {
  if (device_ == nullptr) {
    return MEDIA_OK;
  }
  // Pausing kills the timer before the buffer stops, so no tick runs while the buffer is stopping.
  // Resuming restarts the buffer first, then the timer.
  if (paused_.load() != 0) {
    paused_.store(0);
    plat::StreamSoundBuffer_Play(buffer_);
    StartTimer();
  } else {
    KillTimer();
    paused_.store(1);
    plat::StreamSoundBuffer_Stop(buffer_);
  }
  return MEDIA_OK;
}

int DirectSoundAudioRenderer::Stop() {
  KillTimer();
  if (buffer_ != nullptr) {
    plat::StreamSoundBuffer_Stop(buffer_);
    plat::Timer_EndPeriod(AUDIO_RENDERER_TICK_MS);
  }
  return MEDIA_OK;
}

int DirectSoundAudioRenderer::Close() {
  // Stopping first ends the timer, so no tick touches the buffer while it is released.
  Stop();
  if (device_ != nullptr) {
    plat::StreamSoundBuffer_Release(buffer_);
    plat::StreamSoundDevice_Release(device_);
    buffer_ = nullptr;
    device_ = nullptr;
  }
  return MEDIA_OK;
}
