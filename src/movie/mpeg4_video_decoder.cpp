/*
 * Wraps the decoding library's single entry point as a video decoder. Attach accepts a demuxer by
 * its FourCC text, allocates the library's memory blocks from the sizes it reports, initialises it
 * for RGB565 and sizes the compressed block. SetOutputFormat picks an output from a table and
 * initialises the library again. DecodeFrame and SkipFrame both go through Step, which hands the
 * chunk reader two submitters: one for a read chunk and one that drains. ReleaseLibrary undoes the
 * library setup and runs from Detach and the destructor once an entry was chosen.
 */
#include "movie/mpeg4_video_decoder.h"

#include <algorithm>
#include <cstring>

#include "movie/video_chunk_read.h"
#include "platform/video_frame_size.h"

namespace {

// Pairs a pixel-format code with the library's output setting, whether that output is RGB (1) or
// YUV (0), and the bits per pixel it writes.
struct OutputChoice {
  int code;
  int libraryFormat;
  int rgb;
  int libraryBits;  // what the library writes a pixel
};

constexpr OutputChoice kOutputChoices[] = {
    {PIXFMT_RGB555, plat::DECORE_OUT_RGB555, 1, 16},
    {PIXFMT_RGB565, plat::DECORE_OUT_RGB565, 1, 16},
    {PIXFMT_RGB24, plat::DECORE_OUT_RGB24, 1, 24},
    {PIXFMT_RGB32, plat::DECORE_OUT_RGB32, 1, 32},
    {PIXFMT_YUV420, plat::DECORE_OUT_YUV420, 0, 12},
    {PIXFMT_YUY2, plat::DECORE_OUT_YUY2, 0, 16},
    {PIXFMT_UYVY, plat::DECORE_OUT_UYVY, 0, 16},
};

// Attach initialises the library for RGB565.
constexpr int kAttachLibraryBits = 16;

// A linear search that gives null for a code absent from the table, which SetOutputFormat then
// refuses.
const OutputChoice* FindOutputChoice(int code) {
  for (const OutputChoice& choice : kOutputChoices) {
    if (choice.code == code) {
      return &choice;
    }
  }
  return nullptr;
}

// The FourCC text's characters, the first in the low byte.
std::uint32_t PackFourCC(const char* text) {
  std::uint32_t packed = 0;
  // The loop stops at the first NUL, so a two-character text fills only the low two bytes.
  for (int i = 0; i < 4 && text[i] != '\0'; ++i) {
    packed |= static_cast<std::uint32_t>(static_cast<unsigned char>(text[i])) << (8 * i);
  }
  return packed;
}

}  // namespace

bool Mpeg4VideoDecoder_AcceptsFourCC(const char* fourCC) {
  if (fourCC == nullptr) {
    return false;
  }
  // This is a substring match, so any text containing one of these names, such as a longer handler
  // name, is accepted.
  for (const char* accepted : {"DIVX", "divx", "DVX1", "dvx1"}) {
    if (std::strstr(fourCC, accepted) != nullptr) {
      return true;
    }
  }
  return false;
}

OpenDivxVideoDecoder::OpenDivxVideoDecoder() {
  ByteBuffer_Construct(&compressed_);
}

OpenDivxVideoDecoder::~OpenDivxVideoDecoder() {
  // The library is released only if Attach got as far as choosing the entry.
  if (entry_ != nullptr) {
    ReleaseLibrary();
  }
  ByteBuffer_Free(&compressed_);
}

int OpenDivxVideoDecoder::Call(std::uint32_t option, void* param1, void* param2) {
  return entry_(plat::DECORE_HANDLE, option, param1, param2);
}

void OpenDivxVideoDecoder::ReleaseLibrary() {
  // The release comes before the blocks are freed because the library was given their addresses.
  // The pointers in params_ are cleared with them.
  Call(plat::DECORE_OPT_RELEASE, nullptr);
  for (std::size_t i = 0; i < plat::DECORE_MEMORY_BLOCKS; ++i) {
    memoryBlocks_[i].clear();
    params_.buffers[i] = nullptr;
  }
}

int OpenDivxVideoDecoder::Attach(MediaComponent* upstream) {
  if (upstream == nullptr || upstream->GetType() != COMPONENT_DEMUXER) {
    return MEDIA_FAILED;
  }
  demuxer_ = static_cast<MediaDemuxer*>(upstream);
  const char* fourCC = demuxer_->GetFourCC(0);
  if (!Mpeg4VideoDecoder_AcceptsFourCC(fourCC)) {
    demuxer_ = nullptr;
    return MEDIA_FAILED;
  }
  entry_ = &plat::decore;
  params_.width = demuxer_->GetWidth(0);
  params_.height = demuxer_->GetHeight(0);
  params_.outputFormat = plat::DECORE_OUT_RGB565;
  // The decoder tells encoders' quirks apart by the stream's compression, as
  // a file reader would, not by the handler the decoder was chosen by.
  const BitmapInfoHeader* format = demuxer_->GetVideoFormat(0);
  params_.fourCC = format != nullptr ? format->compression : PackFourCC(fourCC);
  libraryBits_ = kAttachLibraryBits;
  // The library reports the size of each memory block for this width, height and format. Each
  // block is allocated and its address placed in params_ before init.
  Call(plat::DECORE_OPT_MEMORY_REQS, &params_, &memoryReqs_);
  for (std::size_t i = 0; i < plat::DECORE_MEMORY_BLOCKS; ++i) {
    memoryBlocks_[i].assign(memoryReqs_.sizes[i], 0);
    params_.buffers[i] = memoryBlocks_[i].data();
  }
  // Its result does not count: the player's SetOutputFormat initialises again,
  // and a size no frame may have leaves GetFrameBytes at 0, so no video comes.
  Call(plat::DECORE_OPT_INIT, &params_);
  // On failure the library setup and the demuxer link are undone, so the decoder stays unattached.
  if (!ByteBuffer_Grow(&compressed_, VIDEO_COMPRESSED_BLOCK_BYTES)) {
    ReleaseLibrary();
    demuxer_ = nullptr;
    return MEDIA_FAILED;
  }
  // This is the format reported until SetOutputFormat runs, while libraryBits_ still reflects the
  // RGB565 init.
  code_ = PIXFMT_UYVY;
  SetPostProcessing(VIDEO_DEFAULT_POST_PROCESSING);
  return MEDIA_OK;
}

int OpenDivxVideoDecoder::Detach() {
  demuxer_ = nullptr;
  ByteBuffer_Free(&compressed_);
  if (entry_ != nullptr) {
    ReleaseLibrary();
  }
  return MEDIA_OK;
}

std::uint32_t OpenDivxVideoDecoder::GetFrameBytes() {
  int bits = 0;
  // These bits match the table. A code outside it, including the initial 0, gives 0 frame bytes.
  switch (code_) {
    case PIXFMT_RGB555:
    case PIXFMT_RGB565:
    case PIXFMT_YUY2:
    case PIXFMT_UYVY:
      bits = 16;
      break;
    case PIXFMT_RGB24:
      bits = 24;
      break;
    case PIXFMT_RGB32:
      bits = 32;
      break;
    case PIXFMT_YUV420:
      bits = 12;
      break;
    default:
      return 0;
  }
  return plat::VideoFrameBytes(params_.width, params_.height, bits);
}

int OpenDivxVideoDecoder::SetOutputFormat(int pixelFormat) {
  if (entry_ == nullptr) {
    return MEDIA_FAILED;
  }
  // The code is stored before the lookup, so a refused code is what GetPreferredFormat and
  // GetFrameBytes use afterwards.
  code_ = pixelFormat;
  const OutputChoice* choice = FindOutputChoice(pixelFormat);
  if (choice == nullptr) {
    return MEDIA_FAILED;
  }
  // rgb_ and libraryBits_ change only for a known code, which keeps DecodeFrame's size check in
  // line with what the library writes.
  params_.outputFormat = choice->libraryFormat;
  rgb_ = choice->rgb;
  libraryBits_ = choice->libraryBits;
  return Call(plat::DECORE_OPT_INIT, &params_) == plat::DECORE_OK ? MEDIA_OK : MEDIA_FAILED;
}

int OpenDivxVideoDecoder::SetPostProcessing(int level) {
  // The level is kept even without a library. When one is present it goes over as an int32 through
  // a pointer.
  postProcessing_ = level;
  if (entry_ != nullptr) {
    std::int32_t value = level;
    Call(plat::DECORE_OPT_SETPP, &value);
  }
  return MEDIA_OK;
}

plat::VideoDecodeResult OpenDivxVideoDecoder::Submit(ByteBuffer* frame, std::uint32_t size,
                                                     bool render, bool drain) {
  // The chunk sits at the start of compressed_. A size of 0 with drain set asks the library for a
  // picture it still holds.
  frame_.length = size;
  frame_.bitstream = ByteBuffer_Data(&compressed_);
  frame_.output = ByteBuffer_Data(frame);
  // Rows of the movie's width, tightly packed: the frame the buffer sized.
  frame_.stride = static_cast<std::uint32_t>(std::max(params_.width, 0));
  frame_.render = render ? 1 : 0;
  frame_.drain = drain ? 1 : 0;
  if (Call(plat::DECORE_OPT_DECODE, &frame_) != plat::DECORE_OK) {
    return plat::VideoDecodeResult::Refused;
  }
  // Any outcome other than a picture or a held picture counts as no picture.
  switch (frame_.outcome) {
    case plat::DECORE_PICTURE:
      return plat::VideoDecodeResult::Picture;
    case plat::DECORE_HELD:
      return plat::VideoDecodeResult::Held;
    default:
      return plat::VideoDecodeResult::NoPicture;
  }
}

VideoChunkStep OpenDivxVideoDecoder::Step(ByteBuffer* frame, bool render) {
  std::uint32_t size = 0;
  // The chunk reader gets the demuxer, the block to read into and both submitters. The render flag
  // decides whether pictures are written into the frame.
  return VideoChunk_DecodeStep(
      demuxer_, &compressed_, size,
      [&](std::uint32_t bytes) { return Submit(frame, bytes, render, false); },
      [&] { return Submit(frame, 0, render, true); });
}

bool OpenDivxVideoDecoder::Ready(const ByteBuffer* frame) const {
  return demuxer_ != nullptr && frame != nullptr && entry_ != nullptr;
}

int OpenDivxVideoDecoder::DecodeFrame(ByteBuffer* frame, int) {
  // A frame smaller than what the library writes (one sized for another
  // format) is never written.
  if (!Ready(frame) ||
      ByteBuffer_Size(frame) < plat::VideoFrameBytes(params_.width, params_.height, libraryBits_)) {
    return MEDIA_FAILED;
  }
  // A chunk of size 0 decodes nothing: the frame keeps the previous picture.
  return Step(frame, true) != VideoChunkStep::End ? MEDIA_OK : MEDIA_FAILED;
}

int OpenDivxVideoDecoder::SkipFrame(ByteBuffer* frame, int) {
  // The step's result is not checked, so the answer is the same whether or not a chunk was read.
  if (Ready(frame)) {
    Step(frame, false);
  }
  return MEDIA_FAILED;
}
