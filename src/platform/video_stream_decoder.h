#pragma once
// One libavcodec video decoder with its conversion, shared by the MPEG-4
// library's entry and the system video codecs. Packets go through a reused
// refcounted buffer; each picture is scaled to the size the decoder was
// opened for, in the chosen layout, straight into the caller's frame with its
// rows reversed (bottom-up), so nothing is copied twice.
//
// A stream with B-frames comes out of the decoder a picture late: the first
// packet gives none (Held), and after the last the decoder still holds one,
// which Drain hands out. The callers feed the next packet at once for a held
// one, so every call gives the picture of its own step.
#include <cstdint>

#include "platform/packet_buffer.h"
#include "platform/video_decode_result.h"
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
  // without, it is only decoded. A packet that gives no picture leaves the
  // output as it was. An empty packet decodes nothing (NoPicture).
  VideoDecodeResult Decode(const void* data, std::uint32_t length, std::uint8_t* output,
                           std::uint32_t stride);
  // After the stream's last packet: hands out one picture the decoder still
  // holds (Picture), or NoPicture when it holds none. A packet decoded after
  // it starts the stream afresh.
  VideoDecodeResult Drain(std::uint8_t* output, std::uint32_t stride);
  void Close();

 private:
  bool StrideFits(std::uint32_t& stride) const;
  // Takes the pictures that are ready, writing the last into `output`.
  bool Receive(std::uint8_t* output, std::uint32_t stride, bool all);
  void Convert(std::uint8_t* output, std::uint32_t stride);

  AVCodecContext* codec_ = nullptr;
  AVPacket* packet_ = nullptr;
  AVFrame* picture_ = nullptr;
  SwsContext* scaler_ = nullptr;
  PacketBuffer input_;
  std::uint8_t* scratch_ = nullptr;  // for widths the converter cannot write in place
  std::size_t scratchBytes_ = 0;
  // Packets sent whose pictures have not come out yet; while no more are
  // owed than the decoder holds back, a packet without a picture is Held.
  int owed_ = 0;
  bool draining_ = false;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  VideoPixels pixels_ = VideoPixels::Rgb565;
};

}  // namespace plat
