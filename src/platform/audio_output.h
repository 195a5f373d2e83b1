#pragma once
// What a backend does for the sound device: the four start-up steps and the
// output that runs the mixer. Internal to the platform layer.
#include <memory>

#include "platform/audio_mixer.h"

namespace plat {

struct AudioOutputFormat {
  int rate = 0;
  int channels = 0;
  int bufferFrames = 0;
  const char* sampleType = "";
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual bool Create() = 0;               // reach the audio system
  virtual bool SetCooperativeLevel() = 0;  // the system agrees to let us play
  // Opens the output, paused; fills in the format actually obtained.
  virtual bool Open(AudioOutputFormat& obtained) = 0;
  // Starts pulling from the mixer, which must outlive the output's run.
  virtual bool Start(AudioMixer& mixer) = 0;
  // Stops the output; no mixing pass runs after this returns.
  virtual void Close() = 0;
};

std::unique_ptr<AudioOutput> MakeSdlAudioOutput();
std::unique_ptr<AudioOutput> MakeHeadlessAudioOutput();

}  // namespace plat
