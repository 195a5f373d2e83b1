/*
 * Wraps a system video codec as a decoder. Attach opens the codec for the demuxer's first video
 * stream and starts it on 24-bit RGB, and SetOutputFormat restarts it on another layout. Each
 * DecodeFrame or SkipFrame pulls one frame's chunks through VideoChunk_DecodeStep. SetOutput keeps
 * the output header, pixel layout and frame size consistent, and every frame call needs a
 * successful Attach first.
 */
#include "movie/vfw_video_decoder.h"

#include <cstring>

#include "movie/mpeg4_video_decoder.h"
#include "movie/video_chunk_read.h"
#include "platform/video_frame_size.h"

namespace {

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::uint32_t kHeaderBytes = 40;
constexpr std::uint32_t kHeaderWithMasksBytes = 52;

// Packs four characters low byte first, so "YUY2" becomes 0x32595559 ('Y' 0x59, 'U' 0x55, 'Y'
// 0x59, '2' 0x32).
constexpr std::uint32_t FourCC(const char (&text)[5]) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(text[0])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(text[1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(text[2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(text[3])) << 24;
}

constexpr std::uint32_t kYuy2 = FourCC("YUY2");
constexpr std::uint32_t kMasks555[3] = {0x7C00, 0x03E0, 0x001F};
constexpr std::uint32_t kMasks565[3] = {0xF800, 0x07E0, 0x001F};

}  // namespace

VfwVideoDecoder::VfwVideoDecoder() {
  ByteBuffer_Construct(&compressed_);
}

VfwVideoDecoder::~VfwVideoDecoder() {
  CloseCodec();
  ByteBuffer_Free(&compressed_);
}

const char* VfwVideoDecoder::GetName() {
  if (codec_ == nullptr) {
    return "Video For Windows Decoder";
  }
  // strncpy writes at most MEDIA_NAME_CHARACTERS bytes, and name_ has one more zeroed byte that
  // nothing writes, so the copy always ends terminated.
  std::strncpy(name_, plat::VideoCodec_Description(codec_), MEDIA_NAME_CHARACTERS);
  return name_;
}

void VfwVideoDecoder::CloseCodec() {
  if (codec_ != nullptr) {
    plat::VideoCodec_End(codec_);
    plat::VideoCodec_Close(codec_);
    codec_ = nullptr;
  }
}

void VfwVideoDecoder::SetOutput(std::uint16_t bitCount, std::uint32_t compression,
                                const std::uint32_t* masks) {
  output_.bitCount = bitCount;
  output_.compression = compression;
  std::memset(outputMasks_, 0, sizeof outputMasks_);
  if (masks != nullptr) {
    std::memcpy(outputMasks_, masks, sizeof outputMasks_);
  }
  // YUY2 is tested first because it is also 16 bits. Among 16-bit RGB only the green mask decides:
  // 0x07E0 gives 565, and anything else gives 555, including the zeroed masks of a null argument.
  if (compression == kYuy2) {
    pixels_ = plat::VideoPixels::Yuy2;
  } else if (bitCount == 16) {
    pixels_ =
        outputMasks_[1] == kMasks565[1] ? plat::VideoPixels::Rgb565 : plat::VideoPixels::Rgb555;
  } else {
    pixels_ = bitCount == 32 ? plat::VideoPixels::Bgr0 : plat::VideoPixels::Bgr24;
  }
  frameBytes_ = plat::VideoFrameBytes(output_.width, output_.height, output_.bitCount);
}

int VfwVideoDecoder::Attach(MediaComponent* upstream) {
  if (upstream == nullptr || upstream->GetType() != COMPONENT_DEMUXER) {
    return MEDIA_FAILED;
  }
  demuxer_ = static_cast<MediaDemuxer*>(upstream);
  const BitmapInfoHeader* format = demuxer_->GetVideoFormat(0);
  if (format == nullptr) {
    demuxer_ = nullptr;
    return MEDIA_FAILED;
  }
  // A codec from an earlier attach is closed before the new one opens. Each failure below also
  // clears demuxer_, so Ready refuses every frame afterwards.
  CloseCodec();
  input_ = *format;
  codec_ = plat::VideoCodec_Open(input_.compression, input_.width, input_.height);
  if (codec_ == nullptr) {
    demuxer_ = nullptr;
    return MEDIA_FAILED;
  }
  // The codec's own format: the stream's size in 24-bit RGB.
  output_ = {};
  output_.size = kHeaderBytes;
  output_.width = input_.width;
  output_.height = input_.height;
  output_.planes = 1;
  SetOutput(24, kBiRgb, nullptr);
  const bool begun = plat::VideoCodec_Begin(codec_, pixels_);
  // DIV3 and DIV4 streams report YUY2 as their preferred code and all others report 24-bit RGB.
  // The codec itself runs on 24-bit RGB until SetOutputFormat changes it.
  const bool yuvFirst =
      input_.compression == FourCC("DIV3") || input_.compression == FourCC("DIV4");
  code_ = yuvFirst ? PIXFMT_YUY2 : PIXFMT_RGB24;
  if (!begun || !ByteBuffer_Grow(&compressed_, VIDEO_COMPRESSED_BLOCK_BYTES)) {
    CloseCodec();
    demuxer_ = nullptr;
    return MEDIA_FAILED;
  }
  return MEDIA_OK;
}

int VfwVideoDecoder::Detach() {
  if (codec_ != nullptr) {
    CloseCodec();
    ByteBuffer_Free(&compressed_);
  }
  demuxer_ = nullptr;
  return MEDIA_OK;
}

std::uint32_t VfwVideoDecoder::GetFrameBytes() {
  return codec_ != nullptr ? frameBytes_ : 0;
}

int VfwVideoDecoder::SetOutputFormat(int pixelFormat) {
  if (codec_ == nullptr) {
    return MEDIA_FAILED;
  }
  // The header is 52 bytes when three masks follow for 16-bit RGB and 40 otherwise. An unknown
  // code returns before anything is changed, so the running layout stays.
  switch (pixelFormat) {
    case PIXFMT_RGB555:
    case PIXFMT_RGB565:
      output_.size = kHeaderWithMasksBytes;
      SetOutput(16, kBiBitfields, pixelFormat == PIXFMT_RGB555 ? kMasks555 : kMasks565);
      break;
    case PIXFMT_RGB24:
    case PIXFMT_RGB32:
      output_.size = kHeaderBytes;
      SetOutput(pixelFormat == PIXFMT_RGB24 ? 24 : 32, kBiRgb, nullptr);
      break;
    case PIXFMT_YUY2:
      output_.size = kHeaderBytes;
      SetOutput(16, kYuy2, nullptr);
      break;
    default:
      return MEDIA_FAILED;
  }
  // Stopping and restarting makes the codec take up the new pixel layout.
  plat::VideoCodec_End(codec_);
  code_ = pixelFormat;
  return plat::VideoCodec_Begin(codec_, pixels_) ? MEDIA_OK : MEDIA_FAILED;
}

bool VfwVideoDecoder::Ready(const ByteBuffer* frame) const {
  return demuxer_ != nullptr && frame != nullptr && codec_ != nullptr;
}

VideoChunkStep VfwVideoDecoder::Step(std::uint8_t* output) {
  std::uint32_t size = 0;
  const VideoChunkStep step = VideoChunk_DecodeStep(
      demuxer_, &compressed_, size,
      [&](std::uint32_t bytes) {
        return plat::VideoCodec_Decompress(codec_, ByteBuffer_Data(&compressed_), bytes, output);
      },
      [&] { return plat::VideoCodec_Drain(codec_, output); });
  input_.sizeImage = size;
  return step;
}

// MEDIA_FAILED only for an unusable frame or a step that reports End; an empty, refused or decoded
// chunk all answer MEDIA_OK.
int VfwVideoDecoder::DecodeFrame(ByteBuffer* frame, int) {
  // A frame smaller than the output layout's (one sized for another format)
  // is never written.
  if (!Ready(frame) || frameBytes_ == 0 || ByteBuffer_Size(frame) < frameBytes_) {
    return MEDIA_FAILED;
  }
  // A chunk of size 0 decodes nothing: the frame keeps the previous picture.
  return Step(ByteBuffer_Data(frame)) != VideoChunkStep::End ? MEDIA_OK : MEDIA_FAILED;
}

int VfwVideoDecoder::SkipFrame(ByteBuffer* frame, int) {
  if (!Ready(frame)) {
    return MEDIA_FAILED;
  }
  // Stricter than decoding: an empty or refused chunk answers MEDIA_FAILED, and the null output
  // makes the codec decode without writing.
  return Step(nullptr) == VideoChunkStep::Decoded ? MEDIA_OK : MEDIA_FAILED;
}
