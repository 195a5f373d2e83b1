/*
 * Feeds packets to a libavcodec decoder and converts each picture it gives with libswscale into
 * the caller's bottom-up frame. Open checks the size and opens the decoder; Decode sends one
 * packet and collects every ready picture; Drain sends the end of stream and takes pictures one at
 * a time; Close frees every libav object and resets the counters, and Open calls it first. owed_
 * counts pictures outstanding, so Decode can tell a B-frame hold from a packet that gave nothing,
 * and draining_ records the end-of-stream packet, which the next Decode undoes with a flush.
 */
#include "platform/video_stream_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

#include <cstring>

#include "platform/video_frame_size.h"

namespace plat {

namespace {

// The converter's fast paths store whole groups of pixels: rows of a width
// that is a multiple of this are written exactly, so they go straight into
// the frame. Other widths go through a scratch picture whose rows start far
// enough apart, with a spare row, for those stores to stay inside it.
constexpr std::int32_t kInPlaceWidthMultiple = 16;
// Scratch rows are rounded up to a multiple of this many bytes, and one such block is added to the
// buffer's end.
constexpr std::size_t kScratchAlign = 64;

AVPixelFormat ToPixelFormat(VideoPixels pixels) {
  switch (pixels) {
    case VideoPixels::Rgb555:
      return AV_PIX_FMT_RGB555LE;
    case VideoPixels::Rgb565:
      return AV_PIX_FMT_RGB565LE;
    case VideoPixels::Bgr24:
      return AV_PIX_FMT_BGR24;
    case VideoPixels::Bgr0:
      return AV_PIX_FMT_BGR0;
    case VideoPixels::Yuy2:
      return AV_PIX_FMT_YUYV422;
  }
  // Reached only for a value outside the enum.
  return AV_PIX_FMT_NONE;
}

}  // namespace

bool VideoStreamDecoder::Open(int codecId, std::uint32_t codecTag, std::int32_t width,
                              std::int32_t height, VideoPixels pixels) {
  // Reopening drops any earlier decoder, scaler and scratch first.
  Close();
  // The largest layout bounds every frame of this size.
  if (VideoFrameBytes(width, height, VideoPixels_Bits(VideoPixels::Bgr0)) == 0) {
    return false;
  }
  const AVCodec* decoder = avcodec_find_decoder(static_cast<AVCodecID>(codecId));
  if (decoder == nullptr) {
    return false;
  }
  codec_ = avcodec_alloc_context3(decoder);
  packet_ = av_packet_alloc();
  picture_ = av_frame_alloc();
  if (codec_ == nullptr || packet_ == nullptr || picture_ == nullptr) {
    Close();
    return false;
  }
  codec_->width = width;
  codec_->height = height;
  codec_->codec_tag = codecTag;
  codec_->thread_count = 1;
  if (avcodec_open2(codec_, decoder, nullptr) < 0) {
    Close();
    return false;
  }
  width_ = width;
  height_ = height;
  pixels_ = pixels;
  return true;
}

// A stride of 0 is rewritten in place to the width, so callers can pass 0 for packed rows; a
// closed decoder also fails here, which guards Decode and Drain.
bool VideoStreamDecoder::StrideFits(std::uint32_t& stride) const {
  if (stride == 0) {
    stride = static_cast<std::uint32_t>(width_);
  }
  return codec_ != nullptr && stride >= static_cast<std::uint32_t>(width_);
}

VideoDecodeResult VideoStreamDecoder::Decode(const void* data, std::uint32_t length,
                                             std::uint8_t* output, std::uint32_t stride) {
  if (!StrideFits(stride) || data == nullptr) {
    return VideoDecodeResult::Refused;
  }
  // An empty packet would start draining the decoder.
  if (length == 0) {
    return VideoDecodeResult::NoPicture;
  }
  // A Decode after Drain flushes the decoder so this packet starts a fresh stream; pictures owed
  // from before are forgotten.
  if (draining_) {
    avcodec_flush_buffers(codec_);
    draining_ = false;
    owed_ = 0;
  }
  if (!input_.Load(packet_, data, length)) {
    return VideoDecodeResult::Refused;
  }
  const int sent = avcodec_send_packet(codec_, packet_);
  // Unloaded straight after sending, whether or not the send succeeded.
  PacketBuffer::Unload(packet_);
  if (sent < 0) {
    return VideoDecodeResult::Refused;
  }
  // Counted before receiving, so a picture this packet yields cancels it.
  ++owed_;
  if (Receive(output, stride, true)) {
    return VideoDecodeResult::Picture;
  }
  // With has_b_frames 1, the first packet gives nothing and owed_ is 1, so Held; a packet that
  // gives nothing with owed_ at 2 is NoPicture.
  return owed_ <= codec_->has_b_frames ? VideoDecodeResult::Held : VideoDecodeResult::NoPicture;
}

VideoDecodeResult VideoStreamDecoder::Drain(std::uint8_t* output, std::uint32_t stride) {
  if (!StrideFits(stride)) {
    return VideoDecodeResult::Refused;
  }
  if (!draining_) {
    // Sent once only; further Drain calls just take the next picture still held.
    avcodec_send_packet(codec_, nullptr);
    draining_ = true;
  }
  return Receive(output, stride, false) ? VideoDecodeResult::Picture : VideoDecodeResult::NoPicture;
}

bool VideoStreamDecoder::Receive(std::uint8_t* output, std::uint32_t stride, bool all) {
  bool received = false;
  // With `all` every ready picture is taken and the output ends holding the last; without it at
  // most one is taken, so repeated Drain calls hand out held pictures one by one.
  while ((all || !received) && avcodec_receive_frame(codec_, picture_) == 0) {
    received = true;
    // Held at zero so that pictures beyond the counted packets cannot make it negative.
    if (owed_ > 0) {
      --owed_;
    }
    if (output != nullptr) {
      Convert(output, stride);
    }
    av_frame_unref(picture_);
  }
  return received;
}

void VideoStreamDecoder::Convert(std::uint8_t* output, std::uint32_t stride) {
  const AVPixelFormat target = ToPixelFormat(pixels_);
  // The cached context is reused while source size, source format and target stay the same; a new
  // layout or picture size builds a new one. Pictures are always scaled to the size Open was
  // given.
  scaler_ = sws_getCachedContext(scaler_, picture_->width, picture_->height,
                                 static_cast<AVPixelFormat>(picture_->format), width_, height_,
                                 target, SWS_BILINEAR, nullptr, nullptr, nullptr);
  // Without a converter the output is left as it was.
  if (scaler_ == nullptr) {
    return;
  }
  const std::size_t bytesPerPixel = static_cast<std::size_t>(VideoPixels_Bits(pixels_) / 8);
  const std::size_t rowBytes = static_cast<std::size_t>(width_) * bytesPerPixel;
  const std::size_t outputPitch = static_cast<std::size_t>(stride) * bytesPerPixel;
  const auto rows = static_cast<std::size_t>(height_);
  // A width of 320 is written in place; 321 goes through the scratch picture.
  if (width_ % kInPlaceWidthMultiple == 0) {
    // The last row in memory is the picture's top: scaled with a negative
    // pitch, the picture lands bottom-up.
    std::uint8_t* const planes[4] = {output + (rows - 1) * outputPitch, nullptr, nullptr, nullptr};
    const int pitches[4] = {-static_cast<int>(outputPitch), 0, 0, 0};
    sws_scale(scaler_, picture_->data, picture_->linesize, 0, picture_->height, planes, pitches);
    return;
  }
  // For Bgr24 at width 100: rowBytes 300, (300 + 127) / 64 * 64 = 384 bytes a scratch row.
  const std::size_t scratchPitch =
      (rowBytes + 2 * kScratchAlign - 1) / kScratchAlign * kScratchAlign;
  const std::size_t scratchBytes = scratchPitch * (rows + 1) + kScratchAlign;
  // The scratch only grows; a smaller frame reuses the larger buffer.
  if (scratchBytes_ < scratchBytes) {
    av_freep(&scratch_);
    scratch_ = static_cast<std::uint8_t*>(av_malloc(scratchBytes));
    scratchBytes_ = scratch_ != nullptr ? scratchBytes : 0;
    if (scratch_ == nullptr) {
      // Nothing is written when allocation fails, and the next picture tries again.
      return;
    }
  }
  std::uint8_t* const planes[4] = {scratch_, nullptr, nullptr, nullptr};
  const int pitches[4] = {static_cast<int>(scratchPitch), 0, 0, 0};
  sws_scale(scaler_, picture_->data, picture_->linesize, 0, picture_->height, planes, pitches);
  // Scratch row 0 is the picture's top and goes to the output's last row.
  for (std::size_t row = 0; row < rows; ++row) {
    std::memcpy(output + (rows - 1 - row) * outputPitch, scratch_ + row * scratchPitch, rowBytes);
  }
}

// Called from Open, its failure paths and the destructor, so it must handle a partly built or
// already closed decoder.
void VideoStreamDecoder::Close() {
  sws_freeContext(scaler_);
  scaler_ = nullptr;
  av_frame_free(&picture_);
  av_packet_free(&packet_);
  avcodec_free_context(&codec_);
  av_freep(&scratch_);
  scratchBytes_ = 0;
  owed_ = 0;
  draining_ = false;
}

}  // namespace plat
