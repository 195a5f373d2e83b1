/*
 * Encodes interleaved 16-bit PCM into ADPCM blocks with libavcodec and describes them as an AVI
 * audio stream. EncodeAdpcm picks the Microsoft or IMA encoder by name and opens it for the given
 * rate and channel count. It then feeds it one frame of frame_size samples a channel at a time and
 * keeps every packet as a block. Failures leave a message in the track's error instead of ending
 * early. AdpcmAviStream builds the stream header and format from the track's fields, so it needs a
 * track that EncodeAdpcm filled.
 */
#include "datakit/adpcm_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
}

#include <algorithm>
#include <cstring>

namespace datakit {

AdpcmTrack EncodeAdpcm(std::span<const std::int16_t> pcm, int rate, int channels, AdpcmKind kind) {
  AdpcmTrack track;
  track.kind = kind;
  track.rate = rate;
  track.channels = channels;
  const char* name = kind == AdpcmKind::Microsoft ? "adpcm_ms" : "adpcm_ima_wav";
  const AVCodec* codec = avcodec_find_encoder_by_name(name);
  // No context is allocated without an encoder. Every path, failing or not, falls through to the
  // frees at the end instead of returning early.
  AVCodecContext* encoder = codec != nullptr ? avcodec_alloc_context3(codec) : nullptr;
  AVFrame* frame = av_frame_alloc();
  AVPacket* packet = av_packet_alloc();
  if (encoder == nullptr || frame == nullptr || packet == nullptr) {
    track.error = std::string("the ") + name + " encoder is missing";
  } else {
    encoder->sample_rate = rate;
    // Takes the first sample format the encoder lists, or interleaved signed 16-bit when it lists
    // none.
    encoder->sample_fmt = codec->sample_fmts != nullptr ? codec->sample_fmts[0] : AV_SAMPLE_FMT_S16;
    av_channel_layout_default(&encoder->ch_layout, channels);
    if (avcodec_open2(encoder, codec, nullptr) < 0) {
      track.error = std::string("the ") + name + " encoder does not open";
    }
  }
  if (track.error.empty()) {
    // Both values are known only once the encoder is open: block_align is the bytes in a block,
    // and frame_size is the samples a block holds for each channel.
    track.blockAlign = encoder->block_align;
    track.samplesPerBlock = encoder->frame_size;
    // Frames count samples per channel, so integer division drops an incomplete final group; for
    // example, 2001 stereo values give 1000 frames.
    const auto frames = static_cast<int>(pcm.size()) / channels;
    for (int first = 0; first < frames; first += encoder->frame_size) {
      // The buffer is requested anew each round, because av_frame_unref below releases it after
      // sending.
      frame->nb_samples = encoder->frame_size;
      frame->format = encoder->sample_fmt;
      av_channel_layout_copy(&frame->ch_layout, &encoder->ch_layout);
      if (av_frame_get_buffer(frame, 0) < 0) {
        track.error = "no memory";
        break;
      }
      const bool planar = av_sample_fmt_is_planar(encoder->sample_fmt) != 0;
      for (int i = 0; i < encoder->frame_size; ++i) {
        for (int c = 0; c < channels; ++c) {
          // Past the last input frame the slots get 0. With a frame size of 505 and 1000 frames,
          // the second block holds 495 real frames and 10 of zeros.
          const std::int16_t sample =
              first + i < frames ? pcm[static_cast<std::size_t>((first + i) * channels + c)] : 0;
          // A planar format gives each channel its own plane indexed by i. An interleaved one
          // keeps all channels in data[0] at i × channels + c.
          auto* plane = reinterpret_cast<std::int16_t*>(frame->data[planar ? c : 0]);
          plane[planar ? i : i * channels + c] = sample;
        }
      }
      if (avcodec_send_frame(encoder, frame) < 0) {
        track.error = "a block does not encode";
        break;
      }
      av_frame_unref(frame);
      // Collects every packet ready after this frame; receiving stops with a nonzero code once the
      // encoder wants more input.
      while (avcodec_receive_packet(encoder, packet) == 0) {
        track.blocks.emplace_back(packet->data, packet->data + packet->size);
        av_packet_unref(packet);
      }
    }
  }
  av_packet_free(&packet);
  av_frame_free(&frame);
  avcodec_free_context(&encoder);
  return track;
}

AviStream AdpcmAviStream(const AdpcmTrack& track) {
  const std::uint16_t tag = track.kind == AdpcmKind::Microsoft ? 2 : 0x11;
  AviStream stream;
  // A block a sample: the rate counts blocks a second.
  stream.header = AviStreamHeader("auds", "", static_cast<std::uint32_t>(track.samplesPerBlock),
                                  static_cast<std::uint32_t>(track.rate),
                                  static_cast<std::uint32_t>(track.blocks.size()),
                                  static_cast<std::uint32_t>(track.blockAlign));
  // Channels, rate and block size are copied from the track, so the format matches the blocks that
  // were encoded.
  stream.format = AviAudioFormat(tag, static_cast<std::uint16_t>(track.channels),
                                 static_cast<std::uint32_t>(track.rate), 4,
                                 static_cast<std::uint16_t>(track.blockAlign));
  return stream;
}

}  // namespace datakit
