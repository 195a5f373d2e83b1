/*
 * Renders notes into a float track. Each note's start and length select a range of samples, and
 * the track grows to hold that range. AddTone or AddNoise then add samples into the range, scaled
 * by the amplitude times EnvelopeLevel. Because notes only add, overlapping notes mix and may go
 * past full scale until ToPcm16 clips them to 16-bit samples.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace datakit {

namespace {

// Phase 0..1 to a sample -1..1.
double WaveformSample(Waveform waveform, double phase) {
  switch (waveform) {
    case Waveform::Sine:
      return std::sin(2 * std::numbers::pi * phase);
    case Waveform::Square:
      return phase < 0.5 ? 1.0 : -1.0;
    case Waveform::Triangle:
      // The triangle rises from -1 at phase 0 to 1 at phase 0.5, then falls back to -1 at phase 1.
      return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    case Waveform::Saw:
      return 2 * phase - 1;
  }
  return 0;
}

// The note's sample range in the track, growing the track to hold it.
void NoteRange(Track& track, const Note& note, std::size_t& first, std::size_t& count) {
  // Start and length are rounded to whole samples. At 22050 Hz, a 0.1 s note starting at 0.5 s
  // covers samples 11025 through 13229.
  first = static_cast<std::size_t>(std::lround(note.start * track.rate));
  count = static_cast<std::size_t>(std::lround(note.length * track.rate));
  if (track.samples.size() < first + count) {
    track.samples.resize(first + count, 0.0f);
  }
}

}  // namespace

double EnvelopeLevel(const Envelope& envelope, double t, double length) {
  if (t < 0 || t >= length) {
    return 0;
  }
  double level = envelope.sustain;
  // Attack ramps from 0 to 1, and decay falls linearly to the sustain level. The release then
  // scales whichever level applies, down to 0 at the note's end.
  if (t < envelope.attack) {
    level = t / envelope.attack;
  } else if (t < envelope.attack + envelope.decay) {
    level = 1 - (1 - envelope.sustain) * (t - envelope.attack) / envelope.decay;
  }
  const double releaseStart = length - envelope.release;
  if (envelope.release > 0 && t > releaseStart) {
    level *= (length - t) / envelope.release;
  }
  return level;
}

void AddTone(Track& track, const Note& note) {
  std::size_t first = 0;
  std::size_t count = 0;
  NoteRange(track, note, first, count);
  const double endFrequency = note.endFrequency > 0 ? note.endFrequency : note.frequency;
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / track.rate;
    // The frequency moves linearly from start to end over the note. The phase accumulates sample
    // by sample, so a glide stays continuous.
    const double frequency = note.frequency + (endFrequency - note.frequency) * t / note.length;
    const double level = note.amplitude * EnvelopeLevel(note.envelope, t, note.length);
    track.samples[first + i] += static_cast<float>(level * WaveformSample(note.waveform, phase));
    phase = std::fmod(phase + frequency / track.rate, 1.0);
  }
}

void AddNoise(Track& track, const Note& note, std::uint32_t seed) {
  std::size_t first = 0;
  std::size_t count = 0;
  NoteRange(track, note, first, count);
  std::uint32_t state = seed;
  for (std::size_t i = 0; i < count; ++i) {
    // This is a linear congruential step. The top 24 bits, divided by 2^23 and shifted down by 1,
    // give white noise in -1..1.
    state = state * 1664525u + 1013904223u;
    const double white = static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
    const double t = static_cast<double>(i) / track.rate;
    track.samples[first + i] +=
        static_cast<float>(note.amplitude * EnvelopeLevel(note.envelope, t, note.length) * white);
  }
}

std::vector<std::int16_t> ToPcm16(const Track& track) {
  std::vector<std::int16_t> pcm;
  pcm.reserve(track.samples.size());
  for (const float sample : track.samples) {
    pcm.push_back(
        static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f)));
  }
  return pcm;
}

double NoteFrequency(int midiNote) {
  // There are twelve semitones per octave, counted from note 69, so note 81 gives 880 Hz.
  return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

}  // namespace datakit
