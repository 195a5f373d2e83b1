#pragma once
// OpenDivxVideoDecoder ("OpenDivX Video Decoder"): turns the compressed chunk
// of each frame of a movie whose handler is "DIVX" or "DVX1" (MPEG-4 Part 2,
// or the Microsoft MPEG-4 its compression names) into one uncompressed,
// bottom-up frame, on request, through the decoding library's `decore` entry
// (src/platform).
//
// A size from the movie's header is outside input: GetFrameBytes takes it in
// 64 bits and answers 0 for a size no frame may have, and a frame buffer
// smaller than the current format's frame is never written.
//
// The library has one instance: the player's one decoder uses it, and deleting
// a decoder that attached releases it.
#include <cstdint>
#include <vector>

#include "movie/media_interfaces.h"
#include "movie/video_chunk_read.h"
#include "platform/mpeg4_decore.h"

// The compressed-data block Attach starts with; a larger chunk grows it.
inline constexpr std::uint32_t VIDEO_COMPRESSED_BLOCK_BYTES = 128000;
// The post-processing level a decoder starts with and Attach sets.
inline constexpr int VIDEO_DEFAULT_POST_PROCESSING = 60;

// True when the FourCC text contains "DIVX", "divx", "DVX1" or "dvx1".
bool Mpeg4VideoDecoder_AcceptsFourCC(const char* fourCC);

class OpenDivxVideoDecoder final : public VideoDecoder {
 public:
  OpenDivxVideoDecoder();
  ~OpenDivxVideoDecoder();

  MediaComponentType GetType() override { return COMPONENT_VIDEO_DECODER; }
  const char* GetName() override { return "OpenDivX Video Decoder"; }
  // Takes a demuxer whose FourCC it decodes and initialises the library for
  // RGB565; the preferred format is then UYVY until SetOutputFormat.
  int Attach(MediaComponent* upstream) override;
  int Detach() override;
  std::uint32_t GetFlags() override { return 1; }
  int Control(int, int) override { return MEDIA_OK; }

  // By the current code: 0 for a code without frames or a size no frame may have.
  std::uint32_t GetFrameBytes() override;
  int GetPreferredFormat() override { return code_; }
  int IsRgbOutput() override { return rgb_; }
  // The code is kept even when refused; an accepted one initialises the library again.
  int SetOutputFormat(int pixelFormat) override;
  int SetPostProcessing(int level) override;
  int GetPostProcessing() override { return postProcessing_; }
  // Reads the next chunk and decodes it into the frame (with B-frames, the
  // chunks that picture needs). A chunk of size 0 leaves the frame's picture
  // as it was and still answers MEDIA_OK; with no chunk left, the picture the
  // library still holds comes out, and only then does it answer 1.
  int DecodeFrame(ByteBuffer* frame, int parameter) override;
  // Reads and decodes the next chunk without writing a picture; answers 1.
  int SkipFrame(ByteBuffer* frame, int parameter) override;

 private:
  using DecoreEntry = int (*)(std::uint32_t, std::uint32_t, void*, void*);

  int Call(std::uint32_t option, void* param1, void* param2 = nullptr);
  void ReleaseLibrary();
  // A demuxer, a frame and the library are there.
  bool Ready(const ByteBuffer* frame) const;
  // Hands `size` bytes of the block to the library (or, draining, none),
  // writing the picture when rendering.
  plat::VideoDecodeResult Submit(ByteBuffer* frame, std::uint32_t size, bool render, bool drain);
  // One frame's chunks through the library, in step with its pictures.
  VideoChunkStep Step(ByteBuffer* frame, bool render);

  plat::DecoreMemoryReqs memoryReqs_;
  plat::DecoreParams params_;
  plat::DecoreFrame frame_;
  int code_ = 0;
  int rgb_ = 1;
  int libraryBits_ = 0;  // bits a pixel of the format the library writes
  MediaDemuxer* demuxer_ = nullptr;
  ByteBuffer compressed_;
  DecoreEntry entry_ = nullptr;
  int postProcessing_ = VIDEO_DEFAULT_POST_PROCESSING;
  std::vector<std::uint8_t> memoryBlocks_[plat::DECORE_MEMORY_BLOCKS];
};
