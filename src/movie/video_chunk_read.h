#pragma once
// The compressed reads both video decoders make for each frame.
#include <cstdint>

#include "movie/byte_buffer.h"
#include "movie/media_interfaces.h"
#include "platform/video_decode_result.h"

// Reads the demuxer's next video chunk into `compressed`; `size` is the bytes
// of it the block holds. The read grows the block to the chunk, and only for
// a chunk the file holds: growing it to an index entry's size first would let
// a hostile index ask for any amount of memory. MEDIA_OK when it was read.
int VideoChunk_Read(MediaDemuxer* demuxer, ByteBuffer* compressed, std::uint32_t& size);

// What one frame's step of a decoder gave.
enum class VideoChunkStep {
  End,      // no chunk was left, and the decoder held no picture
  Empty,    // a chunk of size 0: nothing decoded, the frame as it was
  Refused,  // the decoder refused the chunk
  Decoded,  // decoded, with a picture or without
};

// One frame's step, in step with the pictures: reads the next chunk and hands
// its `size` bytes to decode(size). While the decoder holds the picture back
// (it puts B-frames in order, so its first picture comes with the second
// chunk), the next chunk follows in the same step. With no chunk left,
// drain() hands out a picture the decoder still holds: the movie's last.
// Both answer a plat::VideoDecodeResult; the loop ends because a decoder owes
// at most as many pictures as it holds back.
template <typename Decode, typename Drain>
VideoChunkStep VideoChunk_DecodeStep(MediaDemuxer* demuxer, ByteBuffer* compressed,
                                     std::uint32_t& size, Decode&& decode, Drain&& drain) {
  for (;;) {
    if (VideoChunk_Read(demuxer, compressed, size) != MEDIA_OK) {
      return drain() == plat::VideoDecodeResult::Picture ? VideoChunkStep::Decoded
                                                         : VideoChunkStep::End;
    }
    if (size == 0) {
      return VideoChunkStep::Empty;
    }
    switch (decode(size)) {
      case plat::VideoDecodeResult::Refused:
        return VideoChunkStep::Refused;
      case plat::VideoDecodeResult::Held:
        continue;
      case plat::VideoDecodeResult::Picture:
      case plat::VideoDecodeResult::NoPicture:
        return VideoChunkStep::Decoded;
    }
    return VideoChunkStep::Decoded;
  }
}
