// Waves: the file parsed, then made a sound buffer and played, looping, over
// a few passes of the headless mixer.
#include <vector>

#include "datakit/wave_writer.h"
#include "engine/sound_buffer.h"
#include "engine/wave_file.h"
#include "platform/headless/headless_audio.h"
#include "targets/fuzz_session.h"
#include "targets/fuzz_target.h"

namespace {

constexpr std::size_t kMixedFrames = 2048;

bool RunWave(std::span<const std::uint8_t> input) {
  FuzzSession_BeginInput();
  WaveFile wave;
  // A file the parser refuses ends the input before any sound buffer exists, so there is nothing
  // to tear down.
  if (!WaveFile_Parse(wave, {input.begin(), input.end()})) {
    return false;
  }
  SoundBuffer channel;
  SoundBuffer_Construct(channel, FuzzSession_Sound());
  // Play and mixing go ahead even when SetWave does not report WAVE_LOAD_OK, so the buffer's state
  // after a refused wave is mixed too.
  const bool accepted = SoundBuffer_SetWave(channel, wave) == WAVE_LOAD_OK;
  SoundBuffer_Play(channel, true, 19);
  plat::headless::StepAudio(kMixedFrames);
  SoundBuffer_Destruct(channel);
  return accepted;
}

// A ramp of i*700 cut to 16 bits: sample 46 is 32200 and sample 47 (32900) wraps into negative
// values.
std::vector<std::uint8_t> Samples(std::size_t count) {
  std::vector<std::int16_t> samples;
  for (std::size_t i = 0; i < count; ++i) {
    samples.push_back(static_cast<std::int16_t>(i * 700));
  }
  return datakit::Pcm16Bytes(samples);
}

std::vector<FuzzSeed> WaveSeeds() {
  const std::vector<std::uint8_t> pcm = Samples(64);
  const datakit::RiffChunk chunks[] = {
      datakit::WaveFormatChunk({1, 2, 44100, 16}, true),
      {"LIST", {'o', 'd', 'd'}},  // a chunk skipped, with its pad byte
      datakit::WaveDataChunk(pcm),
  };
  return {
      datakit::BuildPcmWave({1, 1, 22050, 16}, pcm),
      datakit::BuildPcmWave({1, 1, 100, 8}, {pcm.begin(), pcm.begin() + 33}),
      datakit::BuildRiffWave(chunks),
  };
}

}  // namespace

extern const FuzzTarget FUZZ_WAVE{"wave", FuzzSession_Start, RunWave, WaveSeeds};
