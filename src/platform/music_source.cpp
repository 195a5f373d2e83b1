#include "platform/music_source.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <cstdint>
#include <limits>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio_device.h"
#include "platform/file.h"
#include "platform/headless/headless_audio.h"
#include "platform/music_input.h"

namespace plat {

struct MusicSource {
  std::mutex mutex;  // decoder state: the mixing thread's refill against the game thread
  AVFormatContext* container = nullptr;
  AVIOContext* input = nullptr;  // the file's bytes as the container reads them
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  AudioStream* output = nullptr;
  AVCodecContext* decoder = nullptr;
  SwrContext* converter = nullptr;
  int streamIndex = -1;
  bool inputOpen = false;  // the container holds an opened file
  bool opened = false;     // and its audio is ready to decode
  std::int64_t duration = 0;
  std::int64_t decodedFrames = 0;     // at the file's own rate, since the start
  bool decoderDrained = false;        // the end of the file has been handed to the decoder
  bool ended = false;                 // and everything it held has been converted
  std::vector<std::int16_t> pending;  // converted frames waiting for room in the ring
  std::size_t pendingOffset = 0;      // frames of `pending` already written
};

namespace {

// A quarter of a second queued ahead of the output, so the per-frame loop check
// finds the end while the tail is still playing.
constexpr int kQueueDivisor = 4;
constexpr std::int64_t kUnitsPerSecond = 10'000'000;

std::size_t PendingFrames(const MusicSource& source) {
  return source.pending.size() / MIX_CHANNELS;
}

// Appends what the converter gives for `input` (null drains it) to the pending frames.
void ConvertToPending(MusicSource& source, const std::uint8_t** input, int inputFrames) {
  const int room = swr_get_out_samples(source.converter, inputFrames);
  if (room <= 0) {
    return;
  }
  const std::size_t before = PendingFrames(source);
  source.pending.resize((before + static_cast<std::size_t>(room)) * MIX_CHANNELS);
  auto* out = reinterpret_cast<std::uint8_t*>(source.pending.data() + before * MIX_CHANNELS);
  const int made = swr_convert(source.converter, &out, room, input, inputFrames);
  source.pending.resize((before + static_cast<std::size_t>(made > 0 ? made : 0)) * MIX_CHANNELS);
}

// One step of decoding: a frame out of the decoder, or a packet into it.
void DecodeStep(MusicSource& source) {
  const int received = avcodec_receive_frame(source.decoder, source.frame);
  if (received == 0) {
    ConvertToPending(source, const_cast<const std::uint8_t**>(source.frame->extended_data),
                     source.frame->nb_samples);
    source.decodedFrames += source.frame->nb_samples;
    av_frame_unref(source.frame);
    return;
  }
  if (received != AVERROR(EAGAIN) || source.decoderDrained) {
    ConvertToPending(source, nullptr, 0);
    source.ended = true;
    return;
  }
  if (av_read_frame(source.container, source.packet) < 0) {
    avcodec_send_packet(source.decoder, nullptr);
    source.decoderDrained = true;
    return;
  }
  if (source.packet->stream_index == source.streamIndex) {
    // A damaged packet is dropped; the music goes on with the next one.
    avcodec_send_packet(source.decoder, source.packet);
  }
  av_packet_unref(source.packet);
}

// Tops the ring up. Called with the source's mutex held.
void Fill(MusicSource& source) {
  if (!source.opened) {
    return;
  }
  for (;;) {
    if (source.pendingOffset < PendingFrames(source)) {
      source.pendingOffset += AudioStream_Write(
          source.output, source.pending.data() + source.pendingOffset * MIX_CHANNELS,
          PendingFrames(source) - source.pendingOffset);
      if (source.pendingOffset < PendingFrames(source)) {
        return;
      }
      source.pending.clear();
      source.pendingOffset = 0;
    }
    if (source.ended || AudioStream_FreeFrames(source.output) == 0) {
      return;
    }
    DecodeStep(source);
  }
}

void Refill(void* context) {
  auto* source = static_cast<MusicSource*>(context);
  std::lock_guard lock(source->mutex);
  Fill(*source);
}

std::int64_t ReportedDuration(const AVFormatContext* container, const AVStream* stream) {
  if (container->duration != AV_NOPTS_VALUE && container->duration > 0) {
    return av_rescale(container->duration, kUnitsPerSecond, AV_TIME_BASE);
  }
  if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
    return av_rescale_q(stream->duration, stream->time_base,
                        AVRational{1, static_cast<int>(kUnitsPerSecond)});
  }
  return std::numeric_limits<std::int64_t>::max();
}

bool OpenDecoder(MusicSource& source) {
  const AVCodec* codec = nullptr;
  source.streamIndex = av_find_best_stream(source.container, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
  if (source.streamIndex < 0 || codec == nullptr) {
    return false;
  }
  const AVStream* stream = source.container->streams[source.streamIndex];
  source.decoder = avcodec_alloc_context3(codec);
  if (source.decoder == nullptr ||
      avcodec_parameters_to_context(source.decoder, stream->codecpar) < 0 ||
      avcodec_open2(source.decoder, codec, nullptr) < 0 || source.decoder->sample_rate <= 0) {
    return false;
  }
  AVChannelLayout inputLayout{};
  if (source.decoder->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
    av_channel_layout_default(&inputLayout, source.decoder->ch_layout.nb_channels);
  } else if (av_channel_layout_copy(&inputLayout, &source.decoder->ch_layout) < 0) {
    return false;
  }
  const bool mono = inputLayout.nb_channels == 1;
  AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
  const int made = swr_alloc_set_opts2(
      &source.converter, &stereo, AV_SAMPLE_FMT_S16, AudioDevice_MixRate(AudioDevice_Running()),
      &inputLayout, source.decoder->sample_fmt, source.decoder->sample_rate, 0, nullptr);
  av_channel_layout_uninit(&inputLayout);
  // A mono file plays at full level on both sides, as mono wave buffers do
  // (the converter's own choice would be 3 dB down).
  const double monoToBoth[2] = {1.0, 1.0};
  if (made < 0 || (mono && swr_set_matrix(source.converter, monoToBoth, 1) < 0) ||
      swr_init(source.converter) < 0) {
    return false;
  }
  source.duration = ReportedDuration(source.container, stream);
  return true;
}

}  // namespace

MusicSource* MusicSource_Create() {
  if (headless::MusicOpenStepFails(1)) {
    return nullptr;
  }
  auto* source = new MusicSource;
  source->container = avformat_alloc_context();
  if (source->container == nullptr) {
    delete source;
    return nullptr;
  }
  return source;
}

bool MusicSource_InitForReading(MusicSource* source) {
  if (source == nullptr || headless::MusicOpenStepFails(2)) {
    return false;
  }
  source->packet = av_packet_alloc();
  source->frame = av_frame_alloc();
  return source->packet != nullptr && source->frame != nullptr;
}

bool MusicSource_AddAudioOutput(MusicSource* source) {
  if (source == nullptr || source->packet == nullptr || headless::MusicOpenStepFails(4)) {
    return false;
  }
  AudioDevice* device = AudioDevice_Running();
  source->output = AudioStream_Create(
      device, static_cast<std::size_t>(AudioDevice_MixRate(device) / kQueueDivisor));
  if (source->output == nullptr) {
    return false;
  }
  AudioStream_SetRefill(source->output, &Refill, source);
  return true;
}

bool MusicSource_OpenFile(MusicSource* source, std::string_view name) {
  if (source == nullptr || source->output == nullptr || source->container == nullptr ||
      headless::MusicOpenStepFails(5)) {
    return false;
  }
  const std::string path = ResolveHostPath(name, false);
  if (path.empty()) {
    return false;
  }
  std::lock_guard lock(source->mutex);
  source->input = MusicInput_Open(name);
  if (source->input == nullptr) {
    return false;
  }
  const AVInputFormat* reader = MusicInput_ChooseReader(source->input, path.c_str());
  if (reader == nullptr) {
    return false;
  }
  source->container->pb = source->input;
  // A failed open frees the container and nulls the pointer; the input stays
  // ours either way.
  if (avformat_open_input(&source->container, path.c_str(), reader, nullptr) < 0) {
    return false;
  }
  source->inputOpen = true;
  if (avformat_find_stream_info(source->container, nullptr) < 0 || !OpenDecoder(*source)) {
    return false;
  }
  source->opened = true;
  Fill(*source);
  return true;
}

std::int64_t MusicSource_Duration(const MusicSource* source) {
  return source == nullptr || !source->opened ? 0 : source->duration;
}

std::int64_t MusicSource_Position(MusicSource* source) {
  if (source == nullptr) {
    return 0;
  }
  std::lock_guard lock(source->mutex);
  return source->opened ? source->decodedFrames * kUnitsPerSecond / source->decoder->sample_rate
                        : 0;
}

bool MusicSource_HasEnded(MusicSource* source) {
  if (source == nullptr) {
    return false;
  }
  std::lock_guard lock(source->mutex);
  return source->ended;
}

void MusicSource_Run(MusicSource* source) {
  if (source != nullptr) {
    AudioStream_Play(source->output);
  }
}

void MusicSource_Stop(MusicSource* source) {
  if (source != nullptr) {
    AudioStream_Stop(source->output);
  }
}

void MusicSource_SeekToStart(MusicSource* source) {
  if (source == nullptr) {
    return;
  }
  std::lock_guard lock(source->mutex);
  if (!source->opened) {
    return;
  }
  const AVStream* stream = source->container->streams[source->streamIndex];
  const std::int64_t start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
  if (av_seek_frame(source->container, source->streamIndex, start, AVSEEK_FLAG_BACKWARD) < 0) {
    return;
  }
  avcodec_flush_buffers(source->decoder);
  if (source->decoderDrained) {
    swr_init(source->converter);  // a drained converter starts afresh
  }
  source->decodedFrames = 0;
  source->decoderDrained = false;
  source->ended = false;
}

void MusicSource_Release(MusicSource* source) {
  if (source == nullptr) {
    return;
  }
  AudioStream_Release(source->output);  // removes the refill hook first
  swr_free(&source->converter);
  avcodec_free_context(&source->decoder);
  av_frame_free(&source->frame);
  av_packet_free(&source->packet);
  if (source->inputOpen) {
    avformat_close_input(&source->container);
  } else {
    avformat_free_context(source->container);
  }
  MusicInput_Close(source->input);
  delete source;
}

}  // namespace plat
