/*
 * Caps the index's chunk size at what the block holds after the read, so an index of 5000 bytes
 * with 3000 held gives 3000.
 */
#include "movie/video_chunk_read.h"

#include <algorithm>

int VideoChunk_Read(MediaDemuxer* demuxer, ByteBuffer* compressed, std::uint32_t& size) {
  size = demuxer->GetCurrentFrameSize(0);
  const bool read = demuxer->ReadVideoFrame(0, compressed) == MEDIA_OK;
  size = std::min(size, ByteBuffer_Size(compressed));
  return read ? MEDIA_OK : MEDIA_FAILED;
}
