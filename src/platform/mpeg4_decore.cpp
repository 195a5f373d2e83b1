/*
 * Serves decore through one file-level DecoreInstance that wraps a VideoStreamDecoder. Init first
 * closes any open decoder and maps the caller's output code to a pixel layout. It then opens the
 * decoder for the codec that VideoCodec_ForMpeg4Library picks from the fourCC. Decode checks the
 * frame's fields and passes either a packet or a drain to the decoder, then turns the result into
 * the frame's outcome. The memory query only reports token sizes, and the post-processing level is
 * stored but never read.
 */
#include "platform/mpeg4_decore.h"

#include "platform/video_codec_tags.h"
#include "platform/video_frame_size.h"
#include "platform/video_stream_decoder.h"

namespace plat {

namespace {

// The caller's blocks are a token: the decoder's state lives in libavcodec.
constexpr std::uint32_t kMemoryBlockBytes = 16;

struct OutputFormat {
  int code;
  VideoPixels pixels;
};

// Only the four RGB codes appear here, so the YUV codes find no entry and Init returns
// DECORE_BAD_FORMAT.
constexpr OutputFormat kOutputFormats[] = {
    {DECORE_OUT_RGB32, VideoPixels::Bgr0},
    {DECORE_OUT_RGB24, VideoPixels::Bgr24},
    {DECORE_OUT_RGB555, VideoPixels::Rgb555},
    {DECORE_OUT_RGB565, VideoPixels::Rgb565},
};

const OutputFormat* FindOutputFormat(int code) {
  for (const OutputFormat& format : kOutputFormats) {
    if (format.code == code) {
      return &format;
    }
  }
  return nullptr;
}

class DecoreInstance {
 public:
  int Init(const DecoreParams& params) {
    // Closing first means a refused re-initialisation leaves no decoder open, and Decode then
    // answers DECORE_BAD_FORMAT.
    decoder_.Close();
    const OutputFormat* format = FindOutputFormat(params.outputFormat);
    // A size for which VideoFrameBytes gives 0 is refused before any decoder opens.
    if (format == nullptr ||
        VideoFrameBytes(params.width, params.height, VideoPixels_Bits(format->pixels)) == 0) {
      return DECORE_BAD_FORMAT;
    }
    // The stream's compression names its codec: a "divx" stream is as often
    // the Microsoft MPEG-4 version 3 as MPEG-4 Part 2.
    return decoder_.Open(VideoCodec_ForMpeg4Library(params.fourCC).codecId, params.fourCC,
                         params.width, params.height, format->pixels)
               ? DECORE_OK
               : DECORE_BAD_FORMAT;
  }

  int Decode(DecoreFrame& frame) {
    // The outcome is reset first, so each early return reports no picture.
    frame.outcome = DECORE_NO_PICTURE;
    if (!decoder_.IsOpen()) {
      return DECORE_BAD_FORMAT;
    }
    // An empty packet that is not a drain succeeds without reaching the decoder.
    if (frame.drain == 0 && frame.length == 0) {
      return DECORE_OK;
    }
    // A drain needs no bitstream; rendering needs an output buffer.
    if ((frame.drain == 0 && frame.bitstream == nullptr) ||
        (frame.render != 0 && frame.output == nullptr)) {
      return DECORE_BAD_FORMAT;
    }
    // A null output makes the decoder decode without writing pixels.
    auto* output = frame.render != 0 ? static_cast<std::uint8_t*>(frame.output) : nullptr;
    const VideoDecodeResult result =
        frame.drain != 0 ? decoder_.Drain(output, frame.stride)
                         : decoder_.Decode(frame.bitstream, frame.length, output, frame.stride);
    switch (result) {
      // Refused leaves the outcome at DECORE_NO_PICTURE.
      case VideoDecodeResult::Refused:
        return DECORE_BAD_FORMAT;
      case VideoDecodeResult::Picture:
        frame.outcome = DECORE_PICTURE;
        break;
      case VideoDecodeResult::Held:
        frame.outcome = DECORE_HELD;
        break;
      case VideoDecodeResult::NoPicture:
        break;
    }
    return DECORE_OK;
  }

  void SetPostProcessing(std::int32_t level) { postProcessing_ = level; }
  void Release() { decoder_.Close(); }

 private:
  VideoStreamDecoder decoder_;
  std::int32_t postProcessing_ = 0;
};

DecoreInstance g_decore;

}  // namespace

int decore(std::uint32_t handle, std::uint32_t option, void* param1, void* param2) {
  if (handle != DECORE_HANDLE) {
    return DECORE_BAD_FORMAT;
  }
  switch (option) {
    case DECORE_OPT_DECODE:
      return param1 != nullptr ? g_decore.Decode(*static_cast<DecoreFrame*>(param1))
                               : DECORE_BAD_FORMAT;
    case DECORE_OPT_MEMORY_REQS:
      if (param2 == nullptr) {
        return DECORE_BAD_FORMAT;
      }
      // Each of the six sizes is set to the same 16-byte token.
      for (std::uint32_t& size : static_cast<DecoreMemoryReqs*>(param2)->sizes) {
        size = kMemoryBlockBytes;
      }
      return DECORE_OK;
    case DECORE_OPT_INIT:
      return param1 != nullptr ? g_decore.Init(*static_cast<const DecoreParams*>(param1))
                               : DECORE_BAD_FORMAT;
    case DECORE_OPT_RELEASE:
      g_decore.Release();
      return DECORE_OK;
    case DECORE_OPT_SETPP:
      if (param1 == nullptr) {
        return DECORE_BAD_FORMAT;
      }
      g_decore.SetPostProcessing(*static_cast<const std::int32_t*>(param1));
      return DECORE_OK;
    default:
      return DECORE_BAD_FORMAT;
  }
}

}  // namespace plat
