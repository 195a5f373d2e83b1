/*
 * Builds each demo sound as a Track of timed tones and noise bursts, then writes it as a wave file
 * under the output folder. WriteDemoSounds pairs each sound builder with a file name from
 * demo_sounds.h and a WaveSpec whose rate field matches the rate the track was built at.
 * WriteDemoTrack carries every track the same way: to 16-bit samples, then to 8- or 16-bit bytes
 * chosen by the spec, then into a wave file. The builders share no state, so the files can be
 * written in any order.
 */
#include "demo-world/content/demo_sounds.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "datakit/synth.h"
#include "datakit/wave_writer.h"

namespace datakit {

void WriteDemoTrack(const std::string& outDir, const char* name, const Track& track,
                    const WaveSpec& spec) {
  std::string relative = name;
  // The game's names use backslashes; turning them into '/' lets std::filesystem split them into
  // folders on any host, so parent_path() yields the folder to create.
  std::replace(relative.begin(), relative.end(), '\\', '/');
  const std::filesystem::path path = std::filesystem::path(outDir) / relative;
  std::filesystem::create_directories(path.parent_path());
  const std::vector<std::int16_t> pcm = ToPcm16(track);
  // Only a spec of exactly 8 bits gets 8-bit bytes; any other value is written as 16-bit data.
  const std::vector<std::uint8_t> data = spec.bitsPerSample == 8 ? Pcm8Bytes(pcm) : Pcm16Bytes(pcm);
  WriteBytesFile(path.string(), BuildPcmWave(spec, data));
}

namespace {

// Shared envelopes: kPluck for the chime and the music's plucked notes, kPad for the heal's notes
// and the held chords.
const Envelope kPluck{0.002, 0.04, 0.3, 0.04};
const Envelope kPad{0.02, 0.1, 0.8, 0.08};

// A rising two-note chime for starting and confirming.
Track StartSound() {
  Track track{22050, {}};
  AddTone(track, {0.0, 0.09, NoteFrequency(76), 0, 0.45, Waveform::Triangle, kPluck});
  // The second note starts at 0.07 s, before the first ends at 0.09 s, so the two overlap.
  AddTone(track, {0.07, 0.14, NoteFrequency(83), 0, 0.45, Waveform::Triangle, kPluck});
  return track;
}

// A short tick for every button press.
Track ClickSound() {
  Track track{11025, {}};
  AddNoise(track, {0.0, 0.015, 0, 0, 0.5, Waveform::Sine, {0.0005, 0.01, 0.2, 0.004}}, 7);
  AddTone(track, {0.0, 0.03, 1800, 900, 0.35, Waveform::Sine, {0.001, 0.02, 0.2, 0.008}});
  return track;
}

Track HitSound() {
  Track track{22050, {}};
  AddNoise(track, {0.0, 0.18, 0, 0, 0.45, Waveform::Sine, {0.001, 0.06, 0.3, 0.1}}, 11);
  AddTone(track, {0.0, 0.2, 160, 60, 0.45, Waveform::Square, {0.001, 0.08, 0.4, 0.1}});
  return track;
}

Track HealSound() {
  Track track{44100, {}};
  const int notes[] = {72, 76, 79, 84};
  // Notes start 0.08 s apart and each lasts 0.3 s, so the last one runs from 0.24 s to 0.54 s.
  for (int i = 0; i < 4; ++i) {
    AddTone(track, {i * 0.08, 0.3, NoteFrequency(notes[i]), 0, 0.3, Waveform::Sine, kPad});
  }
  return track;
}

Track StepSound() {
  Track track{8000, {}};
  AddNoise(track, {0.0, 0.06, 0, 0, 0.4, Waveform::Sine, {0.002, 0.03, 0.2, 0.02}}, 23);
  return track;
}

Track MagicSound() {
  Track track{22050, {}};
  AddTone(track, {0.0, 0.5, 300, 1200, 0.35, Waveform::Saw, {0.02, 0.1, 0.6, 0.2}});
  AddTone(track, {0.05, 0.45, 450, 1800, 0.2, Waveform::Sine, {0.02, 0.1, 0.6, 0.2}});
  return track;
}

// Four bars at 120 beats a minute over C, A minor, F and G. Every note ends
// inside the piece, so its end joins its start without a click.
Track MusicPiece() {
  Track track{22050, {}};
  constexpr double kBeat = 0.5;
  const int roots[4] = {48, 45, 41, 43};
  const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  const int melody[4][8] = {{72, 76, 79, 76, 74, 72, 74, 76},
                            {72, 69, 72, 76, 74, 72, 69, 67},
                            {65, 69, 72, 69, 67, 65, 67, 69},
                            {67, 71, 74, 71, 72, 74, 71, 67}};
  for (int bar = 0; bar < 4; ++bar) {
    // A bar is 4 beats of 0.5 s, so bar 3 starts at 6.0 s.
    const double barStart = bar * 4 * kBeat;
    for (int beat = 0; beat < 4; ++beat) {
      // A bass note on every beat, cut to 0.45 s so it ends before the next beat.
      AddTone(track, {barStart + beat * kBeat, kBeat * 0.9, NoteFrequency(roots[bar]), 0, 0.3,
                      Waveform::Triangle, kPluck});
      AddNoise(track,
               {barStart + beat * kBeat + kBeat / 2,
                0.05,
                0,
                0,
                0.05,
                Waveform::Sine,
                {0.001, 0.02, 0.1, 0.02}},
               static_cast<std::uint32_t>(bar * 4 + beat + 1));
    }
    for (const int note : chords[bar]) {
      AddTone(track,
              {barStart, 4 * kBeat * 0.95, NoteFrequency(note), 0, 0.07, Waveform::Sine, kPad});
    }
    for (int step = 0; step < 8; ++step) {
      // Eight melody steps of 0.25 s, each sounding for 0.2125 s; the last one in bar 3 ends at
      // 7.9625 s.
      AddTone(track, {barStart + step * kBeat / 2, kBeat / 2 * 0.85,
                      NoteFrequency(melody[bar][step]), 0, 0.18, Waveform::Square, kPluck});
    }
  }
  // Fixes the length at 16 beats: 16 × 0.5 × 22050 = 176400 samples, exactly 8.0 s. This pads with
  // silence or cuts whatever lies past that, so each repeat of the loop starts on the beat.
  track.samples.resize(static_cast<std::size_t>(16 * kBeat * track.rate), 0.0f);
  return track;
}

}  // namespace

void WriteDemoSounds(const std::string& outDir) {
  const WaveSpec mono16{1, 1, 22050, 16};
  WriteDemoTrack(outDir, kDemoStartWave, StartSound(), mono16);
  WriteDemoTrack(outDir, kDemoClickWave, ClickSound(), {1, 1, 11025, 8});
  WriteDemoTrack(outDir, kDemoEffectWaves[0], HitSound(), mono16);
  WriteDemoTrack(outDir, kDemoEffectWaves[1], HealSound(), {1, 1, 44100, 16});
  WriteDemoTrack(outDir, kDemoEffectWaves[2], StepSound(), {1, 1, 8000, 8});
  WriteDemoTrack(outDir, kDemoEffectWaves[3], MagicSound(), mono16);
  WriteDemoTrack(outDir, kDemoMusic, MusicPiece(), mono16);
}

}  // namespace datakit
