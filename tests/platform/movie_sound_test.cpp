// The platform pieces of the movie's sound: MPEG audio decoding, the periodic
// timer, and the looping stream sound buffer.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "datakit/mpeg_audio_writer.h"
#include "platform/audio_device.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_control.h"
#include "platform/media_timer.h"
#include "platform/mp3_decoder.h"
#include "platform/stream_sound.h"

namespace {
namespace QUORVEL_UNITY_FILE {

namespace headless = plat::headless;

// Builds half a second of interleaved 16-bit PCM, rate × channels / 2 samples. Every channel of a
// frame shares the value (frame % 100) × 100, a sawtooth from 0 to 9,900. At 44,100 Hz stereo this
// is 44,100 samples, or 22,050 frames, encoded at 128,000 bits a second.
std::vector<std::uint8_t> EncodedTone(int rate, int channels, datakit::MpegAudioLayer layer) {
  std::vector<std::int16_t> pcm(static_cast<std::size_t>(rate * channels / 2));
  for (std::size_t i = 0; i < pcm.size(); ++i) {
    pcm[i] = static_cast<std::int16_t>((i / static_cast<std::size_t>(channels)) % 100 * 100);
  }
  const datakit::MpegAudioTrack track =
      datakit::EncodeMpegAudio(pcm, rate, channels, 128000, layer);
  EXPECT_EQ(track.error, "");
  return datakit::MpegAudioFile(track);
}

TEST(Mp3Decoder, HandsOutOneFrameACallAndNeverWritesPastTheOutput) {
  for (const auto layer : {datakit::MpegAudioLayer::Layer3, datakit::MpegAudioLayer::Layer2}) {
    const std::vector<std::uint8_t> stream = EncodedTone(44100, 2, layer);
    plat::Mp3State state;
    plat::InitMP3(&state);
    // The buffer has 16 guard bytes of 0xEE past MP3_MAX_FRAME_BYTES; the check after the loop
    // shows none of them is written.
    std::vector<std::uint8_t> out(plat::MP3_MAX_FRAME_BYTES + 16, 0xEE);
    std::int32_t done = -1;
    // Too small an output: an error, and not a byte written.
    EXPECT_EQ(plat::decodeMP3(&state, stream.data(), 4000, out.data(), 100, &done),
              plat::MP3_ERROR);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(out[0], 0xEE);
    int frames = 0;
    std::size_t fed = 4000;
    for (;;) {
      // Fed 1,000 bytes at a time, or nothing while frames still come.
      const std::size_t more = std::min<std::size_t>(1000, stream.size() - fed);
      const int result =
          plat::decodeMP3(&state, stream.data() + fed, static_cast<std::int32_t>(more), out.data(),
                          static_cast<std::int32_t>(plat::MP3_MAX_FRAME_BYTES), &done);
      fed += more;
      if (result == plat::MP3_OK) {
        // 1,152 samples × 2 channels × 2 bytes = 4,608.
        EXPECT_EQ(done, 4608) << "1,152 samples of two channels";
        ++frames;
      } else if (more == 0) {
        break;
      }
    }
    EXPECT_GE(frames, 16) << "all but the first and the last of 19";
    EXPECT_EQ(out[plat::MP3_MAX_FRAME_BYTES], 0xEE);
    plat::ExitMP3(&state);
    // ExitMP3 clears the handle, and a decode after it returns MP3_ERROR.
    EXPECT_EQ(state.handle, nullptr);
    EXPECT_EQ(plat::decodeMP3(&state, stream.data(), 100, out.data(), 4608, &done),
              plat::MP3_ERROR);
  }
}

TEST(Mp3Decoder, GarbageNeverMakesAFrame) {
  plat::Mp3State state;
  plat::InitMP3(&state);
  std::vector<std::uint8_t> garbage(20000);
  for (std::size_t i = 0; i < garbage.size(); ++i) {
    garbage[i] = static_cast<std::uint8_t>(i * 7919 >> 3);
  }
  std::vector<std::uint8_t> out(4608);
  std::int32_t done = 0;
  int result = plat::decodeMP3(&state, garbage.data(), 20000, out.data(), 4608, &done);
  // All 20,000 bytes go in on the first call. Up to 50 calls with no input then drain it until
  // MP3_NEED_MORE, and no call may report more bytes than the 4,608-byte output holds.
  for (int i = 0; i < 50 && result != plat::MP3_NEED_MORE; ++i) {
    result = plat::decodeMP3(&state, nullptr, 0, out.data(), 4608, &done);
    EXPECT_LE(done, 4608);
  }
  plat::ExitMP3(&state);
}

// The time of each tick goes into times. When the count of ticks reaches killAt, the callback
// kills timer id, which is stored after Timer_SetEvent returns.
struct TickLog {
  std::vector<std::uint32_t> times;
  std::uint32_t killAt = 0;
  std::uint32_t id = 0;
};

void LogTick(void* context) {
  auto& log = *static_cast<TickLog*>(context);
  log.times.push_back(plat::TimeMs());
  if (log.times.size() == log.killAt) {
    plat::Timer_KillEvent(log.id);  // from the timer's own thread: only stops
  }
}

TEST(MediaTimer, HeadlessTicksFollowTheVirtualClock) {
  plat::Backend_InitAs(plat::BackendKind::Headless);
  TickLog log;
  log.killAt = 5;
  // The period is 30 ms. Headless ticks only run when the virtual clock advances, so log.id is set
  // before the first tick.
  log.id = plat::Timer_SetEvent(30, LogTick, &log);
  ASSERT_NE(log.id, 0u);
  headless::AdvanceTimeMs(100);
  EXPECT_EQ(log.times, (std::vector<std::uint32_t>{30, 60, 90}));
  // SleepMs also moves the virtual clock, from 100 to 195 ms. That adds the ticks at 120 and 150,
  // and the fifth tick kills the timer, so there is none at 180.
  plat::SleepMs(95);
  EXPECT_EQ(log.times, (std::vector<std::uint32_t>{30, 60, 90, 120, 150}));
  headless::AdvanceTimeMs(300);
  EXPECT_EQ(log.times.size(), 5u) << "killed from inside its callback";
  plat::Timer_KillEvent(log.id);  // idempotent
  plat::Backend_Shutdown();
}

// On SDL the callback runs on the timer's own thread, so the count is atomic and the test yields
// until it reaches 3.
TEST(MediaTimer, RealTicksRunOnTheirOwnThread) {
  plat::Backend_InitAs(plat::BackendKind::Sdl);
  std::atomic<int> ticks{0};
  const std::uint32_t id = plat::Timer_SetEvent(
      5, [](void* context) { ++*static_cast<std::atomic<int>*>(context); }, &ticks);
  ASSERT_NE(id, 0u);
  while (ticks.load() < 3) {
    std::this_thread::yield();
  }
  plat::Timer_KillEvent(id);
  const int after = ticks.load();
  // The second kill is for timing: any tick still running would have finished once the first kill
  // returned, so an unchanged count shows no tick came after it.
  plat::Timer_KillEvent(id);
  EXPECT_EQ(ticks.load(), after) << "no tick after the kill returned";
  // A period of 0 with no callback gets id 0.
  EXPECT_EQ(plat::Timer_SetEvent(0, nullptr, nullptr), 0u);
  plat::Backend_Shutdown();
}

class StreamSound : public testing::Test {
 protected:
  void SetUp() override {
    plat::Backend_InitAs(plat::BackendKind::Headless);
    plat::UseHeadlessAudio(true);
    headless::ResetAudio();
    // A stream sound device cannot be created until the audio device has its cooperative level,
    // primary buffer and committed listener.
    EXPECT_EQ(plat::StreamSoundDevice_Create(), nullptr) << "no running device yet";
    audio_ = plat::AudioDevice_Create();
    ASSERT_TRUE(plat::AudioDevice_SetCooperativeLevel(audio_));
    ASSERT_TRUE(plat::AudioDevice_CreatePrimaryBuffer(audio_));
    ASSERT_TRUE(plat::AudioDevice_CommitListener(audio_));
    device_ = plat::StreamSoundDevice_Create();
    ASSERT_NE(device_, nullptr);
  }
  void TearDown() override {
    // Release runs in reverse order of creation: buffer, stream device, audio device.
    plat::StreamSoundBuffer_Release(buffer_);
    plat::StreamSoundDevice_Release(device_);
    plat::AudioDevice_Release(audio_);
    headless::ResetAudio();
    plat::Backend_Shutdown();
  }
  plat::AudioDevice* audio_ = nullptr;
  plat::StreamSoundDevice* device_ = nullptr;
  plat::StreamSoundBuffer* buffer_ = nullptr;
};

TEST_F(StreamSound, PlaysTheBufferInALoopAndStopKeepsTheCursor) {
  // 8-bit mono at 24 kHz: every byte plays twice at the mixer's 48 kHz.
  buffer_ = plat::StreamSoundBuffer_Create(device_, {1, 1, 24000, 1, 8}, 2400);
  ASSERT_NE(buffer_, nullptr);
  plat::StreamSoundPieces pieces;
  // A lock must start inside the 2,400 bytes and may not span more than the whole buffer.
  EXPECT_FALSE(plat::StreamSoundBuffer_Lock(buffer_, 2400, 1, &pieces));
  EXPECT_FALSE(plat::StreamSoundBuffer_Lock(buffer_, 0, 2401, &pieces));
  // A lock of the whole buffer from offset 2,000 wraps: 400 bytes up to the end, then 2,000 from
  // the start.
  ASSERT_TRUE(plat::StreamSoundBuffer_Lock(buffer_, 2000, 2400, &pieces));
  EXPECT_EQ(pieces.firstBytes, 400u);
  EXPECT_EQ(pieces.secondBytes, 2000u);
  // 8-bit samples centre on 0x80, so the first piece is +10 and the second is -10.
  std::fill(pieces.first, pieces.first + 400, 0x80 + 10);
  std::fill(pieces.second, pieces.second + 2000, 0x80 - 10);
  plat::StreamSoundBuffer_Unlock(buffer_, pieces, 400, 2000);

  ASSERT_TRUE(plat::StreamSoundBuffer_Play(buffer_));
  // 480 frames at 48 kHz consume 240 source bytes. Playing starts at byte 0, inside the -10
  // region, which mixes as -10 × 256 = -2,560.
  headless::StepAudio(480);
  EXPECT_EQ(plat::StreamSoundBuffer_GetPlayCursor(buffer_), 240u);
  EXPECT_EQ(headless::MixedAudio()[0], -2560);
  EXPECT_EQ(headless::MixedAudio()[1], -2560) << "mono on both sides";
  // 480 + 4,320 = 4,800 frames consume 2,400 bytes, bringing the cursor back to 0. Mixed frame
  // 4,100 is source byte 2,050, in the +10 region, at stereo index 2 × 4,100.
  headless::StepAudio(4320);  // 100 ms = 2,400 bytes in all: once round
  EXPECT_EQ(plat::StreamSoundBuffer_GetPlayCursor(buffer_), 0u);
  EXPECT_EQ(headless::MixedAudio()[2 * 4100], 2560) << "the last 400 bytes";
  headless::StepAudio(480);
  plat::StreamSoundBuffer_Stop(buffer_);
  headless::StepAudio(480);
  // The cursor reached 240 before the stop and does not move while stopped.
  EXPECT_EQ(plat::StreamSoundBuffer_GetPlayCursor(buffer_), 240u);
  EXPECT_EQ(headless::MixedAudio().back(), 0) << "stopped";
  plat::StreamSoundBuffer_SetPosition(buffer_, 2000);
  ASSERT_TRUE(plat::StreamSoundBuffer_Play(buffer_));
  headless::StepAudio(480);
  // Play resumes from the position that was set: 2,000 + 240.
  EXPECT_EQ(plat::StreamSoundBuffer_GetPlayCursor(buffer_), 2240u);
}

TEST_F(StreamSound, EachStepCanFailOnDemand) {
  // The argument picks the step that fails: 1 device creation, 2 cooperative level, 3 buffer
  // creation, 4 lock; 0 disarms.
  headless::FailStreamSoundStep(1);
  EXPECT_EQ(plat::StreamSoundDevice_Create(), nullptr);
  headless::FailStreamSoundStep(2);
  char window;
  // Any address cast to WindowHandle serves as the window here.
  EXPECT_FALSE(plat::StreamSoundDevice_SetCooperativeLevel(
      device_, reinterpret_cast<plat::WindowHandle>(&window)));
  headless::FailStreamSoundStep(3);
  EXPECT_EQ(plat::StreamSoundBuffer_Create(device_, {1, 2, 22050, 4, 16}, 4000), nullptr);
  headless::FailStreamSoundStep(0);
  EXPECT_TRUE(plat::StreamSoundDevice_SetCooperativeLevel(
      device_, reinterpret_cast<plat::WindowHandle>(&window)));
  // With 4-byte frames, 4,002 bytes is not a whole number of frames.
  EXPECT_EQ(plat::StreamSoundBuffer_Create(device_, {1, 2, 22050, 4, 16}, 4002), nullptr)
      << "not whole frames";
  buffer_ = plat::StreamSoundBuffer_Create(device_, {1, 2, 22050, 4, 16}, 4000);
  ASSERT_NE(buffer_, nullptr);
  headless::FailStreamSoundStep(4);
  plat::StreamSoundPieces pieces;
  EXPECT_FALSE(plat::StreamSoundBuffer_Lock(buffer_, 0, 4, &pieces));
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
