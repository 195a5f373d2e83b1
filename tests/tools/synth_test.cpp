/*
 * Tests the data kit's synthesiser: the rise, decay, hold and release envelope, tones placed into
 * a track of float samples at its rate, seeded noise, and the conversion to 16-bit PCM with
 * clipping.
 */
#include "datakit/synth.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
namespace QUORVEL_UNITY_FILE {

TEST(Synth, EnvelopeRisesDecaysHoldsAndReleasesWithinTheNote) {
  const datakit::Envelope envelope{0.1, 0.1, 0.5, 0.2};
  // With 0.1, 0.1, 0.5 and 0.2 on a 1-second note, the level is half at 0.05, full at 0.1 and
  // halfway down to 0.5 at 0.15. It then holds at 0.5 and falls through the last 0.2, so 0.9 gives
  // 0.25 and 1.0 gives 0.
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
  // A note starting at 0.5 s and lasting 1 s at 8000 samples a second grows the track to 1.5 ×
  // 8000 = 12000 samples. Sample 3999, before the start, stays silent, and at 0.5 the first sample
  // converts to 0.5 × 32768 = 16384.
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
  // At 3.0 the samples go past ±1, and ToPcm16 clips them to the same limit of 32767 both ways.
  // Note 81 is 880 Hz, one octave above 440 Hz at note 69.
  datakit::AddNoise(a, {0, 0.1, 0, 0, 3.0, datakit::Waveform::Sine, {0, 0, 1, 0}}, 5);
  datakit::AddNoise(b, {0, 0.1, 0, 0, 3.0, datakit::Waveform::Sine, {0, 0, 1, 0}}, 5);
  EXPECT_EQ(a.samples, b.samples);
  const auto pcm = datakit::ToPcm16(a);
  EXPECT_EQ(*std::max_element(pcm.begin(), pcm.end()), 32767);
  EXPECT_EQ(*std::min_element(pcm.begin(), pcm.end()), -32767);
  EXPECT_NEAR(datakit::NoteFrequency(81), 880.0, 1e-9);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
