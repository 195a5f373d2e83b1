#pragma once
// VfwVideoDecoder ("Video For Windows Decoder"): the second video decoder the
// wrapper tries, for movies the MPEG-4 decoder does not take. It opens the
// system codec for the stream's compression (platform/video_codec.h: MPEG-4
// Part 2 under other tags, the Microsoft MPEG-4 versions, Motion JPEG), asks
// it for 24-bit output first, and decompresses one frame's chunk (with
// B-frames, the chunks its picture needs) into a bottom-up frame of the
// layout the player sets. Without a codec for the
// stream it refuses, and everything answers as a decoder without a codec.
#include <cstdint>

#include "movie/byte_buffer.h"
#include "movie/media_formats.h"
#include "movie/media_interfaces.h"
#include "movie/video_chunk_read.h"
#include "platform/video_codec.h"

class VfwVideoDecoder final : public VideoDecoder {
 public:
  VfwVideoDecoder();
  ~VfwVideoDecoder();

  MediaComponentType GetType() override { return COMPONENT_VIDEO_DECODER; }
  // The codec's description while one is open, cut to 128 characters.
  const char* GetName() override;
  int Attach(MediaComponent* upstream) override;
  int Detach() override;
  std::uint32_t GetFlags() override { return 0; }
  int Control(int, int) override { return MEDIA_OK; }

  // The frame size of the output layout with a codec, else 0.
  std::uint32_t GetFrameBytes() override;
  int GetPreferredFormat() override { return code_; }
  int IsRgbOutput() override { return 1; }
  // 2-5 (RGB) and 8 (YUY2); every other code is refused.
  int SetOutputFormat(int pixelFormat) override;
  int SetPostProcessing(int) override { return MEDIA_OK; }
  int GetPostProcessing() override { return 0; }
  int DecodeFrame(ByteBuffer* frame, int) override;
  // Decodes without writing the frame: 0 when it decompressed, else 1.
  int SkipFrame(ByteBuffer* frame, int) override;

 private:
  void CloseCodec();
  // The output header's layout and the frame size it gives.
  void SetOutput(std::uint16_t bitCount, std::uint32_t compression, const std::uint32_t* masks);
  bool Ready(const ByteBuffer* frame) const;
  // One frame's chunks through the codec, in step with its pictures; a null
  // output only decodes.
  VideoChunkStep Step(std::uint8_t* output);

  plat::VideoCodec* codec_ = nullptr;
  BitmapInfoHeader input_;
  BitmapInfoHeader output_;
  std::uint32_t outputMasks_[3] = {};
  plat::VideoPixels pixels_ = plat::VideoPixels::Bgr24;
  std::uint32_t frameBytes_ = 0;
  int code_ = 0;
  MediaDemuxer* demuxer_ = nullptr;
  ByteBuffer compressed_;
  char name_[MEDIA_NAME_CHARACTERS + 1] = {};
};
