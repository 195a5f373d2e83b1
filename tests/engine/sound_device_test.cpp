/*
 * Tests the sound device on the headless audio backend, which SetUp selects and resets before each
 * construct so every case starts from the same backend state. Each failure case makes one init
 * step fail and checks the code reported, which handle is kept, and that no device is handed out
 * until a clean init succeeds. The log and message-box sinks are checked to drop text while unset
 * and again after being set back to null.
 */
#include "engine/sound_device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_audio.h"

namespace {
namespace QUORVEL_UNITY_FILE {

namespace headless = plat::headless;

class SoundDeviceTest : public testing::Test {
 protected:
  void SetUp() override {
    plat::UseHeadlessAudio(true);
    headless::ResetAudio();
    SoundDevice_Construct(device_);
  }
  void TearDown() override {
    SoundDevice_Destruct(device_);
    headless::ResetAudio();
  }
  SoundDevice device_;
};

TEST_F(SoundDeviceTest, ReportsTheFirstFailedStepAndHandsOutNoDevice) {
  for (const std::int32_t step : {SOUND_INIT_CREATE, SOUND_INIT_COOPERATIVE_LEVEL,
                                  SOUND_INIT_PRIMARY_BUFFER, SOUND_INIT_LISTENER}) {
    SCOPED_TRACE(step);
    headless::FailAudioDeviceStep(step);
    SoundDevice_Construct(device_);
    EXPECT_EQ(SoundDevice_Init(device_), step);
    // Only a failed create leaves the handle null; after a later step fails the handle exists and
    // is kept so Destruct can release it, yet GetDirectSound still returns null.
    EXPECT_EQ(device_.directSound == nullptr, step == SOUND_INIT_CREATE)
        << "kept for the destructor";
    EXPECT_EQ(SoundDevice_GetDirectSound(device_), nullptr);
    SoundDevice_Destruct(device_);
    EXPECT_EQ(device_.directSound, nullptr);
  }
  // Step 0 fails nothing, so the same device then initialises normally.
  headless::FailAudioDeviceStep(0);
  ASSERT_EQ(SoundDevice_Init(device_), SOUND_INIT_OK);
  EXPECT_NE(SoundDevice_GetDirectSound(device_), nullptr);
  char text[96];
  ASSERT_TRUE(SoundDevice_DescribeOutput(device_, text, sizeof text));
  EXPECT_STREQ(text, "48000 Hz, 2 channels, S16, 480-frame buffer");
}

std::vector<std::string> g_logged;
std::vector<std::string> g_boxes;

TEST(SoundDeviceSinks, DropTextUntilSetAndAfterReset) {
  SoundDevice_Log("dropped\n");
  SoundDevice_SetLogSink([](const char* text) { g_logged.emplace_back(text); });
  SoundDevice_SetMessageBoxSink([](const char* text) { g_boxes.emplace_back(text); });
  SoundDevice_Log("line\n");
  SoundDevice_ShowMessageBox("box");
  SoundDevice_SetLogSink(nullptr);
  SoundDevice_SetMessageBoxSink(nullptr);
  SoundDevice_Log("dropped too\n");
  SoundDevice_ShowMessageBox("dropped");
  EXPECT_EQ(g_logged, std::vector<std::string>{"line\n"});
  EXPECT_EQ(g_boxes, std::vector<std::string>{"box"});
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
