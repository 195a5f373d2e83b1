/*
 * Writes the demo's sound files into a "world" folder, moves into it, and plays them through
 * headless audio: every wave must load into one buffer, and the music must open with its expected
 * duration. The music's raw data is then read again as 16-bit samples to check that both ends are
 * quiet. The device is initialised before the buffer is built on its handle, and everything is
 * destructed in reverse order, with the headless audio reset before and after.
 */
#include "demo-world/content/demo_sounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/music_stream.h"
#include "engine/sound_buffer.h"
#include "engine/sound_device.h"
#include "platform/headless/headless_audio.h"

namespace {
namespace QUORVEL_UNITY_FILE {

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
  // Joins bytes 2i and 2i+1 low byte first, so bytes 0x34, 0x12 make 0x1234; data.size() / 2 - 1
  // is then the last whole sample.
  const auto sample = [&](std::size_t i) {
    return static_cast<std::int16_t>(data[2 * i] | data[2 * i + 1] << 8);
  };
  EXPECT_EQ(sample(0), 0);
  // 64 out of a 16-bit range of ±32767 counts as quiet enough.
  EXPECT_LT(std::abs(sample(data.size() / 2 - 1)), 64);
  MusicStream_Destruct(music);
  SoundBuffer_Destruct(channel);
  SoundDevice_Destruct(device);
  plat::headless::ResetAudio();
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
