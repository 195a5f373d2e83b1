#include "movie/audio_renderer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "audio_fixture.h"
#include "movie/audio_decoder_wrapper.h"
#include "movie_fixture.h"
#include "platform/audio_device.h"
#include "platform/audio_mixer.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_control.h"

namespace movie_test {
namespace {
namespace QUORVEL_UNITY_FILE {

namespace headless = plat::headless;

WaveFormat Pcm16(std::uint32_t rate, std::uint16_t channels) {
  const auto align = static_cast<std::uint16_t>(2 * channels);
  return WaveFormat{1, channels, rate, rate * align, align, 16, 0};
}

// What the renderer asked the fill callback for, and how it answers.
struct FillLog {
  std::vector<std::uint32_t> requests;
  std::int16_t value = 1000;
  std::uint32_t shortBy = 0;                    // answer this many bytes less, once
  DirectSoundAudioRenderer* reenter = nullptr;  // tick again from inside the fill, once
  DirectSoundAudioRenderer* pauseOnRequest = nullptr;
  std::size_t pauseAt = 0;
};

std::uint32_t LoggingFill(void* context, std::uint8_t* buffer, std::uint32_t bytes) {
  auto& log = *static_cast<FillLog*>(context);
  log.requests.push_back(bytes);
  for (std::uint32_t i = 0; i + 1 < bytes; i += 2) {
    std::memcpy(buffer + i, &log.value, 2);
  }
  if (log.reenter != nullptr) {
    DirectSoundAudioRenderer* renderer = log.reenter;
    log.reenter = nullptr;
    renderer->OnTimer();
  }
  if (log.pauseOnRequest != nullptr && log.requests.size() == log.pauseAt) {
    log.pauseOnRequest->TogglePause();  // kills the timer from its own thread
  }
  const std::uint32_t shortBy = std::min(log.shortBy, bytes);
  log.shortBy = 0;
  return bytes - shortBy;
}

char g_windowStandIn;
const auto kWindow = reinterpret_cast<plat::WindowHandle>(&g_windowStandIn);

class AudioRendererTest : public MovieTest {
 protected:
  void SetUp() override {
    MovieTest::SetUp();
    plat::UseHeadlessAudio(true);
    headless::ResetAudio();
    device_ = plat::AudioDevice_Create();
    ASSERT_NE(device_, nullptr);
    ASSERT_TRUE(plat::AudioDevice_SetCooperativeLevel(device_));
    ASSERT_TRUE(plat::AudioDevice_CreatePrimaryBuffer(device_));
    ASSERT_TRUE(plat::AudioDevice_CommitListener(device_));
  }
  void TearDown() override {
    renderer_.Close();
    plat::AudioDevice_Release(device_);
    headless::ResetAudio();
    MovieTest::TearDown();
  }
  void OpenAndPlay(const WaveFormat& format) {
    ASSERT_EQ(renderer_.Open(kWindow, &format), MEDIA_OK);
    renderer_.SetFillCallback(&log_, LoggingFill);
    ASSERT_EQ(renderer_.Play(), MEDIA_OK);
  }
  // Mixes `ms` of sound without moving the clock (no timer tick runs).
  static void Mix(std::uint32_t ms) { headless::StepAudio(ms * 48); }
  std::vector<std::uint32_t> TickRequests() {
    log_.requests.clear();
    renderer_.OnTimer();
    return log_.requests;
  }

  plat::AudioDevice* device_ = nullptr;
  DirectSoundAudioRenderer renderer_;
  FillLog log_;
};

TEST_F(AudioRendererTest, TwoSecondsArePrefilledAndTheClockCountsWhatIsWritten) {
  EXPECT_EQ(renderer_.GetPlayedMs(), 0u) << "no format yet";
  OpenAndPlay(Pcm16(44100, 2));
  EXPECT_TRUE(renderer_.HoldsDevice());
  EXPECT_EQ(log_.requests, std::vector<std::uint32_t>{352800});
  EXPECT_EQ(renderer_.GetPlayedMs(), 2000u);
  Mix(1000);  // 44,100 frames of the movie's sound taken
  EXPECT_EQ(TickRequests(), std::vector<std::uint32_t>{176400});
  EXPECT_EQ(renderer_.GetPlayedMs(), 3000u);
}

TEST_F(AudioRendererTest, EachTickFillsWhatTheCursorPassed) {
  OpenAndPlay(Pcm16(48000, 2));  // one mixed frame is one frame of the buffer
  EXPECT_TRUE(TickRequests().empty()) << "cursor on the write position: nothing locked";
  Mix(10);
  EXPECT_EQ(TickRequests(), std::vector<std::uint32_t>{1920});

  // A short fill advances by what was filled; the rest comes on a later tick.
  log_.shortBy = 1000;
  Mix(10);
  EXPECT_EQ(TickRequests(), std::vector<std::uint32_t>{1920});
  Mix(10);
  EXPECT_EQ(TickRequests(), std::vector<std::uint32_t>{2920});

  // A tick that comes while the refill runs does nothing; the next covers both.
  Mix(10);
  log_.reenter = &renderer_;
  EXPECT_EQ(TickRequests(), std::vector<std::uint32_t>{1920});
  EXPECT_TRUE(TickRequests().empty());

  // Past the end of the 384,000-byte buffer the span comes in two pieces.
  Mix(1930);  // cursor at 1,970 ms: 378,240
  EXPECT_EQ(TickRequests(), std::vector<std::uint32_t>{370560});
  Mix(50);  // cursor at 20 ms: 3,840
  EXPECT_EQ(TickRequests(), (std::vector<std::uint32_t>{5760, 3840}));
  Mix(10);
  EXPECT_EQ(TickRequests(), std::vector<std::uint32_t>{1920}) << "the new write position is 3,840";
  EXPECT_EQ(renderer_.GetPlayedMs(), 2000u + 2030u);
}

TEST_F(AudioRendererTest, VolumeIsInHundredthsOfADecibelBelowFull) {
  for (const auto& [percent, hundredths] : {std::pair{100, -70}, {50, -700}, {0, -7000}}) {
    headless::ResetAudio();
    OpenAndPlay(Pcm16(48000, 2));
    EXPECT_EQ(renderer_.SetVolume(percent), MEDIA_FAILED);
    Mix(10);
    const std::int32_t want = (1000 * plat::GainFromHundredthsDb(hundredths) + 32768) >> 16;
    EXPECT_EQ(headless::MixedAudio()[100], want) << percent;
    renderer_.Close();
  }
}

TEST_F(AudioRendererTest, OpenFailsAtEachStepAndReleasesWhatItMade) {
  const WaveFormat format = Pcm16(22050, 1);
  EXPECT_EQ(renderer_.Open(nullptr, &format), MEDIA_FAILED);
  EXPECT_EQ(renderer_.Open(kWindow, nullptr), MEDIA_FAILED);
  for (const std::uint32_t rate : {0u, 7999u, 48001u, 4000000000u}) {
    const WaveFormat odd = Pcm16(rate, 2);
    EXPECT_EQ(renderer_.Open(kWindow, &odd), MEDIA_FAILED) << rate;
    EXPECT_EQ(renderer_.GetPlayedMs(), 0u) << "the format is not remembered";
  }
  for (int step = 1; step <= 3; ++step) {
    headless::FailStreamSoundStep(step);
    EXPECT_EQ(renderer_.Open(kWindow, &format), MEDIA_FAILED) << step;
    EXPECT_FALSE(renderer_.HoldsDevice());
    EXPECT_EQ(renderer_.Play(), MEDIA_OK) << "without a device nothing happens";
  }
  headless::FailStreamSoundStep(0);
  plat::AudioDevice_Release(device_);
  device_ = nullptr;
  EXPECT_EQ(renderer_.Open(kWindow, &format), MEDIA_FAILED) << "no running sound device";
}

TEST_F(AudioRendererTest, ALockThatFailsFillsNothing) {
  headless::FailStreamSoundStep(4);
  OpenAndPlay(Pcm16(48000, 2));
  Mix(30);
  EXPECT_TRUE(log_.requests.empty());
  EXPECT_TRUE(TickRequests().empty());
}

TEST_F(AudioRendererTest, TheTimerTicksEvery30MsOfVirtualTime) {
  OpenAndPlay(Pcm16(48000, 2));
  log_.requests.clear();
  headless::AdvanceTimeMs(300);
  EXPECT_EQ(log_.requests, std::vector<std::uint32_t>(10, 5760));

  // Paused: the timer is gone and the cursor stays.
  EXPECT_EQ(renderer_.TogglePause(), MEDIA_OK);
  EXPECT_TRUE(renderer_.IsPaused());
  log_.requests.clear();
  headless::AdvanceTimeMs(300);
  EXPECT_TRUE(log_.requests.empty());
  EXPECT_EQ(renderer_.TogglePause(), MEDIA_OK);
  headless::AdvanceTimeMs(30);
  EXPECT_EQ(log_.requests, std::vector<std::uint32_t>{5760});

  // A pause from inside the fill kills the timer from its own thread.
  log_.requests.clear();
  log_.pauseOnRequest = &renderer_;
  log_.pauseAt = 2;
  headless::AdvanceTimeMs(300);
  EXPECT_EQ(log_.requests.size(), 2u);
  EXPECT_TRUE(renderer_.IsPaused());

  EXPECT_EQ(renderer_.Stop(), MEDIA_OK);
  EXPECT_EQ(renderer_.Stop(), MEDIA_OK);
  EXPECT_EQ(renderer_.Close(), MEDIA_OK);
  EXPECT_FALSE(renderer_.HoldsDevice());
}

// The whole road: the MP3 decoder fills the renderer's buffer, the timer
// refills it as the virtual clock runs, and the clicks land in the mix at
// their samples (the movie's 44.1 kHz played at the mixer's 48 kHz).
std::uint32_t DecoderFill(void* context, std::uint8_t* buffer, std::uint32_t bytes) {
  auto* decoder = static_cast<AudioDecoder*>(context);
  if (decoder->Read(buffer, bytes) != bytes) {
    std::memset(buffer, 0, bytes);
  }
  return bytes;
}

TEST_F(AudioRendererTest, ADecodedTrackLandsInTheMixAtItsClicks) {
  const ClickTrack shape;
  const datakit::MpegAudioTrack track = EncodeClickTrack(shape);
  ASSERT_EQ(Attach(ClickMovie(track)), MEDIA_OK);
  AudioDecoderWrapper decoder;
  ASSERT_EQ(decoder.Attach(&demuxer_), MEDIA_OK);
  ASSERT_EQ(renderer_.Open(kWindow, decoder.GetOutputFormat()), MEDIA_OK);
  renderer_.SetFillCallback(&decoder, DecoderFill);
  headless::KeepClockAudio(true);
  ASSERT_EQ(renderer_.Play(), MEDIA_OK);
  headless::AdvanceTimeMs(4000);
  renderer_.Stop();

  const std::vector<std::int16_t> mixed(headless::MixedAudio().begin(),
                                        headless::MixedAudio().end());
  const int delay = track.initialPadding - track.frameSamples;
  for (const int click : shape.clicks) {
    const int at = static_cast<int>((click + delay) * 48000LL / shape.rate);
    if (at < static_cast<int>(mixed.size() / 2) - 1000) {
      EXPECT_NEAR(LoudestSampleNear(mixed, 2, at, 2000), at, 2) << "click at " << click;
    }
  }
  EXPECT_GT(mixed.size() / 2, 150000u);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
}  // namespace movie_test
