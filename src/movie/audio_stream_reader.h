#pragma once
// How the audio decoders pull compressed sound: the demuxer delivers whole
// reads or none, so a read of the usual size fails once less than that is
// left. The stream's last bytes are then taken in halving pieces of whole
// units, each smaller than the one before, so the tail is heard too, and the
// tail ends even on a demuxer that answers a small read wrongly.
#include <cstdint>

#include "movie/media_interfaces.h"

class AudioStreamReader {
 public:
  // `whole` bytes a read while they last, the tail in multiples of `unit`.
  void Restart(std::uint32_t whole, std::uint32_t unit);
  // The bytes read into `destination` (at most `whole`); 0 once all is read.
  std::uint32_t Read(MediaDemuxer* demuxer, std::uint8_t* destination);

 private:
  std::uint32_t whole_ = 0;
  std::uint32_t unit_ = 1;
  std::uint32_t tailUnits_ = 0;  // bounds the next piece of the tail
};
