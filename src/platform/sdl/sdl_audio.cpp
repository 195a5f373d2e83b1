// The real sound output: one SDL audio device whose callback runs our mixer.
#include <SDL.h>

#include <cstring>

#include "platform/audio_output.h"

namespace plat {

namespace {

constexpr int kWantedRate = 48000;
constexpr int kWantedBufferFrames = 512;  // about 10 ms at 48 kHz

class SdlAudioOutput final : public AudioOutput {
 public:
  ~SdlAudioOutput() override { Close(); }

  bool Create() override {
    initialised_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    return initialised_;
  }

  bool SetCooperativeLevel() override { return SDL_GetCurrentAudioDriver() != nullptr; }

  bool Open(AudioOutputFormat& obtained) override {
    SDL_AudioSpec wanted{};
    wanted.freq = kWantedRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = MIX_CHANNELS;
    wanted.samples = kWantedBufferFrames;
    wanted.callback = &SdlAudioOutput::Callback;
    wanted.userdata = this;
    SDL_AudioSpec have{};
    // SDL converts format and channel count for us; rate and buffer size are
    // taken as the device offers them, and the mixer runs at that rate.
    device_ =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &have,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device_ == 0) {
      return false;
    }
    obtained = {have.freq, have.channels, have.samples, "S16"};
    return true;
  }

  bool Start(AudioMixer& mixer) override {
    SDL_LockAudioDevice(device_);
    mixer_ = &mixer;
    SDL_UnlockAudioDevice(device_);
    SDL_PauseAudioDevice(device_, 0);
    return SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING;
  }

  void Close() override {
    if (device_ != 0) {
      SDL_CloseAudioDevice(device_);  // waits for a running callback
      device_ = 0;
    }
    mixer_ = nullptr;
    if (initialised_) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      initialised_ = false;
    }
  }

 private:
  static void SDLCALL Callback(void* userdata, Uint8* stream, int length) {
    auto* self = static_cast<SdlAudioOutput*>(userdata);
    if (self->mixer_ == nullptr) {
      std::memset(stream, 0, static_cast<std::size_t>(length));
      return;
    }
    self->mixer_->Render(reinterpret_cast<std::int16_t*>(stream),
                         static_cast<std::size_t>(length) / (MIX_CHANNELS * sizeof(std::int16_t)));
  }

  bool initialised_ = false;
  SDL_AudioDeviceID device_ = 0;
  AudioMixer* mixer_ = nullptr;
};

}  // namespace

std::unique_ptr<AudioOutput> MakeSdlAudioOutput() {
  return std::make_unique<SdlAudioOutput>();
}

}  // namespace plat
