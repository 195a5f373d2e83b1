#include "datakit/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "datakit/demo_sounds.h"
#include "engine/music_stream.h"
#include "engine/sound_buffer.h"
#include "engine/sound_device.h"
#include "platform/headless/headless_audio.h"

namespace {

TEST(Synth, EnvelopeRisesDecaysHoldsAndReleasesWithinTheNote) {
  const datakit::Envelope envelope{0.1, 0.1, 0.5, 0.2};
  EXPECT_DOUBLE_EQ(datakit::EnvelopeLevel(envelope, 0.0, 1.0), 0.0);
  EXPECT_DOUBLE_EQ(datakit::EnvelopeLevel(envelope, 0.05, 1.0), 0.5);
  EXPECT_DOUBLE_EQ(datakit::EnvelopeLevel(envelope, 0.1, 1.0), 1.0);
  EXPECT_DOUBLE_EQ(datakit::EnvelopeLevel(envelope, 0.15, 1.0), 0.75);
  EXPECT_DOUBLE_EQ(datakit::EnvelopeLevel(envelope, 0.5, 1.0), 0.5);
  EXPECT_NEAR(datakit::EnvelopeLevel(envelope, 0.9, 1.0), 0.25, 1e-12);
  EXPECT_DOUBLE_EQ(datakit::EnvelopeLevel(envelope, 1.0, 1.0), 0.0);
}

TEST(Synth, ToneHasItsFrequencyAndPlaceInTheTrack) {
  datakit::Track track{8000, {}};
  datakit::AddTone(track, {0.5, 1.0, 100, 0, 0.5, datakit::Waveform::Square, {0, 0, 1, 0}});
  ASSERT_EQ(track.samples.size(), 12000u);
  EXPECT_EQ(track.samples[3999], 0.0f);
  int rises = 0;
  for (std::size_t i = 4001; i < track.samples.size(); ++i) {
    rises += track.samples[i - 1] < 0 && track.samples[i] > 0 ? 1 : 0;
  }
  EXPECT_EQ(rises, 99);  // 100 periods, the first starting high
  EXPECT_EQ(datakit::ToPcm16(track)[4000], 16384);
}

TEST(Synth, NoiseRepeatsForASeedAndPcmClips) {
  datakit::Track a{8000, {}};
  datakit::Track b{8000, {}};
  datakit::AddNoise(a, {0, 0.1, 0, 0, 3.0, datakit::Waveform::Sine, {0, 0, 1, 0}}, 5);
  datakit::AddNoise(b, {0, 0.1, 0, 0, 3.0, datakit::Waveform::Sine, {0, 0, 1, 0}}, 5);
  EXPECT_EQ(a.samples, b.samples);
  const auto pcm = datakit::ToPcm16(a);
  EXPECT_EQ(*std::max_element(pcm.begin(), pcm.end()), 32767);
  EXPECT_EQ(*std::min_element(pcm.begin(), pcm.end()), -32767);
  EXPECT_NEAR(datakit::NoteFrequency(81), 880.0, 1e-9);
}

TEST(DemoSounds, EveryFileLoadsAndTheMusicLoopsClean) {
  datakit::WriteDemoSounds("world");
  std::filesystem::current_path("world");
  plat::UseHeadlessAudio(true);
  plat::headless::ResetAudio();
  SoundDevice device;
  SoundDevice_Construct(device);
  ASSERT_EQ(SoundDevice_Init(device), SOUND_INIT_OK);
  SoundBuffer channel;
  SoundBuffer_Construct(channel, SoundDevice_GetDirectSound(device));
  std::vector<const char*> waves = {datakit::kDemoStartWave, datakit::kDemoClickWave};
  waves.insert(waves.end(), datakit::kDemoEffectWaves.begin(), datakit::kDemoEffectWaves.end());
  for (const char* wave : waves) {
    EXPECT_EQ(SoundBuffer_LoadWave(channel, wave), WAVE_LOAD_OK) << wave;
  }
  MusicStream music;
  MusicStream_Construct(music);
  ASSERT_EQ(MusicStream_Open(music, datakit::kDemoMusic), MUSIC_OPEN_OK);
  EXPECT_EQ(music.duration, 80'000'000);
  // The piece's two ends are quiet, so the loop joins without a click.
  WaveFile file;
  ASSERT_TRUE(WaveFile_Load(file, datakit::kDemoMusic));
  const auto data = WaveFile_Data(file);
  const auto sample = [&](std::size_t i) {
    return static_cast<std::int16_t>(data[2 * i] | data[2 * i + 1] << 8);
  };
  EXPECT_EQ(sample(0), 0);
  EXPECT_LT(std::abs(sample(data.size() / 2 - 1)), 64);
  MusicStream_Destruct(music);
  SoundBuffer_Destruct(channel);
  SoundDevice_Destruct(device);
  plat::headless::ResetAudio();
}

}  // namespace
