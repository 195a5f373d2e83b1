#include "platform/mp3_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <cstring>
#include <vector>

#include "platform/packet_buffer.h"

namespace plat {

namespace {

// Bytes go through the MPEG-audio parser, which cuts whole frames out of the
// queue; each frame goes to the fixed-point decoder, which decodes all three
// layers and is asked for packed 16-bit samples.
struct Mp3Decoder {
  AVCodecParserContext* parser = nullptr;
  AVCodecContext* codec = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  PacketBuffer input;
  std::vector<std::uint8_t> queue;
  std::size_t queueStart = 0;
};

void FreeDecoder(Mp3Decoder* decoder) {
  av_parser_close(decoder->parser);
  avcodec_free_context(&decoder->codec);
  av_packet_free(&decoder->packet);
  av_frame_free(&decoder->frame);
  delete decoder;
}

// Among the decoders of MPEG audio, the one that gives 16-bit samples itself
// (the fixed-point one); the first found when none does.
const AVCodec* FindMp3Decoder() {
  const AVCodec* first = nullptr;
  void* iterator = nullptr;
  while (const AVCodec* codec = av_codec_iterate(&iterator)) {
    if (codec->id != AV_CODEC_ID_MP3 || av_codec_is_decoder(codec) == 0) {
      continue;
    }
    first = first != nullptr ? first : codec;
    for (const AVSampleFormat* format = codec->sample_fmts;
         format != nullptr && *format != AV_SAMPLE_FMT_NONE; ++format) {
      if (*format == AV_SAMPLE_FMT_S16 || *format == AV_SAMPLE_FMT_S16P) {
        return codec;
      }
    }
  }
  return first;
}

Mp3Decoder* MakeDecoder() {
  const AVCodec* codec = FindMp3Decoder();
  if (codec == nullptr) {
    return nullptr;
  }
  auto* decoder = new Mp3Decoder;
  decoder->parser = av_parser_init(AV_CODEC_ID_MP3);
  decoder->codec = avcodec_alloc_context3(codec);
  decoder->packet = av_packet_alloc();
  decoder->frame = av_frame_alloc();
  if (decoder->parser == nullptr || decoder->codec == nullptr || decoder->packet == nullptr ||
      decoder->frame == nullptr) {
    FreeDecoder(decoder);
    return nullptr;
  }
  decoder->codec->request_sample_fmt = AV_SAMPLE_FMT_S16;
  if (avcodec_open2(decoder->codec, codec, nullptr) < 0) {
    FreeDecoder(decoder);
    return nullptr;
  }
  return decoder;
}

// Interleaves a decoded frame into the output; MP3_ERROR when it does not fit
// or comes in a sample layout other than 16 bits.
int CopyFrame(const AVFrame& frame, std::uint8_t* output, std::int32_t outputSize,
              std::int32_t* done) {
  const int channels = frame.ch_layout.nb_channels;
  const auto format = static_cast<AVSampleFormat>(frame.format);
  const std::int64_t bytes = static_cast<std::int64_t>(frame.nb_samples) * channels * 2;
  if (channels <= 0 || bytes > outputSize ||
      (format != AV_SAMPLE_FMT_S16 && format != AV_SAMPLE_FMT_S16P)) {
    return MP3_ERROR;
  }
  if (format == AV_SAMPLE_FMT_S16 || channels == 1) {
    std::memcpy(output, frame.extended_data[0], static_cast<std::size_t>(bytes));
  } else {
    auto* out = reinterpret_cast<std::int16_t*>(output);
    for (int i = 0; i < frame.nb_samples; ++i) {
      for (int c = 0; c < channels; ++c) {
        out[i * channels + c] = reinterpret_cast<const std::int16_t*>(frame.extended_data[c])[i];
      }
    }
  }
  *done = static_cast<std::int32_t>(bytes);
  return MP3_OK;
}

// A frame the decoder still holds from an earlier packet, if any.
int TakeDecodedFrame(Mp3Decoder& decoder, std::uint8_t* output, std::int32_t outputSize,
                     std::int32_t* done, bool& got) {
  got = avcodec_receive_frame(decoder.codec, decoder.frame) == 0;
  if (!got) {
    return MP3_NEED_MORE;
  }
  const int result = CopyFrame(*decoder.frame, output, outputSize, done);
  av_frame_unref(decoder.frame);
  return result;
}

void DropConsumedInput(Mp3Decoder& decoder) {
  if (decoder.queueStart * 2 > decoder.queue.size()) {
    decoder.queue.erase(decoder.queue.begin(),
                        decoder.queue.begin() + static_cast<std::ptrdiff_t>(decoder.queueStart));
    decoder.queueStart = 0;
  }
}

}  // namespace

void InitMP3(Mp3State* state) {
  if (state == nullptr) {
    return;
  }
  ExitMP3(state);
  state->handle = MakeDecoder();
}

void ExitMP3(Mp3State* state) {
  if (state == nullptr || state->handle == nullptr) {
    return;
  }
  FreeDecoder(static_cast<Mp3Decoder*>(state->handle));
  state->handle = nullptr;
}

int decodeMP3(Mp3State* state, const std::uint8_t* input, std::int32_t inputBytes,
              std::uint8_t* output, std::int32_t outputSize, std::int32_t* done) {
  if (done == nullptr) {
    return MP3_ERROR;
  }
  *done = 0;
  if (state == nullptr || state->handle == nullptr || output == nullptr || outputSize < 0) {
    return MP3_ERROR;
  }
  auto& decoder = *static_cast<Mp3Decoder*>(state->handle);
  if (input != nullptr && inputBytes > 0) {
    decoder.queue.insert(decoder.queue.end(), input, input + inputBytes);
  }
  bool got = false;
  const int held = TakeDecodedFrame(decoder, output, outputSize, done, got);
  if (got) {
    return held;
  }
  // The parser keeps a partial frame inside until the next one starts, so it is
  // only ever given bytes: an empty call would flush it as the stream's end.
  while (decoder.queueStart < decoder.queue.size()) {
    std::uint8_t* frameData = nullptr;
    int frameSize = 0;
    const int remaining = static_cast<int>(decoder.queue.size() - decoder.queueStart);
    const int used = av_parser_parse2(decoder.parser, decoder.codec, &frameData, &frameSize,
                                      decoder.queue.data() + decoder.queueStart, remaining,
                                      AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
    if (used < 0) {
      decoder.queueStart = decoder.queue.size();
      break;
    }
    decoder.queueStart += static_cast<std::size_t>(used);
    if (frameSize == 0) {
      continue;
    }
    // Sent from the reused buffer, the frame is not copied again inside.
    if (!decoder.input.Load(decoder.packet, frameData, static_cast<std::uint32_t>(frameSize))) {
      return MP3_ERROR;
    }
    const int sent = avcodec_send_packet(decoder.codec, decoder.packet);
    PacketBuffer::Unload(decoder.packet);
    DropConsumedInput(decoder);
    if (sent < 0) {
      return MP3_ERROR;
    }
    const int result = TakeDecodedFrame(decoder, output, outputSize, done, got);
    return got ? result : MP3_ERROR;
  }
  DropConsumedInput(decoder);
  return MP3_NEED_MORE;
}

}  // namespace plat
