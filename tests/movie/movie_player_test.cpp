// The player's own logic over fake components: the order in which it wires
// them, the sync step, the end, the fill callback and a growing input.
#include "movie/movie_player.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/clock.h"
#include "player_fakes.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using player_test::CallCount;
using player_test::CallIndex;
using player_test::CallLog;
using player_test::FakeInput;
using player_test::FakeMovieComponents;

// The drawing rectangle passed to every step; the fake renderer logs it back, which is why the
// DrawFrame entries read 0,50,800,550.
constexpr MovieRect kBand{0, 50, 800, 550};

class MoviePlayerTest : public testing::Test {
 protected:
  void SetUp() override {
    plat::Backend_InitAs(plat::BackendKind::Headless);
    auto components = std::make_unique<FakeMovieComponents>();
    // Keeps a raw pointer to the fakes before the player takes ownership, so tests can tune them
    // after construction; it stays valid until player_ is reset.
    fakes_ = components.get();
    player_.reset(MoviePlayer_ConstructWith(nullptr, std::move(components)));
  }
  void TearDown() override {
    // The player is destroyed before the backend it may still use is shut down.
    player_.reset();
    plat::Backend_Shutdown();
  }
  // Starts the player and forgets what starting logged.
  void Start() {
    ASSERT_TRUE(MoviePlayer_Start(player_.get()));
    Log().clear();
  }
  CallLog& Log() { return fakes_->log; }

  FakeMovieComponents* fakes_ = nullptr;
  std::unique_ptr<MoviePlayer> player_;
};

TEST_F(MoviePlayerTest, StartWiresVideoThenSoundAndPrefillsFromTheFirstByte) {
  // The fake renderer asks for 64 bytes when it starts; the fake decoder answers each read with
  // 0xAB.
  fakes_->fakeAudioRenderer.prefillBytes = 64;
  ASSERT_TRUE(MoviePlayer_Start(player_.get()));
  // The video chain is wired first, then the sound. The decoder is reset and the demuxer seeks
  // audio byte 0 before the fill callback is set and playback starts, so the prefill is the first
  // audio of the movie.
  const CallLog expected = {"demuxer.Attach input",
                            "videoDecoder.Attach demuxer",
                            "OpenVideoFormat 400x250 9",
                            "videoDecoder.SetOutputFormat 3",
                            "videoBuffer.Attach decoder",
                            "audioDecoder.Attach demuxer",
                            "audioRenderer.Open",
                            "audioDecoder.Reset",
                            "demuxer.SeekAudioBytes 0",
                            "audioRenderer.SetVolume 100",
                            "audioRenderer.SetFillCallback",
                            "audioRenderer.Play",
                            "audioDecoder.Read"};
  EXPECT_EQ(Log(), expected);
  // The prefill already counts as started: it holds decoded sound, not silence.
  EXPECT_EQ(fakes_->fakeAudioRenderer.prefilled, std::vector<std::uint8_t>(64, 0xAB));
  // The 64 prefill bytes already count as requested sound.
  EXPECT_EQ(player_->audioBytesRequested, 64u);
  EXPECT_TRUE(player_->started);
  EXPECT_TRUE(player_->hasVideo);
  EXPECT_TRUE(player_->hasAudio);
  EXPECT_EQ(player_->framesShown, 0);
}

TEST_F(MoviePlayerTest, StartKeepsGoingPastRefusalsOfEachStage) {
  struct Case {
    const char* name;
    void (*setUp)(FakeMovieComponents& fakes);
    bool hasVideo;
    bool hasAudio;
    std::vector<std::string> absent;
  };
  // Each case makes one fake refuse. Start still succeeds, and `absent` lists the calls that the
  // refusal skips. A missing sound device leaves hasAudio true, while a missing audio decoder or
  // audio stream clears it.
  const std::vector<Case> cases = {
      {"no output format",
       [](FakeMovieComponents& f) { f.fakeVideoDecoder.setOutputResult = 1; },
       true,
       true,
       {"videoBuffer.Attach decoder"}},
      {"no video decoder",
       [](FakeMovieComponents& f) { f.fakeVideoDecoder.attachResult = 1; },
       false,
       true,
       {"OpenVideoFormat 400x250 9", "videoDecoder.SetOutputFormat 3"}},
      {"no sound device",
       [](FakeMovieComponents& f) { f.fakeAudioRenderer.openResult = 1; },
       true,
       true,
       {"audioDecoder.Reset", "demuxer.SeekAudioBytes 0", "audioRenderer.Play"}},
      {"no audio decoder",
       [](FakeMovieComponents& f) { f.fakeAudioDecoder.attachResult = 1; },
       true,
       false,
       {"audioRenderer.Open", "audioRenderer.Play"}},
      {"no audio stream",
       [](FakeMovieComponents& f) { f.fakeDemuxer.hasAudio = 0; },
       true,
       false,
       {"audioDecoder.Attach demuxer"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto components = std::make_unique<FakeMovieComponents>();
    c.setUp(*components);
    // The reference stays valid after the move: the unique_ptr passes on ownership of the same
    // heap object.
    const CallLog& log = components->log;
    std::unique_ptr<MoviePlayer> player(MoviePlayer_ConstructWith(nullptr, std::move(components)));
    EXPECT_TRUE(MoviePlayer_Start(player.get()));
    EXPECT_EQ(player->hasVideo, c.hasVideo);
    EXPECT_EQ(player->hasAudio, c.hasAudio);
    for (const std::string& call : c.absent) {
      // CallIndex answers -1 for a call that was never logged.
      EXPECT_EQ(CallIndex(log, call), -1) << call;
    }
  }
}

TEST_F(MoviePlayerTest, AFileTheDemuxerRefusesEndsOnTheFirstStep) {
  // A refused demuxer stops Start at its first call, and later steps answer MOVIE_ENDED without
  // stopping a renderer that never played.
  fakes_->fakeDemuxer.attachResult = MEDIA_FAILED;
  EXPECT_FALSE(MoviePlayer_Start(player_.get()));
  EXPECT_EQ(Log(), CallLog{"demuxer.Attach input"});
  EXPECT_FALSE(player_->started);
  EXPECT_EQ(MoviePlayer_UpdateFrame(player_.get(), false, kBand), MOVIE_ENDED);
  EXPECT_EQ(CallIndex(Log(), "audioRenderer.Stop"), -1) << "nothing was started";
}

TEST_F(MoviePlayerTest, OpenFileOpensTheInputInBinary) {
  // Both opens pass 1 as the mode, as the log entries show, whatever the path looks like or
  // whether the open succeeds.
  EXPECT_TRUE(MoviePlayer_OpenFile(player_.get(), "movie\\opening.avi"));
  fakes_->fakeInput.openResult = MEDIA_FAILED;
  EXPECT_FALSE(MoviePlayer_OpenFile(player_.get(), "other.avi"));
  EXPECT_EQ(Log(), (CallLog{"input.Open movie\\opening.avi 1", "input.Open other.avi 1"}));
}

// framesShown 25 at 25 frames a second puts the video clock at 1000 ms; the
// sound clock is then chosen for the difference d = v - a + 2000 wanted.
TEST_F(MoviePlayerTest, SyncSleepsWhileAheadAndDropsWhileBehind) {
  struct Case {
    std::int64_t d;
    std::uint32_t sleepMs;
    int drops;
  };
  // From the table: within 10 ms of sync there is no wait, and ahead by more the step sleeps half
  // the lead (11 gives 5, 400 gives 200). Up to 50 ms behind drops nothing; beyond that it drops
  // about one frame per further 50 ms (-51 gives 1, -101 gives 2, -299 gives 5), capped at six.
  const Case cases[] = {{0, 0, 0},    {10, 0, 0},   {11, 5, 0},   {400, 200, 0},
                        {-50, 0, 0},  {-51, 0, 1},  {-100, 0, 1}, {-101, 0, 2},
                        {-299, 0, 5}, {-301, 0, 6}, {-310, 0, 6}, {-5000, 0, 6}};
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    Log().clear();
    player_->framesShown = 25;
    // The sound clock is set so that d comes out as wanted: for d = 11, playedMs = 2989, and 1000
    // - 2989 + 2000 = 11.
    fakes_->fakeAudioRenderer.playedMs = static_cast<std::uint32_t>(1000 + 2000 - c.d);
    const std::uint32_t before = plat::TimeMs();
    EXPECT_EQ(MoviePlayer_UpdateFrame(player_.get(), false, kBand), 0);
    // The check is exact, so the step's sleep is the only time that passes on this clock.
    EXPECT_EQ(plat::TimeMs() - before, c.sleepMs);
    EXPECT_EQ(CallCount(Log(), "videoBuffer.DropFrame"), c.drops);
    // Each step shows one frame, and each dropped frame also counts as shown.
    EXPECT_EQ(player_->framesShown, 25 + 1 + c.drops);
    EXPECT_EQ(Log().back(), "videoRenderer.DrawFrame 0,50,800,550 7 1");
  }
}

TEST_F(MoviePlayerTest, SyncIsSkippedWithoutSoundOrWithoutADevice) {
  // One pass has no audio stream but holds the device; the other has audio but holds no device. At
  // 100 frames (4000 ms) against a sound clock of 0, the sync step would otherwise wait.
  for (const bool withSound : {false, true}) {
    SCOPED_TRACE(withSound);
    auto components = std::make_unique<FakeMovieComponents>();
    FakeMovieComponents& fakes = *components;
    fakes.fakeDemuxer.hasAudio = withSound ? 1 : 0;
    fakes.holdsDevice = !withSound;  // without sound the clock is taken as v + 2000
    fakes.fakeAudioRenderer.playedMs = 0;
    std::unique_ptr<MoviePlayer> player(MoviePlayer_ConstructWith(nullptr, std::move(components)));
    ASSERT_TRUE(MoviePlayer_Start(player.get()));
    player->framesShown = 100;
    const std::uint32_t before = plat::TimeMs();
    EXPECT_EQ(MoviePlayer_UpdateFrame(player.get(), false, kBand), 0);
    EXPECT_EQ(plat::TimeMs(), before);
    EXPECT_EQ(CallCount(fakes.log, "videoBuffer.DropFrame"), 0);
    EXPECT_EQ(player->framesShown, 101);
  }
}

// A sound that did not start playing leaves its clock where the prefill put
// it: the picture must not wait for it.
TEST_F(MoviePlayerTest, ASoundThatDoesNotPlayLetsThePictureRunFree) {
  fakes_->fakeAudioRenderer.playResult = MEDIA_FAILED;
  ASSERT_TRUE(MoviePlayer_Start(player_.get()));
  // A failed Play closes the renderer as the last call of Start, yet hasAudio stays true.
  EXPECT_EQ(Log().back(), "audioRenderer.Close");
  EXPECT_TRUE(player_->hasAudio);
  player_->framesShown = 25;  // 1000 ms of picture on a clock stuck at 2000
  const std::uint32_t before = plat::TimeMs();
  EXPECT_EQ(MoviePlayer_UpdateFrame(player_.get(), false, kBand), 0);
  EXPECT_EQ(plat::TimeMs(), before);
  EXPECT_EQ(player_->framesShown, 26);
}

// An output that stops taking sound while the device is held (one removed,
// say) leaves the sound clock standing: after half a second of it the
// pictures follow the game's pace, until the clock moves again.
TEST_F(MoviePlayerTest, ASoundClockThatStandsStillStopsLeadingThePictures) {
  Start();
  const std::uint32_t start = plat::TimeMs();
  // Each step moves the picture 40 ms while the sound clock stays where it is. Once the clock has
  // stood still long enough, the steps stop waiting, so 25 steps take under a second.
  for (int step = 0; step < 25; ++step) {
    ASSERT_EQ(MoviePlayer_UpdateFrame(player_.get(), false, kBand), 0);
  }
  EXPECT_LT(plat::TimeMs() - start, 1000u) << "25 steps on a clock stuck at 2000 ms";
  EXPECT_EQ(CallCount(Log(), "videoRenderer.DrawFrame 0,50,800,550 7 1"), 25);
  // The clock moves again with the picture 200 ms ahead: the step waits half.
  player_->framesShown = 25;
  // d = 1000 - 2800 + 2000 = 200, so the step waits half of it, 100 ms.
  fakes_->fakeAudioRenderer.playedMs = 1000 + 2000 - 200;
  const std::uint32_t before = plat::TimeMs();
  EXPECT_EQ(MoviePlayer_UpdateFrame(player_.get(), false, kBand), 0);
  EXPECT_EQ(plat::TimeMs() - before, 100u);
}

TEST_F(MoviePlayerTest, AHostileFrameRateHoldsTheClocksAndTheWait) {
  Start();
  // A near-zero frame rate makes 3 frames an enormous time; both clocks clamp to the int32 limits
  // instead of overflowing.
  fakes_->fakeDemuxer.frameRate = 1e-12;
  player_->framesShown = 3;
  EXPECT_EQ(MoviePlayer_GetVideoTimeMs(player_.get()), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(MoviePlayer_GetDurationSeconds(player_.get()),
            std::numeric_limits<std::int32_t>::max());
  const std::uint32_t before = plat::TimeMs();
  EXPECT_EQ(MoviePlayer_UpdateFrame(player_.get(), false, kBand), 0);
  EXPECT_EQ(plat::TimeMs() - before, 1000u) << "one wait is at most a second";
  // A negative rate clamps to minus the largest int32 rather than to the int32 minimum.
  fakes_->fakeDemuxer.frameRate = -1e-12;
  EXPECT_EQ(MoviePlayer_GetVideoTimeMs(player_.get()), -std::numeric_limits<std::int32_t>::max());
}

TEST_F(MoviePlayerTest, ClocksAndDuration) {
  Start();
  player_->framesShown = 51;
  // 51 frames at 25 a second is 2040 ms.
  EXPECT_EQ(MoviePlayer_GetVideoTimeMs(player_.get()), 2040);
  fakes_->fakeAudioRenderer.playedMs = 1234;
  EXPECT_EQ(MoviePlayer_GetAudioTimeMs(player_.get()), 1234u);
  // 126 frames at 25 is 5.04 seconds, cut to whole seconds.
  EXPECT_EQ(MoviePlayer_GetDurationSeconds(player_.get()), 5) << "126 frames at 25";
  player_->hasVideo = false;
  EXPECT_EQ(MoviePlayer_GetDurationSeconds(player_.get()), 0);
}

TEST_F(MoviePlayerTest, TheEndStopsThePlayerAndAnswersEnded) {
  Start();
  // With one frame left, the first step shows it and the second finds none.
  fakes_->fakeVideoBuffer.framesLeft = 1;
  EXPECT_EQ(MoviePlayer_UpdateFrame(player_.get(), false, kBand), 0);
  Log().clear();
  EXPECT_EQ(MoviePlayer_UpdateFrame(player_.get(), false, kBand), MOVIE_ENDED);
  // The end pauses and stops the sound, stops the video thread, rewinds the demuxer and resets the
  // decoder and renderer, in that order. It then zeroes the counters, so a later start begins
  // afresh.
  const CallLog expected = {"videoBuffer.GetNextFrame", "audioRenderer.TogglePause",
                            "audioRenderer.Stop",       "videoBuffer.StopThread",
                            "demuxer.Rewind",           "audioDecoder.Reset",
                            "videoRenderer.Reset"};
  EXPECT_EQ(Log(), expected);
  EXPECT_TRUE(player_->paused);
  EXPECT_FALSE(player_->started);
  EXPECT_EQ(player_->framesShown, 0);
  EXPECT_EQ(player_->audioBytesRequested, 0u);
  Log().clear();
  // A paused player's step returns at once without touching any component.
  EXPECT_EQ(MoviePlayer_UpdateFrame(player_.get(), false, kBand), 0) << "a paused player waits";
  EXPECT_TRUE(Log().empty());
}

TEST_F(MoviePlayerTest, StopOnAPlayerThatNeverStartedOnlyRewindsAndResets) {
  MoviePlayer_Stop(player_.get());
  // The sound is paused only when the player was not already paused; the second Stop leaves it
  // out.
  EXPECT_EQ(Log(), (CallLog{"audioRenderer.TogglePause", "demuxer.Rewind", "videoRenderer.Reset"}));
  EXPECT_TRUE(player_->paused);
  Log().clear();
  MoviePlayer_Stop(player_.get());
  EXPECT_EQ(Log(), (CallLog{"demuxer.Rewind", "videoRenderer.Reset"})) << "already paused";
}

TEST_F(MoviePlayerTest, FillAudioGivesSoundOnlyWhileStartedAndNotPaused) {
  std::vector<std::uint8_t> buffer(16, 0x55);
  // Even with no player, the callback fills silence and reports the full length, so the device
  // always gets a whole buffer.
  EXPECT_EQ(MoviePlayer_FillAudio(nullptr, buffer.data(), 16), 16u);
  EXPECT_EQ(buffer, std::vector<std::uint8_t>(16, 0));
  buffer.assign(16, 0x55);
  // Before Start, the buffer gets silence and nothing is counted as requested.
  EXPECT_EQ(MoviePlayer_FillAudio(player_.get(), buffer.data(), 16), 16u) << "not started";
  EXPECT_EQ(buffer, std::vector<std::uint8_t>(16, 0));
  EXPECT_EQ(player_->audioBytesRequested, 0u);

  Start();
  const std::uint32_t requested = player_->audioBytesRequested;
  EXPECT_EQ(MoviePlayer_FillAudio(player_.get(), buffer.data(), 16), 16u);
  EXPECT_EQ(buffer, std::vector<std::uint8_t>(16, 0xAB));
  // The request count grows by the buffer length on every fill, sound or not.
  EXPECT_EQ(player_->audioBytesRequested, requested + 16);

  // A short read at the end of a whole file: silence throughout.
  fakes_->fakeAudioDecoder.readable = 5;
  // A short read from a complete file is replaced by silence across the whole buffer, and the 16
  // bytes are still counted.
  EXPECT_EQ(MoviePlayer_FillAudio(player_.get(), buffer.data(), 16), 16u);
  EXPECT_EQ(buffer, std::vector<std::uint8_t>(16, 0));
  EXPECT_EQ(player_->audioBytesRequested, requested + 32);

  MoviePlayer_PauseAudio(player_.get());
  buffer.assign(16, 0x55);
  // While paused, the buffer gets silence and the request count stays put.
  EXPECT_EQ(MoviePlayer_FillAudio(player_.get(), buffer.data(), 16), 16u);
  EXPECT_EQ(buffer, std::vector<std::uint8_t>(16, 0));
  EXPECT_EQ(player_->audioBytesRequested, requested + 32);
}

TEST_F(MoviePlayerTest, FillAudioWithoutADecoderFillsNothing) {
  fakes_->fakeDemuxer.hasAudio = 0;
  fakes_->audioDecoder = nullptr;
  Start();
  std::vector<std::uint8_t> buffer(8, 0x55);
  // With no decoder the answer is 0 bytes, yet the 8 bytes are still counted.
  EXPECT_EQ(MoviePlayer_FillAudio(player_.get(), buffer.data(), 8), 0u);
  EXPECT_EQ(player_->audioBytesRequested, 8u);
}

TEST_F(MoviePlayerTest, FillAudioOnAGrowingInput) {
  fakes_->fakeInput.flags = MEDIA_INPUT_GROWING;
  fakes_->fakeInput.totalSize = 1000;
  fakes_->fakeInput.availableSize = 500;
  Start();
  fakes_->fakeAudioDecoder.readable = 5;
  std::vector<std::uint8_t> buffer(16, 0x55);
  // While the file is still arriving, the short read is returned as it is and the player marks
  // itself as waiting instead of pausing.
  EXPECT_EQ(MoviePlayer_FillAudio(player_.get(), buffer.data(), 16), 5u) << "still arriving";
  EXPECT_TRUE(player_->waitingForData);
  EXPECT_FALSE(player_->paused);

  fakes_->fakeInput.availableSize = 1000;
  Log().clear();
  EXPECT_EQ(MoviePlayer_FillAudio(player_.get(), buffer.data(), 16), 5u) << "all arrived";
  // Once everything has arrived, a short read rescans the demuxer between two pause toggles, marks
  // the end as handled and leaves the player paused with the renderer running.
  EXPECT_EQ(Log(), (CallLog{"audioDecoder.Read", "audioRenderer.TogglePause", "demuxer.Rescan",
                            "audioRenderer.TogglePause"}));
  EXPECT_TRUE(player_->audioEndHandled);
  EXPECT_TRUE(player_->paused);
  EXPECT_FALSE(fakes_->fakeAudioRenderer.paused) << "the renderer's pause flipped back";

  player_->paused = false;  // only to reach the step after the end was handled
  buffer.assign(16, 0x55);
  // After the end has been handled, fills answer a whole buffer of silence.
  EXPECT_EQ(MoviePlayer_FillAudio(player_.get(), buffer.data(), 16), 16u);
  EXPECT_EQ(buffer, std::vector<std::uint8_t>(16, 0));
}

TEST_F(MoviePlayerTest, AGrowingInputBuffersWhenReadingNearWhatArrived) {
  FakeInput& input = fakes_->fakeInput;
  input.flags = MEDIA_INPUT_GROWING;
  input.totalSize = 10000;
  input.availableSize = 1000;
  // 990 of 1000 arrived bytes is past 95 %, so the next step buffers before reading a frame.
  input.readPosition = 990;  // past 95 % of what arrived
  input.prebufferSize = 400;
  Start();
  input.StartArriving(10);
  const std::uint32_t before = plat::TimeMs();
  EXPECT_EQ(MoviePlayer_UpdateFrame(player_.get(), false, kBand), 0);
  // Buffering goes on until prebufferSize more bytes have arrived: 1000 plus 400.
  EXPECT_EQ(input.availableSize, 1400u);
  EXPECT_EQ(plat::TimeMs() - before, 40u) << "it waited in steps of 10 ms";
  EXPECT_FALSE(player_->buffering);
  EXPECT_EQ(player_->bufferPercent, 100u);
  EXPECT_EQ(Log().front(), "audioRenderer.TogglePause") << "the sound waits too";
  // The rescan comes before the frame is fetched, so the frame can be found in the data that just
  // arrived.
  EXPECT_LT(CallIndex(Log(), "demuxer.Rescan"), CallIndex(Log(), "videoBuffer.GetNextFrame"));
  EXPECT_EQ(CallCount(Log(), "audioRenderer.TogglePause"), 2);
  EXPECT_FALSE(fakes_->fakeAudioRenderer.paused);
  EXPECT_EQ(Log().back(), "videoRenderer.DrawFrame 0,50,800,550 7 1");

  // The sound ran dry meanwhile: the next step buffers first too.
  input.readPosition = 0;
  // A waiting flag set by the fill callback forces buffering even with the read position far from
  // the end; the step clears it.
  player_->waitingForData = true;
  Log().clear();
  EXPECT_EQ(MoviePlayer_UpdateFrame(player_.get(), false, kBand), 0);
  EXPECT_FALSE(player_->waitingForData);
  // The rescan comes right after the first pause toggle.
  EXPECT_EQ(CallIndex(Log(), "demuxer.Rescan"), 1);
}

TEST_F(MoviePlayerTest, AGrowingInputOutOfFramesLooksAgainBeforeItEnds) {
  FakeInput& input = fakes_->fakeInput;
  input.flags = MEDIA_INPUT_GROWING;
  input.totalSize = 1000;
  input.availableSize = 1000;
  input.readPosition = 0;
  Start();
  // All arrived: a rescan finds one more frame, and the next step ends.
  fakes_->fakeVideoBuffer.framesLeft = 0;
  fakes_->fakeDemuxer.framesFoundByRescan = 1;
  // The first fetch finds nothing; a rescan between two pause toggles finds the frame, so it is
  // fetched twice. The step after that has nothing left and ends.
  EXPECT_EQ(MoviePlayer_UpdateFrame(player_.get(), false, kBand), 0);
  EXPECT_EQ(CallCount(Log(), "videoBuffer.GetNextFrame"), 2);
  EXPECT_EQ(CallCount(Log(), "audioRenderer.TogglePause"), 2);
  EXPECT_EQ(MoviePlayer_UpdateFrame(player_.get(), false, kBand), MOVIE_ENDED);

  // Not all arrived: it buffers and goes back for the frame, counting each try.
  auto components = std::make_unique<FakeMovieComponents>();
  FakeMovieComponents& fakes = *components;
  fakes.fakeInput.flags = MEDIA_INPUT_GROWING;
  fakes.fakeInput.totalSize = 1000;
  // Only 100 of 1000 bytes have arrived, so running out of frames buffers first instead of ending.
  fakes.fakeInput.availableSize = 100;
  fakes.fakeInput.readPosition = 0;
  fakes.fakeInput.prebufferSize = 200;
  fakes.fakeInput.StartArriving(5);
  std::unique_ptr<MoviePlayer> player(MoviePlayer_ConstructWith(nullptr, std::move(components)));
  ASSERT_TRUE(MoviePlayer_Start(player.get()));
  fakes.fakeVideoBuffer.framesLeft = 0;
  fakes.fakeDemuxer.framesFoundByRescan = 1;
  EXPECT_EQ(MoviePlayer_UpdateFrame(player.get(), false, kBand), 0);
  EXPECT_EQ(CallCount(fakes.log, "videoBuffer.GetNextFrame"), 2);
  // Both fetches count toward framesShown, which is why one step leaves it at 2.
  EXPECT_EQ(player->framesShown, 2);
  EXPECT_EQ(fakes.log.back(), "videoRenderer.DrawFrame 0,50,800,550 7 1");
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
