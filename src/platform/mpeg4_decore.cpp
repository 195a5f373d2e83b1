#include "platform/mpeg4_decore.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/video_frame_size.h"

namespace plat {

namespace {

// The caller's blocks are a token: the decoder's state lives in libavcodec.
constexpr std::uint32_t kMemoryBlockBytes = 16;
// Rows of the conversion scratch start this many bytes apart at least, and the
// scratch ends with one spare row, so the converter's wide stores stay inside it.
constexpr std::size_t kScratchAlign = 64;

struct OutputFormat {
  int code;
  AVPixelFormat pixelFormat;
  int bitsPerPixel;
};

constexpr OutputFormat kOutputFormats[] = {
    {DECORE_OUT_RGB32, AV_PIX_FMT_BGR0, 32},
    {DECORE_OUT_RGB24, AV_PIX_FMT_BGR24, 24},
    {DECORE_OUT_RGB555, AV_PIX_FMT_RGB555LE, 16},
    {DECORE_OUT_RGB565, AV_PIX_FMT_RGB565LE, 16},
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
  ~DecoreInstance() { Release(); }

  int Init(const DecoreParams& params) {
    Release();
    const OutputFormat* format = FindOutputFormat(params.outputFormat);
    if (format == nullptr ||
        VideoFrameBytes(params.width, params.height, format->bitsPerPixel) == 0) {
      return DECORE_BAD_FORMAT;
    }
    const AVCodec* mpeg4 = avcodec_find_decoder(AV_CODEC_ID_MPEG4);
    if (mpeg4 == nullptr) {
      return DECORE_BAD_FORMAT;
    }
    codec_ = avcodec_alloc_context3(mpeg4);
    packet_ = av_packet_alloc();
    picture_ = av_frame_alloc();
    if (codec_ == nullptr || packet_ == nullptr || picture_ == nullptr) {
      Release();
      return DECORE_NO_MEMORY;
    }
    codec_->width = params.width;
    codec_->height = params.height;
    codec_->codec_tag = params.fourCC;
    // Frame threading would hold pictures back; one packet must give its picture.
    codec_->thread_count = 1;
    if (avcodec_open2(codec_, mpeg4, nullptr) < 0) {
      Release();
      return DECORE_BAD_FORMAT;
    }
    width_ = params.width;
    height_ = params.height;
    format_ = format;
    return DECORE_OK;
  }

  int Decode(const DecoreFrame& frame) {
    if (codec_ == nullptr) {
      return DECORE_BAD_FORMAT;
    }
    // An empty packet would start draining the decoder.
    if (frame.length == 0) {
      return DECORE_OK;
    }
    const std::uint32_t stride =
        frame.stride == 0 ? static_cast<std::uint32_t>(width_) : frame.stride;
    if (frame.bitstream == nullptr || (frame.render != 0 && frame.output == nullptr) ||
        stride < static_cast<std::uint32_t>(width_) ||
        frame.length > static_cast<std::uint32_t>(INT32_MAX) - AV_INPUT_BUFFER_PADDING_SIZE) {
      return DECORE_BAD_FORMAT;
    }
    // The decoder reads a little past the packet: the padding must be zero.
    input_.assign(frame.length + AV_INPUT_BUFFER_PADDING_SIZE, 0);
    std::memcpy(input_.data(), frame.bitstream, frame.length);
    packet_->data = input_.data();
    packet_->size = static_cast<int>(frame.length);
    const int sent = avcodec_send_packet(codec_, packet_);
    av_packet_unref(packet_);
    if (sent < 0) {
      return DECORE_BAD_FORMAT;
    }
    while (avcodec_receive_frame(codec_, picture_) == 0) {
      if (frame.render != 0) {
        Convert(static_cast<std::uint8_t*>(frame.output), stride);
      }
      av_frame_unref(picture_);
    }
    return DECORE_OK;
  }

  void SetPostProcessing(std::int32_t level) { postProcessing_ = level; }

  void Release() {
    sws_freeContext(scaler_);
    scaler_ = nullptr;
    av_frame_free(&picture_);
    av_packet_free(&packet_);
    avcodec_free_context(&codec_);
    format_ = nullptr;
  }

 private:
  // Scales the picture to the initialised size in the output format, then
  // lays its rows bottom-up into the output, stride pixels apart.
  void Convert(std::uint8_t* output, std::uint32_t stride) {
    scaler_ = sws_getCachedContext(scaler_, picture_->width, picture_->height,
                                   static_cast<AVPixelFormat>(picture_->format), width_, height_,
                                   format_->pixelFormat, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (scaler_ == nullptr) {
      return;
    }
    const std::size_t rowBytes =
        static_cast<std::size_t>(width_) * static_cast<std::size_t>(format_->bitsPerPixel / 8);
    const std::size_t scratchPitch =
        (rowBytes + 2 * kScratchAlign - 1) / kScratchAlign * kScratchAlign;
    scratch_.resize(scratchPitch * (static_cast<std::size_t>(height_) + 1) + kScratchAlign);
    std::uint8_t* const planes[4] = {scratch_.data(), nullptr, nullptr, nullptr};
    const int pitches[4] = {static_cast<int>(scratchPitch), 0, 0, 0};
    sws_scale(scaler_, picture_->data, picture_->linesize, 0, picture_->height, planes, pitches);
    const std::size_t outputPitch = static_cast<std::size_t>(stride) * (format_->bitsPerPixel / 8);
    for (int row = 0; row < height_; ++row) {
      std::memcpy(output + static_cast<std::size_t>(height_ - 1 - row) * outputPitch,
                  scratch_.data() + static_cast<std::size_t>(row) * scratchPitch, rowBytes);
    }
  }

  AVCodecContext* codec_ = nullptr;
  AVPacket* packet_ = nullptr;
  AVFrame* picture_ = nullptr;
  SwsContext* scaler_ = nullptr;
  std::vector<std::uint8_t> input_;    // the packet with its zero padding
  std::vector<std::uint8_t> scratch_;  // the converted picture, top-down
  int width_ = 0;
  int height_ = 0;
  const OutputFormat* format_ = nullptr;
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
      return param1 != nullptr ? g_decore.Decode(*static_cast<const DecoreFrame*>(param1))
                               : DECORE_BAD_FORMAT;
    case DECORE_OPT_MEMORY_REQS:
      if (param2 == nullptr) {
        return DECORE_BAD_FORMAT;
      }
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
