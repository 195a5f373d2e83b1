/*
 * Encodes painted frames into AVI video chunks with FFmpeg. Encoder owns the codec context, frame,
 * packet and pixel converter and frees them together. EncodeMpeg4Chunks paints each frame into a
 * 0x00RRGGBB buffer, converts it to YUV planes, sends it and drains the packets into chunks, then
 * flushes the encoder. Mpeg4AviRecipe wraps the chunks in AVI headers at the same frame rate. Any
 * failure along the way gives an empty result.
 */
#include "datakit/mpeg4_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <utility>

namespace datakit {

namespace {

// 25 frames a second and a key frame at least every 12 frames.
constexpr int kFramesPerSecond = 25;
constexpr int kKeyFrameEvery = 12;
// A fixed, fine quantiser: the drawn colours come back close.
constexpr int kQuantiser = 2;

// Any value not listed, MPEG-4 included, falls to the MPEG-4 encoder.
AVCodecID EncoderId(VideoEncoding encoding) {
  switch (encoding) {
    case VideoEncoding::MsMpeg4V2:
      return AV_CODEC_ID_MSMPEG4V2;
    case VideoEncoding::MsMpeg4V3:
      return AV_CODEC_ID_MSMPEG4V3;
    case VideoEncoding::Mjpeg:
      return AV_CODEC_ID_MJPEG;
    default:
      return AV_CODEC_ID_MPEG4;
  }
}

// Everything the encoder holds, freed together.
struct Encoder {
  AVCodecContext* codec = nullptr;
  AVFrame* picture = nullptr;
  AVPacket* packet = nullptr;
  SwsContext* converter = nullptr;

  // Each free call accepts null, so an encoder that failed part-way through Open is still
  // released.
  ~Encoder() {
    sws_freeContext(converter);
    av_packet_free(&packet);
    av_frame_free(&picture);
    avcodec_free_context(&codec);
  }

  bool Open(int width, int height, VideoEncoding encoding, int bFrames) {
    const AVCodec* mpeg4 = avcodec_find_encoder(EncoderId(encoding));
    // The context is allocated inside the condition, so codec stays null when no encoder is found.
    if (mpeg4 == nullptr || (codec = avcodec_alloc_context3(mpeg4)) == nullptr) {
      return false;
    }
    // Motion JPEG takes full-range pictures.
    const AVPixelFormat planes =
        encoding == VideoEncoding::Mjpeg ? AV_PIX_FMT_YUVJ420P : AV_PIX_FMT_YUV420P;
    codec->width = width;
    codec->height = height;
    codec->pix_fmt = planes;
    codec->time_base = AVRational{1, kFramesPerSecond};
    codec->framerate = AVRational{kFramesPerSecond, 1};
    // Only MPEG-4 carries the DIVX tag; the other encodings keep FFmpeg's own tag.
    if (encoding == VideoEncoding::Mpeg4) {
      codec->codec_tag = MKTAG('D', 'I', 'V', 'X');
    }
    // B-frames are allowed only for MPEG-4; every other encoding uses none.
    codec->max_b_frames = encoding == VideoEncoding::Mpeg4 ? bFrames : 0;
    codec->gop_size = kKeyFrameEvery;
    codec->thread_count = 1;
    // QSCALE with global_quality fixes the quantiser at 2 for every frame instead of aiming at a
    // bit rate.
    codec->flags |= AV_CODEC_FLAG_QSCALE;
    codec->global_quality = FF_QP2LAMBDA * kQuantiser;
    if (avcodec_open2(codec, mpeg4, nullptr) < 0) {
      return false;
    }
    picture = av_frame_alloc();
    packet = av_packet_alloc();
    converter = sws_getContext(width, height, AV_PIX_FMT_BGR0, width, height, planes, SWS_BILINEAR,
                               nullptr, nullptr, nullptr);
    if (picture == nullptr || packet == nullptr || converter == nullptr) {
      return false;
    }
    // The frame's format and size must be set before av_frame_get_buffer; alignment 0 lets FFmpeg
    // choose.
    picture->format = planes;
    picture->width = width;
    picture->height = height;
    return av_frame_get_buffer(picture, 0) >= 0;
  }

  // Sends one picture (or, with null, the end) and collects the packets out.
  bool Send(const AVFrame* frame, std::vector<AviChunk>& chunks) {
    // A null frame switches the encoder to draining, so the loop below collects the buffered
    // packets.
    if (avcodec_send_frame(codec, frame) < 0) {
      return false;
    }
    // Packets are received until the call returns nonzero (more input needed or end reached); each
    // becomes one chunk, marked key when the packet is.
    while (avcodec_receive_packet(codec, packet) == 0) {
      chunks.push_back(
          AviChunk{AviChunkName(0, "dc"),
                   std::vector<std::uint8_t>(packet->data, packet->data + packet->size),
                   (packet->flags & AV_PKT_FLAG_KEY) != 0});
      // Unreferencing lets the same packet take the next result.
      av_packet_unref(packet);
    }
    return true;
  }
};

}  // namespace

std::vector<AviChunk> EncodeMpeg4Chunks(const Mpeg4Video& video) {
  Encoder encoder;
  // A missing paint function or an empty size returns before any encoding.
  if (video.width <= 0 || video.height <= 0 || !video.paint ||
      !encoder.Open(video.width, video.height, video.encoding, video.bFrames)) {
    return {};
  }
  std::vector<std::uint32_t> rgb(static_cast<std::size_t>(video.width) *
                                 static_cast<std::size_t>(video.height));
  std::vector<AviChunk> chunks;
  for (int frame = 0; frame < video.frames; ++frame) {
    for (int y = 0; y < video.height; ++y) {
      for (int x = 0; x < video.width; ++x) {
        rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(video.width) +
            static_cast<std::size_t>(x)] = video.paint(frame, x, y);
      }
    }
    // The encoder may still hold the previous frame's buffer; this gives the frame a buffer of its
    // own before it is overwritten.
    if (av_frame_make_writable(encoder.picture) < 0) {
      return {};
    }
    // 0x00RRGGBB in memory order is B, G, R, unused.
    const auto* source = reinterpret_cast<const std::uint8_t*>(rgb.data());
    const int sourcePitch = video.width * 4;
    sws_scale(encoder.converter, &source, &sourcePitch, 0, video.height, encoder.picture->data,
              encoder.picture->linesize);
    // Timestamps count frames in the 1/25 time base.
    encoder.picture->pts = frame;
    if (!encoder.Send(encoder.picture, chunks)) {
      return {};
    }
  }
  // After flushing, exactly one chunk per painted frame is required; any other count gives an
  // empty result.
  if (!encoder.Send(nullptr, chunks) || chunks.size() != static_cast<std::size_t>(video.frames)) {
    return {};
  }
  return chunks;
}

// The header sizes are separate arguments, so an AVI header can state sides other than those
// encoded.
AviRecipe Mpeg4AviRecipe(int headerWidth, int headerHeight, std::string_view fourCC,
                         std::vector<AviChunk> chunks) {
  AviRecipe recipe;
  recipe.width = static_cast<std::uint32_t>(headerWidth);
  recipe.height = static_cast<std::uint32_t>(headerHeight);
  // 1,000,000 / 25 = 40,000 microseconds per frame.
  recipe.microSecondsPerFrame = 1'000'000 / kFramesPerSecond;
  // One video stream built from the chunk count and 25 frames a second, with a 24-bit format under
  // the given fourCC.
  recipe.streams.push_back(AviStream{AviStreamHeader("vids", fourCC, 1, kFramesPerSecond,
                                                     static_cast<std::uint32_t>(chunks.size())),
                                     AviVideoFormat(headerWidth, headerHeight, 24, fourCC)});
  recipe.chunks = std::move(chunks);
  return recipe;
}

}  // namespace datakit
