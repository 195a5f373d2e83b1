#pragma once
// One libavcodec video decoder with its conversion, shared by the MPEG-4
// library's entry and the system video codecs. Packets go through a reused
// refcounted buffer; each picture is scaled to the size the decoder was
// opened for, in the chosen layout, straight into the caller's frame with its
// rows reversed (bottom-up), so nothing is copied twice.
#include <cstdint>

#include "platform/packet_buffer.h"
#include "platform/video_pixels.h"

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace plat {

class VideoStreamDecoder {
 public:
  VideoStreamDecoder() = default;
  VideoStreamDecoder(const VideoStreamDecoder&) = delete;
  VideoStreamDecoder& operator=(const VideoStreamDecoder&) = delete;
  ~VideoStreamDecoder() { Close(); }

  // Opens libavcodec's decoder `codecId` (an AVCodecID) with the stream's
  // four characters as its tag, one thread (frame threading would hold
  // pictures back), for width x height pictures in `pixels`. False when the
  // size is none a frame may have or the decoder does not open.
  bool Open(int codecId, std::uint32_t codecTag, std::int32_t width, std::int32_t height,
            VideoPixels pixels);
  bool IsOpen() const { return codec_ != nullptr; }
  void SetPixels(VideoPixels pixels) { pixels_ = pixels; }
  VideoPixels Pixels() const { return pixels_; }
  // Decodes one packet. With `output`, every picture it gives is written
  // bottom-up, `stride` pixels a row (0 for the width; less is refused);
  // without, it is only
  // decoded. A packet that gives no picture leaves the output as it was.
  // False when the decoder refused the packet.
  bool Decode(const void* data, std::uint32_t length, std::uint8_t* output, std::uint32_t stride);
  void Close();

 private:
  void Convert(std::uint8_t* output, std::uint32_t stride);

  AVCodecContext* codec_ = nullptr;
  AVPacket* packet_ = nullptr;
  AVFrame* picture_ = nullptr;
  SwsContext* scaler_ = nullptr;
  PacketBuffer input_;
  std::uint8_t* scratch_ = nullptr;  // for widths the converter cannot write in place
  std::size_t scratchBytes_ = 0;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  VideoPixels pixels_ = VideoPixels::Rgb565;
};

}  // namespace plat
