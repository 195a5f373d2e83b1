/*
 * Tests the volume control against the headless audio backend, whose single master line records
 * the value each setter writes. Percentages map onto the line's 0-65535 range and are clamped to
 * it. The wave and synthesizer setters write half of that mapping, and their getters report
 * double.
 */
#include "engine/volume_control.h"

#include <gtest/gtest.h>

#include "platform/audio_device.h"
#include "platform/headless/headless_audio.h"

namespace {
namespace QUORVEL_UNITY_FILE {

class VolumeControlTest : public testing::Test {
 protected:
  // Headless audio is switched on and reset before each test, and reset again afterwards, so no
  // line value carries over between tests.
  void SetUp() override {
    plat::UseHeadlessAudio(true);
    plat::headless::ResetAudio();
    VolumeControl_Construct(control_);
  }
  void TearDown() override {
    VolumeControl_Destruct(control_);
    plat::headless::ResetAudio();
  }
  VolumeControl control_;
};

TEST_F(VolumeControlTest, MasterPercentMapsOntoTheLine) {
  const struct {
    std::int32_t musicLevel;
    std::uint16_t value;
  } table[] = {{20, 65535}, {10, 32768}, {1, 3277}, {0, 0}};
  for (const auto& row : table) {
    EXPECT_TRUE(VolumeControl_SetMasterVolume(control_, row.musicLevel * 5));
    EXPECT_EQ(plat::AudioMasterLine_Get(), row.value) << row.musicLevel;
    EXPECT_EQ(VolumeControl_GetMasterVolume(control_), row.musicLevel * 5);
  }
}

TEST_F(VolumeControlTest, PercentIsHeldToTheLinesRange) {
  VolumeControl_SetMasterVolume(control_, 250);
  EXPECT_EQ(plat::AudioMasterLine_Get(), 65535);
  VolumeControl_SetMasterVolume(control_, -15);
  EXPECT_EQ(plat::AudioMasterLine_Get(), 0);
}

TEST_F(VolumeControlTest, WaveAndSynthesizerLinesWriteHalfAndReadDouble) {
  EXPECT_TRUE(VolumeControl_SetWaveVolume(control_, 100));
  // Wave 100 writes 32767 and reads back as 100, while the master getter reads the same line as
  // 50. Synthesizer 50 writes 16384, but CD 50 writes 32768, the same value as the master's 50.
  EXPECT_EQ(plat::AudioMasterLine_Get(), 32767);
  EXPECT_EQ(VolumeControl_GetWaveVolume(control_), 100);
  EXPECT_EQ(VolumeControl_GetMasterVolume(control_), 50);
  EXPECT_TRUE(VolumeControl_SetMidiVolume(control_, 50));
  EXPECT_EQ(plat::AudioMasterLine_Get(), 16384);
  EXPECT_TRUE(VolumeControl_SetCdVolume(control_, 50));
  EXPECT_EQ(plat::AudioMasterLine_Get(), 32768);
  EXPECT_EQ(VolumeControl_GetCdVolume(control_), 50);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
