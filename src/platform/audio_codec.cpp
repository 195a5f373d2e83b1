/*
 * Converts wave audio (PCM, Microsoft ADPCM or IMA ADPCM) to interleaved 8- or 16-bit PCM at the
 * source's own rate. A libavcodec decoder produces the samples, and a libswresample context
 * changes only the layout and sample type. AudioCodec_Open checks the format and builds an
 * AudioCodec, which holds both contexts together with the block size and the samples per block.
 * AudioCodec_DestinationBytes uses those two numbers to size an output. AudioCodec_Convert loads
 * source blocks into a packet through PacketBuffer, decodes them, and appends the converted frames
 * to the caller's destination.
 */
#include "platform/audio_codec.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
}

#include "platform/packet_buffer.h"

namespace plat {

namespace {

constexpr std::uint16_t kTagPcm = 1;
constexpr std::uint16_t kTagMsAdpcm = 2;
constexpr std::uint16_t kTagImaAdpcm = 0x11;
// Open refuses any source with more channels than this.
constexpr std::uint16_t kMaxChannels = 8;
// Header bytes a channel in each ADPCM block, and the samples they hold.
constexpr std::uint32_t kMsAdpcmHeaderBytes = 7;
constexpr std::uint32_t kImaAdpcmHeaderBytes = 4;

// Only the four PCM bit depths map to a codec; any other depth gives AV_CODEC_ID_NONE, which Open
// refuses. 8-bit PCM is unsigned, and the wider depths are signed little-endian.
AVCodecID CodecFor(const AudioStreamFormat& format) {
  switch (format.formatTag) {
    case kTagPcm:
      switch (format.bitsPerSample) {
        case 8:
          return AV_CODEC_ID_PCM_U8;
        case 16:
          return AV_CODEC_ID_PCM_S16LE;
        case 24:
          return AV_CODEC_ID_PCM_S24LE;
        case 32:
          return AV_CODEC_ID_PCM_S32LE;
        default:
          return AV_CODEC_ID_NONE;
      }
    case kTagMsAdpcm:
      return AV_CODEC_ID_ADPCM_MS;
    case kTagImaAdpcm:
      return AV_CODEC_ID_ADPCM_IMA_WAV;
    default:
      return AV_CODEC_ID_NONE;
  }
}

// Samples a channel in one block of the source; 0 for a block too small to hold any.
std::uint32_t SamplesPerBlock(const AudioStreamFormat& format) {
  const std::uint32_t align = format.blockAlign;
  const std::uint32_t channels = format.channels;
  switch (format.formatTag) {
    case kTagPcm:
      // Stereo 16-bit PCM with blockAlign 4 gives 4/(2*2) = 1 sample per block.
      return align / (channels * ((format.bitsPerSample + 7u) / 8u));
    case kTagMsAdpcm:
      // Each ADPCM byte after the headers holds two samples, and the header itself supplies two
      // more. For example, mono with blockAlign 256 gives (256-7)*2+2 = 500.
      return align < kMsAdpcmHeaderBytes * channels
                 ? 0
                 : (align - kMsAdpcmHeaderBytes * channels) * 2 / channels + 2;
    default:
      // IMA's header supplies one sample. Mono with blockAlign 256 gives (256-4)*2+1 = 505.
      return align < kImaAdpcmHeaderBytes * channels
                 ? 0
                 : (align - kImaAdpcmHeaderBytes * channels) * 2 / channels + 1;
  }
}

}  // namespace

struct AudioCodec {
  // Open deletes a codec that was only partly set up, so this destructor is the one place where
  // the four library objects are released.
  ~AudioCodec() {
    swr_free(&resampler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
  }

  AVCodecContext* decoder = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  SwrContext* resampler = nullptr;
  PacketBuffer input;
  const char* name = "";
  std::uint32_t blockAlign = 0;
  std::uint32_t samplesPerBlock = 0;
  std::uint32_t outputFrameBytes = 0;  // bytes of one sample in every channel
  // True only for PCM, where Convert sends all whole blocks as one packet instead of one packet
  // per block.
  bool wholePackets = false;
};

AudioCodec* AudioCodec_Open(const AudioStreamFormat& source, const AudioPcmLayout& destination) {
  const AVCodecID id = CodecFor(source);
  // SamplesPerBlock divides by the channel count, so it is evaluated last, after a zero channel
  // count has already been refused. A result of 0 is refused so that DestinationBytes always has
  // samples to count.
  if (id == AV_CODEC_ID_NONE || source.channels == 0 || source.channels > kMaxChannels ||
      source.samplesPerSecond == 0 || source.blockAlign == 0 ||
      (destination.bitsPerSample != 8 && destination.bitsPerSample != 16) ||
      destination.channels == 0 || destination.channels > 2 || SamplesPerBlock(source) == 0) {
    return nullptr;
  }
  const AVCodec* decoder = avcodec_find_decoder(id);
  if (decoder == nullptr) {
    return nullptr;
  }
  auto* codec = new AudioCodec;
  codec->decoder = avcodec_alloc_context3(decoder);
  codec->packet = av_packet_alloc();
  codec->frame = av_frame_alloc();
  if (codec->decoder == nullptr || codec->packet == nullptr || codec->frame == nullptr) {
    delete codec;
    return nullptr;
  }
  // The decoder needs the rate, block size, coded bits and channel layout before avcodec_open2.
  codec->decoder->sample_rate = static_cast<int>(source.samplesPerSecond);
  codec->decoder->block_align = source.blockAlign;
  codec->decoder->bits_per_coded_sample = source.bitsPerSample;
  av_channel_layout_default(&codec->decoder->ch_layout, source.channels);
  AVChannelLayout outLayout;
  av_channel_layout_default(&outLayout, destination.channels);
  const AVSampleFormat outFormat =
      destination.bitsPerSample == 8 ? AV_SAMPLE_FMT_U8 : AV_SAMPLE_FMT_S16;
  // avcodec_open2 runs first in this chain, so decoder->sample_fmt is set before the resampler is
  // configured from it. Both sides of the resampler use the same rate, so it never changes the
  // rate.
  if (avcodec_open2(codec->decoder, decoder, nullptr) < 0 ||
      swr_alloc_set_opts2(&codec->resampler, &outLayout, outFormat, codec->decoder->sample_rate,
                          &codec->decoder->ch_layout, codec->decoder->sample_fmt,
                          codec->decoder->sample_rate, 0, nullptr) < 0 ||
      swr_init(codec->resampler) < 0) {
    delete codec;
    return nullptr;
  }
  codec->name = decoder->long_name != nullptr ? decoder->long_name : decoder->name;
  codec->blockAlign = source.blockAlign;
  codec->samplesPerBlock = SamplesPerBlock(source);
  // For example, stereo 16-bit gives 4 bytes per output frame and mono 8-bit gives 1.
  codec->outputFrameBytes = destination.channels * destination.bitsPerSample / 8u;
  codec->wholePackets = source.formatTag == kTagPcm;
  return codec;
}

void AudioCodec_Close(AudioCodec* codec) {
  delete codec;
}

const char* AudioCodec_Name(const AudioCodec* codec) {
  return codec != nullptr ? codec->name : "";
}

std::uint32_t AudioCodec_DestinationBytes(const AudioCodec* codec, std::uint32_t sourceBytes) {
  if (codec == nullptr) {
    return 0;
  }
  // A trailing partial block is not counted. For example, 1000 source bytes with blockAlign 256,
  // 500 samples per block and 4-byte frames give 3*500*4 = 6000 bytes.
  const std::uint64_t bytes = std::uint64_t{sourceBytes / codec->blockAlign} *
                              codec->samplesPerBlock * codec->outputFrameBytes;
  // A size too large for 32 bits is reported as 0, not truncated.
  return bytes <= UINT32_MAX ? static_cast<std::uint32_t>(bytes) : 0;
}

bool AudioCodec_Convert(AudioCodec* codec, const std::uint8_t* source, std::uint32_t sourceBytes,
                        std::uint8_t* destination, std::uint32_t destinationBytes,
                        std::uint32_t* sourceUsed, std::uint32_t* destinationUsed) {
  *sourceUsed = 0;
  *destinationUsed = 0;
  // Both counts are already zero here, so even a failed call reports nothing taken and nothing
  // given.
  if (codec == nullptr) {
    return false;
  }
  // An ADPCM block decodes on its own and goes as one packet; PCM goes whole.
  const std::uint32_t wholeBlocks = sourceBytes / codec->blockAlign * codec->blockAlign;
  // For PCM, packetBytes is 0 when the source is shorter than one block, so the loop is skipped
  // and nothing is taken.
  const std::uint32_t packetBytes = codec->wholePackets ? wholeBlocks : codec->blockAlign;
  while (packetBytes > 0 && wholeBlocks - *sourceUsed >= packetBytes) {
    const std::uint8_t* block = source + *sourceUsed;
    *sourceUsed += packetBytes;
    // The block has already been counted in sourceUsed, so a block that fails to load counts as
    // taken even though it was never decoded.
    if (!codec->input.Load(codec->packet, block, packetBytes)) {
      return true;
    }
    const int sent = avcodec_send_packet(codec->decoder, codec->packet);
    // The packet is emptied whether or not the send succeeded, so it can be loaded again on the
    // next pass.
    PacketBuffer::Unload(codec->packet);
    if (sent < 0) {
      continue;
    }
    // One packet can produce several frames, and all of them are drained before the next block is
    // sent.
    while (avcodec_receive_frame(codec->decoder, codec->frame) == 0) {
      std::uint8_t* out = destination + *destinationUsed;
      // Room is counted in output frames. For example, 10 free bytes with 4-byte frames leave room
      // for 2 frames.
      const int room =
          static_cast<int>((destinationBytes - *destinationUsed) / codec->outputFrameBytes);
      const int converted = swr_convert(
          codec->resampler, &out, room,
          const_cast<const std::uint8_t**>(codec->frame->extended_data), codec->frame->nb_samples);
      if (converted > 0) {
        *destinationUsed += static_cast<std::uint32_t>(converted) * codec->outputFrameBytes;
      }
      av_frame_unref(codec->frame);
    }
  }
  return true;
}

}  // namespace plat
