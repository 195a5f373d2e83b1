/*
 * Checks the platform audio layer against its headless backend, which mixes voices in software and
 * appends each step's interleaved stereo output to a record read through MixedAudio; one test runs
 * the SDL backend under its dummy driver. A device must go through Create, SetCooperativeLevel,
 * CreatePrimaryBuffer and CommitListener in that order, and only then does it run and StepAudio
 * mix. Static buffers are filled through Lock and Unlock, then played once or looped at a volume.
 * Streams take frames through a fixed-size ring that Write fills and mixing drains. The master
 * line scales the clamped sum and is kept apart from any device.
 */
#include "platform/audio_device.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/headless/headless_audio.h"

namespace {
namespace QUORVEL_UNITY_FILE {

namespace headless = plat::headless;

// Switches to headless audio and clears its record before each test, and releases device_ after
// each one, so a test that stops early on a failed assertion does not leave a device open for the
// next one.
class HeadlessAudio : public testing::Test {
 protected:
  void SetUp() override {
    plat::UseHeadlessAudio(true);
    headless::ResetAudio();
  }
  void TearDown() override {
    plat::AudioDevice_Release(device_);
    headless::ResetAudio();
  }

  // A failed ASSERT here returns from this helper only, but device_ is already set by then, so
  // TearDown still releases it.
  void OpenDevice() {
    device_ = plat::AudioDevice_Create();
    ASSERT_NE(device_, nullptr);
    ASSERT_TRUE(plat::AudioDevice_SetCooperativeLevel(device_));
    ASSERT_TRUE(plat::AudioDevice_CreatePrimaryBuffer(device_));
    ASSERT_TRUE(plat::AudioDevice_CommitListener(device_));
  }

  // A static buffer filled with `bytes` of the given PCM layout.
  plat::AudioBuffer* MakeBuffer(const plat::PcmFormat& format,
                                const std::vector<std::uint8_t>& bytes) {
    // The copy fills the whole buffer, since its size was made equal to bytes.size(); a null
    // buffer is handed back for the caller's ASSERT_NE to catch.
    plat::AudioBuffer* buffer =
        plat::AudioBuffer_Create(device_, format, static_cast<std::uint32_t>(bytes.size()));
    if (buffer != nullptr) {
      const std::span<std::uint8_t> locked = plat::AudioBuffer_Lock(buffer);
      std::memcpy(locked.data(), bytes.data(), bytes.size());
      plat::AudioBuffer_Unlock(buffer);
    }
    return buffer;
  }

  // Mixes `frames` frames and returns the left and right samples of frame `index` of them.
  static std::vector<std::int16_t> Step(std::size_t frames) {
    // MixedAudio keeps growing across steps, so the length before stepping marks where this step's
    // left and right samples begin, and only those are returned: 2 × frames values.
    const std::size_t before = headless::MixedAudio().size();
    EXPECT_TRUE(headless::StepAudio(frames));
    const auto mixed = headless::MixedAudio();
    return {mixed.begin() + static_cast<std::ptrdiff_t>(before), mixed.end()};
  }

  plat::AudioDevice* device_ = nullptr;
};

// Writes each sample little-endian, low byte first: -2000 is 0xF830, so 0x30 and then 0xF8.
std::vector<std::uint8_t> Mono16(std::int16_t value, std::size_t frames) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < frames; ++i) {
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) >> 8));
  }
  return bytes;
}

// The fields are read as format tag (1 is PCM), channels, rate, block align and bits, as the
// refused formats below show; 48000 Hz is the headless mix rate, so these buffers need no rate
// conversion.
constexpr plat::PcmFormat kMono16At48k{1, 1, 48000, 2, 16};

TEST_F(HeadlessAudio, EachDeviceStepCanFailOnItsOwn) {
  // Making step n fail shows each step reports its own failure: step 1 gives a null device, and
  // steps 2 to 4 return false. In no case does the device become the running one, so StepAudio
  // refuses to mix.
  for (int failing = 1; failing <= 4; ++failing) {
    SCOPED_TRACE(failing);
    headless::FailAudioDeviceStep(failing);
    plat::AudioDevice* device = plat::AudioDevice_Create();
    ASSERT_EQ(device == nullptr, failing == 1);
    if (device != nullptr) {
      EXPECT_EQ(plat::AudioDevice_SetCooperativeLevel(device), failing != 2);
      if (failing > 2) {
        EXPECT_EQ(plat::AudioDevice_CreatePrimaryBuffer(device), failing != 3);
      }
      if (failing > 3) {
        EXPECT_FALSE(plat::AudioDevice_CommitListener(device));
      }
      EXPECT_EQ(plat::AudioDevice_Running(), nullptr);
      EXPECT_FALSE(headless::StepAudio(16));
      plat::AudioDevice_Release(device);
    }
  }
  // 0 turns the injected failure off, so OpenDevice can then get through all four steps.
  headless::FailAudioDeviceStep(0);
  OpenDevice();
  EXPECT_EQ(plat::AudioDevice_Running(), device_);
  EXPECT_EQ(plat::AudioDevice_MixRate(device_), headless::HEADLESS_AUDIO_RATE);
  // While a device is open, a second Create gives null.
  EXPECT_EQ(plat::AudioDevice_Create(), nullptr) << "one device at a time";
  char text[96];
  ASSERT_TRUE(plat::AudioDevice_DescribeOutput(device_, text, sizeof text));
  // 480 frames at 48000 Hz is a 10 ms buffer.
  EXPECT_STREQ(text, "48000 Hz, 2 channels, S16, 480-frame buffer");
}

TEST_F(HeadlessAudio, MixesTwoVoicesAtTheirGains) {
  OpenDevice();
  plat::AudioBuffer* a = MakeBuffer(kMono16At48k, Mono16(1000, 64));
  plat::AudioBuffer* b = MakeBuffer(kMono16At48k, Mono16(-2000, 64));
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // The volume reads as hundredths of a decibel: -600 is -6 dB.
  plat::AudioBuffer_SetVolume(b, -600);  // gain 10^(-600/2000) = 0.501
  plat::AudioBuffer_Play(a, false);
  plat::AudioBuffer_Play(b, false);
  const auto out = Step(64);
  // 1000 + round(-2000 × 0.50119) = 1000 - 1002 = -2. The tolerance of 1 allows for the mixer's
  // own rounding, and every sample is checked because the mono source reaches both channels.
  const int expected = 1000 + static_cast<int>(std::lround(-2000 * std::pow(10.0, -0.3)));
  for (std::size_t i = 0; i < out.size(); ++i) {
    ASSERT_NEAR(out[i], expected, 1) << i;
  }
  plat::AudioBuffer_Release(a);
  plat::AudioBuffer_Release(b);
}

TEST_F(HeadlessAudio, ClampsTheSumThenAppliesTheMasterLine) {
  OpenDevice();
  plat::AudioBuffer* a = MakeBuffer(kMono16At48k, Mono16(30000, 8));
  plat::AudioBuffer* b = MakeBuffer(kMono16At48k, Mono16(30000, 8));
  plat::AudioBuffer_Play(a, false);
  plat::AudioBuffer_Play(b, false);
  // 30000 + 30000 = 60000, which clamps to 32767 before any master scaling.
  EXPECT_EQ(Step(4)[0], 32767);
  plat::AudioMasterLine_Set(32768);
  EXPECT_EQ(Step(4)[0], 16384);  // 32767 * 32768 / 65535, not 60000 halved
  // At master 0 everything is silent, even a voice that was rewound and played again.
  plat::AudioMasterLine_Set(0);
  plat::AudioBuffer_Play(a, false);
  plat::AudioBuffer_Rewind(a);
  EXPECT_EQ(Step(4)[0], 0);
  plat::AudioBuffer_Release(a);
  plat::AudioBuffer_Release(b);
}

TEST_F(HeadlessAudio, PlaysOnceOrLoopsAndReportsItsStatus) {
  OpenDevice();
  plat::AudioBuffer* buffer = MakeBuffer(kMono16At48k, Mono16(500, 10));
  plat::AudioBuffer_Play(buffer, false);
  EXPECT_EQ(plat::AudioBuffer_GetStatus(buffer), plat::AUDIO_STATUS_PLAYING);
  auto out = Step(15);
  // Frame 9 is the last of the ten source frames. Frame 10 is past the end and silent, and the
  // voice stops, so its status is 0.
  EXPECT_EQ(out[2 * 9], 500);
  EXPECT_EQ(out[2 * 10], 0);
  EXPECT_EQ(plat::AudioBuffer_GetStatus(buffer), 0u);

  plat::AudioBuffer_Rewind(buffer);
  plat::AudioBuffer_Play(buffer, true);
  EXPECT_EQ(plat::AudioBuffer_GetStatus(buffer),
            plat::AUDIO_STATUS_PLAYING | plat::AUDIO_STATUS_LOOPING);
  out = Step(25);
  // Looping wraps the 10-frame buffer, so frame 24 is source frame 4 and still 500.
  EXPECT_EQ(out[2 * 24], 500);
  plat::AudioBuffer_Stop(buffer);
  // Stop silences the voice from the next mixed frame onward.
  EXPECT_EQ(Step(1)[0], 0);
  plat::AudioBuffer_Release(buffer);
}

struct ConversionCase {
  std::uint32_t rate;
  std::uint16_t channels;
  std::uint16_t bits;
};

TEST_F(HeadlessAudio, ConvertsEveryRateAndLayoutToTheMixFormat) {
  OpenDevice();
  // The cases span 8 to 48 kHz, mono and stereo, and 8 and 16 bits, so each conversion path is
  // checked with the same values.
  const ConversionCase cases[] = {{8000, 1, 8},   {11025, 2, 8}, {22050, 1, 16}, {22050, 2, 8},
                                  {44100, 2, 16}, {48000, 1, 8}, {48000, 2, 16}, {11025, 1, 16}};
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.rate << " Hz, " << c.channels << " ch, " << c.bits << " bit");
    const std::size_t inFrames = 300;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < inFrames; ++i) {
      for (int channel = 0; channel < c.channels; ++channel) {
        const std::int16_t value = channel == 0 ? 9000 : -4000;
        if (c.bits == 8) {
          // 8-bit samples are stored unsigned around 128: 9000 / 256 = 35 gives 163, and -4000 /
          // 256 = -15 gives 113. They come back as 35 × 256 = 8960 and -15 × 256 = -3840, as the
          // expected values below compute.
          bytes.push_back(static_cast<std::uint8_t>(128 + value / 256));
        } else {
          bytes.push_back(static_cast<std::uint8_t>(value));
          bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) >> 8));
        }
      }
    }
    const auto blockAlign = static_cast<std::uint16_t>(c.channels * c.bits / 8);
    plat::AudioBuffer* buffer = MakeBuffer({1, c.channels, c.rate, blockAlign, c.bits}, bytes);
    ASSERT_NE(buffer, nullptr);
    plat::AudioBuffer_Play(buffer, false);
    // 2000 output frames cover the longest case, 8000 Hz, which gives 300 × 6 = 1800 frames.
    const auto out = Step(2000);
    // The converted length rounds up: at 22050 Hz, (300 × 48000 + 22049) / 22050 = 654 frames.
    const std::size_t expectedFrames = (inFrames * 48000 + c.rate - 1) / c.rate;
    const int left = c.bits == 8 ? 9000 / 256 * 256 : 9000;
    // A mono source is copied to both output channels.
    const int right = c.channels == 1 ? left : (c.bits == 8 ? -4000 / 256 * 256 : -4000);
    EXPECT_EQ(out[0], left);
    EXPECT_EQ(out[1], right);
    EXPECT_EQ(out[2 * (expectedFrames - 1)], left);
    EXPECT_EQ(out[2 * (expectedFrames - 1) + 1], right);
    // The frame just after the last converted one must be silent, so the voice stops exactly on
    // time.
    EXPECT_EQ(out[2 * expectedFrames], 0);
    plat::AudioBuffer_Release(buffer);
  }
}

TEST_F(HeadlessAudio, InterpolatesBetweenSourceSamples) {
  OpenDevice();
  // Two frames at 24 kHz: 0 then 1000; the frame between them at 48 kHz is 500.
  std::vector<std::uint8_t> bytes = Mono16(0, 1);
  const auto second = Mono16(1000, 1);
  bytes.insert(bytes.end(), second.begin(), second.end());
  plat::AudioBuffer* buffer = MakeBuffer({1, 1, 24000, 2, 16}, bytes);
  plat::AudioBuffer_Play(buffer, false);
  // By the rounded-up rule, two frames at 24 kHz give four output frames; the fifth shows the
  // voice has ended.
  const auto out = Step(5);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[2], 500);
  EXPECT_EQ(out[4], 1000);
  EXPECT_EQ(out[6], 1000);  // the last frame holds
  EXPECT_EQ(out[8], 0);
  plat::AudioBuffer_Release(buffer);
}

TEST_F(HeadlessAudio, RefusesFormatsItCannotPlay) {
  OpenDevice();
  // The fourth format needs a block align of 2 × 16 / 8 = 4, not 2.
  const plat::PcmFormat refused[] = {{2, 1, 22050, 2, 16},    // not PCM
                                     {1, 3, 22050, 6, 16},    // three channels
                                     {1, 1, 22050, 3, 24},    // 24 bits
                                     {1, 2, 22050, 2, 16},    // block align does not match
                                     {1, 1, 50, 2, 16},       // rate too low
                                     {1, 1, 400000, 2, 16}};  // rate too high
  for (const plat::PcmFormat& format : refused) {
    EXPECT_EQ(plat::AudioBuffer_Create(device_, format, 64), nullptr);
  }
  // A buffer of zero bytes is refused even in a playable format.
  EXPECT_EQ(plat::AudioBuffer_Create(device_, kMono16At48k, 0), nullptr);
  headless::FailAudioBufferCreate(true);
  EXPECT_EQ(plat::AudioBuffer_Create(device_, kMono16At48k, 64), nullptr);
  headless::FailAudioBufferCreate(false);
  // With lock failure injected, creation still succeeds but Lock hands back an empty span.
  headless::FailAudioBufferLock(true);
  plat::AudioBuffer* buffer = plat::AudioBuffer_Create(device_, kMono16At48k, 64);
  ASSERT_NE(buffer, nullptr);
  EXPECT_TRUE(plat::AudioBuffer_Lock(buffer).empty());
  plat::AudioBuffer_Release(buffer);
}

TEST_F(HeadlessAudio, BuffersOutlivingTheirDeviceAreSilentAndSafe) {
  OpenDevice();
  plat::AudioBuffer* buffer = MakeBuffer(kMono16At48k, Mono16(500, 10));
  plat::AudioStream* stream = plat::AudioStream_Create(device_, 64);
  plat::AudioBuffer_Play(buffer, true);
  // After the device is released, the buffer and the stream stay as handles: Play and SetVolume on
  // them do nothing, status reads 0 and StepAudio has no device to mix for.
  plat::AudioDevice_Release(device_);
  device_ = nullptr;
  plat::AudioBuffer_Play(buffer, true);
  plat::AudioBuffer_SetVolume(buffer, -100);
  EXPECT_EQ(plat::AudioBuffer_GetStatus(buffer), 0u);
  plat::AudioStream_Play(stream);
  EXPECT_FALSE(headless::StepAudio(4));
  plat::AudioBuffer_Release(buffer);
  plat::AudioStream_Release(stream);
  EXPECT_EQ(plat::AudioBuffer_Create(nullptr, kMono16At48k, 64), nullptr);
}

// Counts refill calls through the context pointer given to SetRefill.
struct RefillCount {
  int calls = 0;
  static void Run(void* context) { ++static_cast<RefillCount*>(context)->calls; }
};

TEST_F(HeadlessAudio, StreamedVoicePlaysWhatWasWrittenThenSilence) {
  OpenDevice();
  plat::AudioStream* stream = plat::AudioStream_Create(device_, 100);
  ASSERT_NE(stream, nullptr);
  std::vector<std::int16_t> frames;
  for (int i = 1; i <= 150; ++i) {
    frames.push_back(static_cast<std::int16_t>(i));
    frames.push_back(static_cast<std::int16_t>(-i));
  }
  // A ring made for 100 frames takes 100 of the 150 offered, and then has no free frames.
  EXPECT_EQ(plat::AudioStream_Write(stream, frames.data(), 150), 100u)
      << "only the ring's room fits";
  EXPECT_EQ(plat::AudioStream_FreeFrames(stream), 0u);
  RefillCount refills;
  plat::AudioStream_SetRefill(stream, &RefillCount::Run, &refills);
  // Stepping still records 10 silent frames, but a stream not yet playing takes none from its
  // ring.
  Step(10);  // not playing yet: nothing taken
  EXPECT_EQ(plat::AudioStream_PlayedFrames(stream), 0u);
  plat::AudioStream_Play(stream);
  const auto out = Step(120);
  EXPECT_EQ(out[0], 1);
  EXPECT_EQ(out[1], -1);
  // Frame 99 holds the last value written, 100. From frame 100 the ring is empty and the output is
  // silent.
  EXPECT_EQ(out[2 * 99], 100);
  EXPECT_EQ(out[2 * 100], 0);
  EXPECT_EQ(plat::AudioStream_PlayedFrames(stream), 100u);
  // Over these 120 frames the callback runs exactly twice; after it is cleared with nullptr, it is
  // not called again.
  EXPECT_EQ(refills.calls, 2);
  plat::AudioStream_SetRefill(stream, nullptr, nullptr);
  Step(1);
  EXPECT_EQ(refills.calls, 2);

  plat::AudioStream_Write(stream, frames.data(), 50);
  // Flush throws away the 50 frames just written, so the next step is silent.
  plat::AudioStream_Flush(stream);
  EXPECT_EQ(Step(1)[0], 0);
  plat::AudioStream_Release(stream);
}

TEST_F(HeadlessAudio, StreamedVoiceCanBeFedFromAnotherThread) {
  OpenDevice();
  plat::AudioStream* stream = plat::AudioStream_Create(device_, 64);
  plat::AudioStream_Play(stream);
  constexpr int kFrames = 5000;
  std::atomic<bool> done{false};
  // The producer writes one frame at a time and yields whenever the 64-frame ring is full, while
  // the main thread steps 16 frames at a time until 5000 have been played.
  std::thread producer([&] {
    int next = 1;
    while (next <= kFrames) {
      const std::int16_t frame[2] = {static_cast<std::int16_t>(next),
                                     static_cast<std::int16_t>(next)};
      if (plat::AudioStream_Write(stream, frame, 1) == 1) {
        ++next;
      } else {
        std::this_thread::yield();
      }
    }
    done = true;
  });
  while (plat::AudioStream_PlayedFrames(stream) < kFrames) {
    headless::StepAudio(16);
    std::this_thread::yield();
  }
  producer.join();
  EXPECT_TRUE(done);
  // Underruns give silence, never a lost or repeated frame.
  int expected = 1;
  // Skipping the silent frames, the left samples must read 1, 2, 3 … 5000 in order.
  for (std::size_t i = 0; i < headless::MixedAudio().size(); i += 2) {
    const std::int16_t sample = headless::MixedAudio()[i];
    if (sample != 0) {
      ASSERT_EQ(sample, expected);
      ++expected;
    }
  }
  EXPECT_EQ(expected, kFrames + 1);
  plat::AudioStream_Release(stream);
}

TEST_F(HeadlessAudio, WritesEverythingMixedToAWaveFile) {
  OpenDevice();
  plat::AudioBuffer* buffer = MakeBuffer(kMono16At48k, Mono16(-1234, 3));
  plat::AudioBuffer_Play(buffer, false);
  Step(4);
  // The file holds a 44-byte header and the 4 mixed stereo 16-bit frames, 16 bytes in all: 60
  // bytes.
  ASSERT_TRUE(headless::WriteMixedAudioWav("mixed.wav"));
  std::FILE* file = std::fopen("mixed.wav", "rb");
  ASSERT_NE(file, nullptr);
  std::uint8_t bytes[64] = {};
  const std::size_t size = std::fread(bytes, 1, sizeof bytes, file);
  std::fclose(file);
  ASSERT_EQ(size, 44u + 16u);
  EXPECT_EQ(std::memcmp(bytes, "RIFF", 4), 0);
  EXPECT_EQ(std::memcmp(bytes + 8, "WAVEfmt ", 8), 0);
  EXPECT_EQ(bytes[22], 2);                                         // channels
  // Three bytes are enough to hold 48000 = 0x00BB80.
  EXPECT_EQ(bytes[24] | bytes[25] << 8 | bytes[26] << 16, 48000);  // rate
  EXPECT_EQ(std::memcmp(bytes + 36, "data", 4), 0);
  EXPECT_EQ(bytes[40], 16);
  EXPECT_EQ(static_cast<std::int16_t>(bytes[44] | bytes[45] << 8), -1234);
  // Frame 3 starts at 44 + 3 × 4 = 56, and it is silent because the buffer held only three frames.
  EXPECT_EQ(static_cast<std::int16_t>(bytes[56] | bytes[57] << 8), 0);  // the fourth frame
  // A path inside a missing folder makes the write fail.
  EXPECT_FALSE(headless::WriteMixedAudioWav("no-such-folder/mixed.wav"));
  plat::AudioBuffer_Release(buffer);
}

TEST_F(HeadlessAudio, MasterLineOutlivesTheDevice) {
  // The master line starts at full scale, 65535, and keeps a value set before any device opens,
  // even after that device is released.
  EXPECT_EQ(plat::AudioMasterLine_Get(), 65535);
  plat::AudioMasterLine_Set(1234);
  OpenDevice();
  plat::AudioDevice_Release(device_);
  device_ = nullptr;
  EXPECT_EQ(plat::AudioMasterLine_Get(), 1234);
}

TEST(SdlAudio, OpensTheRealDeviceUnderTheDummyDriver) {
  // The last argument 0 keeps any driver already chosen in the environment.
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound card needed; an explicit choice wins
  plat::UseHeadlessAudio(false);
  plat::AudioDevice* device = plat::AudioDevice_Create();
  ASSERT_NE(device, nullptr);
  EXPECT_TRUE(plat::AudioDevice_SetCooperativeLevel(device));
  ASSERT_TRUE(plat::AudioDevice_CreatePrimaryBuffer(device));
  EXPECT_TRUE(plat::AudioDevice_CommitListener(device));
  EXPECT_GT(plat::AudioDevice_MixRate(device), 0);
  char text[96];
  EXPECT_TRUE(plat::AudioDevice_DescribeOutput(device, text, sizeof text));
  const std::vector<std::uint8_t> bytes = Mono16(1000, 4800);
  plat::AudioBuffer* buffer =
      plat::AudioBuffer_Create(device, kMono16At48k, static_cast<std::uint32_t>(bytes.size()));
  ASSERT_NE(buffer, nullptr);
  std::memcpy(plat::AudioBuffer_Lock(buffer).data(), bytes.data(), bytes.size());
  plat::AudioBuffer_Unlock(buffer);
  plat::AudioBuffer_Play(buffer, true);
  EXPECT_NE(plat::AudioBuffer_GetStatus(buffer) & plat::AUDIO_STATUS_PLAYING, 0u);
  plat::AudioBuffer_Release(buffer);
  plat::AudioDevice_Release(device);
  // Later tests expect headless audio again, so it is switched back on.
  plat::UseHeadlessAudio(true);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
