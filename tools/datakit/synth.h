#pragma once
// A small synthesiser for the demo world's sounds and music: tones with a
// frequency glide, noise bursts, and attack-decay-sustain-release envelopes,
// added into a mono track of float samples (full scale is 1.0).
#include <cstdint>
#include <vector>

namespace datakit {

enum class Waveform { Sine, Square, Triangle, Saw };

// Times in seconds; sustain is a level 0..1. The release ends with the note.
struct Envelope {
  double attack = 0.005;
  double decay = 0.05;
  double sustain = 0.7;
  double release = 0.05;
};

struct Track {
  int rate = 22050;
  std::vector<float> samples;
};

struct Note {
  double start = 0;     // seconds into the track
  double length = 0.1;  // seconds
  double frequency = 440;
  double endFrequency = 0;  // 0 keeps the frequency; otherwise glides to it
  double amplitude = 0.5;
  Waveform waveform = Waveform::Sine;
  Envelope envelope;
};

// The envelope's level at `t` seconds into a note of `length` seconds.
double EnvelopeLevel(const Envelope& envelope, double t, double length);
// Adds a note; the track grows to hold it.
void AddTone(Track& track, const Note& note);
// Adds white noise shaped by the note's envelope and amplitude (its frequencies
// are unused); `seed` makes it repeatable.
void AddNoise(Track& track, const Note& note, std::uint32_t seed);
// The track as 16-bit samples, clipped at full scale.
std::vector<std::int16_t> ToPcm16(const Track& track);
// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteFrequency(int midiNote);

}  // namespace datakit
