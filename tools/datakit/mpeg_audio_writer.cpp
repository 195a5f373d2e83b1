/*
 * Encodes interleaved 16-bit PCM with libavcodec's Layer 2 or Layer 3 encoder, then repackages the
 * resulting frames as a plain MPEG audio file or as an AVI audio stream and its chunks.
 * EncodeMpegAudio looks up and opens the encoder, and Encode feeds it frame-sized blocks of
 * samples and drains packets until a final flush. The MpegAudioTrack it returns holds every
 * encoded frame, plus the frame length and initial padding reported by the opened encoder.
 * MpegAudioAviStream and MpegAudioChunks read only that track, so they can be called in either
 * order once encoding is done.
 */
#include "datakit/mpeg_audio_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
}

#include <algorithm>

#include "datakit/byte_writer.h"

namespace datakit {

namespace {

// The first sample layout the encoder takes out of those we can fill.
AVSampleFormat ChooseSampleFormat(const AVCodec& codec) {
  // A null list or an empty list both end with AV_SAMPLE_FMT_NONE, which the caller then reports
  // as an encoder that does not open.
  for (const AVSampleFormat* format = codec.sample_fmts;
       format != nullptr && *format != AV_SAMPLE_FMT_NONE; ++format) {
    // These are exactly the layouts PutSample can write, so the encoder is never given a layout it
    // cannot be filled in.
    if (*format == AV_SAMPLE_FMT_S16 || *format == AV_SAMPLE_FMT_S16P ||
        *format == AV_SAMPLE_FMT_FLTP || *format == AV_SAMPLE_FMT_S32P) {
      return *format;
    }
  }
  return AV_SAMPLE_FMT_NONE;
}

// Sample i of channel c (silence past the end) into the frame's layout.
void PutSample(AVFrame& frame, int i, int c, std::int16_t value) {
  // Converts from 16-bit: S16 is interleaved in plane 0 and the others have one plane per channel.
  // For example, FLTP turns 16384 into 0.5, and S32P turns -2 into -131072.
  switch (static_cast<AVSampleFormat>(frame.format)) {
    case AV_SAMPLE_FMT_S16:
      // Interleaved index: in stereo, sample i 3 of channel 1 lands at 3 * 2 + 1 = 7.
      reinterpret_cast<std::int16_t*>(frame.data[0])[i * frame.ch_layout.nb_channels + c] = value;
      break;
    case AV_SAMPLE_FMT_S16P:
      reinterpret_cast<std::int16_t*>(frame.extended_data[c])[i] = value;
      break;
    case AV_SAMPLE_FMT_FLTP:
      reinterpret_cast<float*>(frame.extended_data[c])[i] = static_cast<float>(value) / 32768.0f;
      break;
    default:
      reinterpret_cast<std::int32_t*>(frame.extended_data[c])[i] = value * 65536;
      break;
  }
}

// Drains every packet the encoder has ready, copying each one into its own frame vector.
// Unreferencing the packet frees its buffer before the next receive reuses the same packet.
void TakePackets(AVCodecContext* encoder, AVPacket* packet, MpegAudioTrack& track) {
  while (avcodec_receive_packet(encoder, packet) == 0) {
    track.frames.emplace_back(packet->data, packet->data + packet->size);
    av_packet_unref(packet);
  }
}

void Encode(AVCodecContext* encoder, std::span<const std::int16_t> pcm, MpegAudioTrack& track) {
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  const int channels = track.channels;
  // Counts whole sample frames, so a trailing partial frame of interleaved samples is dropped.
  const auto samples = static_cast<int>(pcm.size() / static_cast<std::size_t>(channels));
  // Steps one encoder frame at a time; the last block is padded with zeros. For example, 1000
  // samples with a frame size of 1152 give one frame whose samples 1000 to 1151 are silence.
  for (int start = 0; start < samples && track.error.empty(); start += encoder->frame_size) {
    frame->nb_samples = encoder->frame_size;
    frame->format = encoder->sample_fmt;
    // The frame's format, length and channel layout must be set again on each pass, because
    // av_frame_unref below resets the frame.
    av_channel_layout_copy(&frame->ch_layout, &encoder->ch_layout);
    if (av_frame_get_buffer(frame, 0) < 0) {
      track.error = "no memory for a frame";
      break;
    }
    for (int i = 0; i < encoder->frame_size; ++i) {
      for (int c = 0; c < channels; ++c) {
        const int at = start + i;
        PutSample(*frame, i, c,
                  at < samples ? pcm[static_cast<std::size_t>(at * channels + c)] : 0);
      }
    }
    if (avcodec_send_frame(encoder, frame) < 0) {
      track.error = "the encoder refused a frame";
    }
    // Releasing the buffers makes the next av_frame_get_buffer allocate new ones, so the samples
    // the encoder may still hold are not overwritten.
    av_frame_unref(frame);
    TakePackets(encoder, packet, track);
  }
  // A null frame puts the encoder into draining mode, and the following TakePackets collects the
  // frames it was still holding back.
  avcodec_send_frame(encoder, nullptr);
  TakePackets(encoder, packet, track);
  av_frame_free(&frame);
  av_packet_free(&packet);
}

}  // namespace

MpegAudioTrack EncodeMpegAudio(std::span<const std::int16_t> pcm, int rate, int channels,
                               int bitRate, MpegAudioLayer layer) {
  // The parameters are stored before the encoder lookup, so even a failed track still reports what
  // was asked for.
  MpegAudioTrack track;
  track.layer = layer;
  track.rate = rate;
  track.channels = channels;
  track.bitRate = bitRate;
  const char* name = layer == MpegAudioLayer::Layer3 ? "libmp3lame" : "mp2";
  const AVCodec* codec = avcodec_find_encoder_by_name(name);
  if (codec == nullptr) {
    track.error = std::string("libavcodec has no ") + name + " encoder";
    return track;
  }
  AVCodecContext* encoder = avcodec_alloc_context3(codec);
  encoder->sample_rate = rate;
  encoder->bit_rate = bitRate;
  encoder->sample_fmt = ChooseSampleFormat(*codec);
  av_channel_layout_default(&encoder->ch_layout, channels);
  // When no usable sample layout exists, the short-circuit skips avcodec_open2 and goes straight
  // to the error.
  if (encoder->sample_fmt == AV_SAMPLE_FMT_NONE || avcodec_open2(encoder, codec, nullptr) < 0) {
    track.error = std::string("the ") + name + " encoder does not open";
  } else {
    // These values are known only once the encoder is open; Layer 2, for example, reports 1152
    // samples a frame.
    track.frameSamples = encoder->frame_size;
    track.initialPadding = encoder->initial_padding;
    Encode(encoder, pcm, track);
  }
  avcodec_free_context(&encoder);
  return track;
}

// An encoding error leaves no frames, which gives an empty file.
std::vector<std::uint8_t> MpegAudioFile(const MpegAudioTrack& track) {
  std::vector<std::uint8_t> bytes;
  for (const auto& frame : track.frames) {
    bytes.insert(bytes.end(), frame.begin(), frame.end());
  }
  return bytes;
}

AviStream MpegAudioAviStream(const MpegAudioTrack& track, bool layer3ExtraBytes) {
  const bool layer3 = track.layer == MpegAudioLayer::Layer3;
  const auto bytesPerSecond = static_cast<std::uint32_t>(track.bitRate / 8);
  std::vector<std::uint8_t> extra;
  std::size_t largest = 0;
  // With no frames, largest stays 0 and smallest stays SIZE_MAX, so they differ.
  std::size_t smallest = SIZE_MAX;
  for (const auto& frame : track.frames) {
    largest = std::max(largest, frame.size());
    smallest = std::min(smallest, frame.size());
  }
  // The 12 extra bytes are a 16-bit id, a 32-bit padding mode, then three 16-bit fields. Frame
  // sizes differ when the encoder pads some frames, such as 417 and 418 bytes at 128 kbps and
  // 44100 Hz; the block size is then the larger one.
  if (layer3 && layer3ExtraBytes) {
    // Frames of two sizes are padded as the standard pads them.
    constexpr std::uint32_t kPaddingIso = 0;
    constexpr std::uint32_t kPaddingOff = 2;
    ByteWriter writer;
    writer.U16(1);  // id: MPEG
    writer.U32(largest != smallest ? kPaddingIso : kPaddingOff);
    writer.U16(static_cast<std::uint16_t>(largest));  // block size
    writer.U16(1);                                    // frames a block
    writer.U16(static_cast<std::uint16_t>(track.initialPadding));
    extra = writer.Data();
  }
  AviStream stream;
  // A frame's samples at the sample rate, no fixed sample size: the length
  // counts frames (as one frame a chunk puts them, timing each chunk).
  stream.header = AviStreamHeader("auds", "", static_cast<std::uint32_t>(track.frameSamples),
                                  static_cast<std::uint32_t>(track.rate),
                                  static_cast<std::uint32_t>(track.frames.size()), 0);
  stream.format = AviAudioFormat(layer3 ? 0x55 : 0x50, static_cast<std::uint16_t>(track.channels),
                                 static_cast<std::uint32_t>(track.rate), 0, 1, extra);
  // The average bytes a second of a compressed stream is its bit rate's.
  ByteWriter format;
  // Copies the format and then overwrites the 32-bit value at byte 8 with the bit rate divided by
  // 8, so 128000 bit/s becomes 16000.
  format.Bytes(stream.format.data(), stream.format.size());
  format.PatchU32(8, bytesPerSecond);
  stream.format = format.Data();
  return stream;
}

std::vector<AviChunk> MpegAudioChunks(const MpegAudioTrack& track, int stream,
                                      std::size_t framesPerChunk) {
  std::vector<AviChunk> chunks;
  // A framesPerChunk of 0 is treated as 1, so the loop always advances. For example, 10 frames at
  // 4 a chunk make chunks of 4, 4 and 2 frames.
  const std::size_t step = std::max<std::size_t>(framesPerChunk, 1);
  for (std::size_t first = 0; first < track.frames.size(); first += step) {
    AviChunk chunk;
    chunk.id = AviChunkName(stream, "wb");
    for (std::size_t i = first; i < std::min(first + step, track.frames.size()); ++i) {
      chunk.bytes.insert(chunk.bytes.end(), track.frames[i].begin(), track.frames[i].end());
    }
    chunks.push_back(std::move(chunk));
  }
  return chunks;
}

}  // namespace datakit
