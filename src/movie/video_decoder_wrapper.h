#pragma once
// VideoDecoderWrapper ("Video Decoder Wrapper"): the movie's video decoder.
// Attaching offers the demuxer to the MPEG-4 decoder, then to the Video for
// Windows one, and forwards everything to the first that accepts.
#include <cstdint>

#include "movie/media_interfaces.h"
#include "movie/mpeg4_video_decoder.h"
#include "movie/vfw_video_decoder.h"

class VideoDecoderWrapper final : public VideoDecoder {
 public:
  VideoDecoderWrapper();
  ~VideoDecoderWrapper();

  MediaComponentType GetType() override { return COMPONENT_VIDEO_DECODER; }
  const char* GetName() override;
  int Attach(MediaComponent* upstream) override;
  int Detach() override;
  std::uint32_t GetFlags() override;
  int Control(int, int) override { return MEDIA_FAILED; }

  std::uint32_t GetFrameBytes() override;
  int GetPreferredFormat() override;
  int IsRgbOutput() override;
  int SetOutputFormat(int pixelFormat) override;
  int SetPostProcessing(int level) override;
  int GetPostProcessing() override;
  int DecodeFrame(ByteBuffer* frame, int parameter) override;
  int SkipFrame(ByteBuffer* frame, int parameter) override;

 private:
  OpenDivxVideoDecoder* mpeg4_;
  VfwVideoDecoder* vfw_;
  VideoDecoder* selected_ = nullptr;
};
