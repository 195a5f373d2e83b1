#pragma once
// VfwVideoDecoder ("Video For Windows Decoder"): the second video decoder the
// wrapper tries, for movies the MPEG-4 decoder does not take. It would open an
// installed system codec for the stream's compression; this system has no
// such codecs, so Attach always finds none and refuses, and every other
// operation answers as a decoder without a codec does. Such a movie shows no
// picture.
#include <cstdint>

#include "movie/media_interfaces.h"

class VfwVideoDecoder final : public VideoDecoder {
 public:
  MediaComponentType GetType() override { return COMPONENT_VIDEO_DECODER; }
  const char* GetName() override { return "Video For Windows Decoder"; }
  // No installed codec opens for any stream, so every upstream is refused.
  int Attach(MediaComponent*) override { return MEDIA_FAILED; }
  int Detach() override { return MEDIA_OK; }
  std::uint32_t GetFlags() override { return 0; }
  int Control(int, int) override { return MEDIA_OK; }

  std::uint32_t GetFrameBytes() override { return 0; }
  int GetPreferredFormat() override { return 0; }
  int IsRgbOutput() override { return 1; }
  int SetOutputFormat(int) override { return MEDIA_FAILED; }
  int SetPostProcessing(int) override { return MEDIA_OK; }
  int GetPostProcessing() override { return 0; }
  int DecodeFrame(ByteBuffer*, int) override { return MEDIA_FAILED; }
  int SkipFrame(ByteBuffer*, int) override { return MEDIA_FAILED; }
};
