/*
 * Reads full-size pieces while the demuxer supplies them, then reads halving pieces of whole
 * units, starting just below the last size that worked.
 */
#include "movie/audio_stream_reader.h"

#include <algorithm>

void AudioStreamReader::Restart(std::uint32_t whole, std::uint32_t unit) {
  // A unit of 0 is treated as 1.
  unit_ = std::max<std::uint32_t>(unit, 1);
  whole_ = whole;
  tailUnits_ = whole_ / unit_;
}

std::uint32_t AudioStreamReader::Read(MediaDemuxer* demuxer, std::uint8_t* destination) {
  if (whole_ > 0 && demuxer->ReadAudio(0, destination, whole_) == whole_) {
    tailUnits_ = whole_ / unit_;
    return whole_;
  }
  // With 2,016 bytes and a unit of 36 (56 units), the tries are 28, 14, 7, 3 and 1 units. A
  // success at 7 makes the next tail try start at 3.
  for (std::uint32_t units = tailUnits_ / 2; units > 0; units /= 2) {
    const std::uint32_t bytes = units * unit_;
    if (demuxer->ReadAudio(0, destination, bytes) == bytes) {
      tailUnits_ = units;
      return bytes;
    }
  }
  return 0;
}
