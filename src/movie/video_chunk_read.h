#pragma once
// The compressed read both video decoders make for each frame.
#include <cstdint>

#include "movie/byte_buffer.h"
#include "movie/media_interfaces.h"

// Reads the demuxer's next video chunk into `compressed`; `size` is the bytes
// of it the block holds. The read grows the block to the chunk, and only for
// a chunk the file holds: growing it to an index entry's size first would let
// a hostile index ask for any amount of memory. MEDIA_OK when it was read.
int VideoChunk_Read(MediaDemuxer* demuxer, ByteBuffer* compressed, std::uint32_t& size);
