/*
 * Keeps the capture path between start and finish. A non-empty path makes the headless audio keep
 * what the clock mixes, and finishing writes that as a WAV and stops keeping it.
 */
#include "platform/headless/audio_capture.h"

#include <cstdio>

#include "platform/headless/headless_audio.h"

namespace plat::headless {

namespace {

std::string g_capturePath;

}  // namespace

void AudioCapture_Start(const std::string& hostPath) {
  g_capturePath = hostPath;
  KeepClockAudio(!hostPath.empty());
}

void AudioCapture_Finish() {
  if (g_capturePath.empty()) {
    return;
  }
  if (!WriteMixedAudioWav(g_capturePath)) {
    std::fprintf(stderr, "headless: QUORVEL_AUDIO %s cannot be written\n", g_capturePath.c_str());
  }
  g_capturePath.clear();
  KeepClockAudio(false);
}

}  // namespace plat::headless
