#pragma once
// Runs a movie file through the input and the AVI demuxer the way the player
// pulls it: attach, every video frame, then audio until a read delivers
// nothing. The one entry for checking that hostile files end in a refusal or
// an empty movie, never a crash (tests and fuzzing call it).
#include <cstdint>

class MediaComponent;

struct AviProbeResult {
  bool opened = false;
  bool attached = false;
  std::int32_t frameCount = 0;
  std::int32_t framesRead = 0;  // reads that delivered a whole frame
  std::uint64_t audioBytesRead = 0;
};

AviProbeResult ProbeAviFile(const char* name);
// The same over an input already open (a file, or bytes in memory); the
// result counts it opened.
AviProbeResult ProbeAviInput(MediaComponent& input);
