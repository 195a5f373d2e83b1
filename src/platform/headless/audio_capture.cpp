#include "platform/headless/audio_capture.h"

#include <cstdint>
#include <cstdio>

#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_clock.h"

namespace plat::headless {

namespace {

struct AudioCapture {
  std::string path;
  std::uint32_t mixedUpToMs = 0;
};

AudioCapture g_capture;

}  // namespace

void AudioCapture_Start(const std::string& hostPath) {
  g_capture = AudioCapture{hostPath, VirtualTimeMs()};
}

void AudioCapture_OnFrame() {
  if (g_capture.path.empty()) {
    return;
  }
  const std::uint32_t now = VirtualTimeMs();
  const std::uint32_t elapsed = now - g_capture.mixedUpToMs;
  g_capture.mixedUpToMs = now;
  StepAudio(static_cast<std::size_t>(elapsed) * (HEADLESS_AUDIO_RATE / 1000));
}

void AudioCapture_Finish() {
  if (g_capture.path.empty()) {
    return;
  }
  if (!WriteMixedAudioWav(g_capture.path)) {
    std::fprintf(stderr, "headless: QUORVEL_AUDIO %s cannot be written\n", g_capture.path.c_str());
  }
  g_capture = AudioCapture{};
}

}  // namespace plat::headless
