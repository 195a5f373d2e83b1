#include "platform/jpeg.h"

#include <jerror.h>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE
#include <cstring>
#include <vector>

#include "platform/file.h"
#include "platform/headless/headless_backend.h"
#include "platform/mouse.h"

namespace plat {

struct JpegDecoder {
  std::vector<std::uint8_t> stream;  // empty: no parameters read
  JpegParams params;
};

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return:
// it jumps back to the call that set `jump`. Only plain C objects live in the
// frames it jumps over, so nothing is left undestructed.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  bool cutShort;  // the stream ended early; libjpeg made up an end and only warned
};

[[noreturn]] void ExitOnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void NoteMessage(j_common_ptr info, int level) {
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) {
    reinterpret_cast<ErrorManager*>(info->err)->cutShort = true;
  }
}

void IgnoreOutput(j_common_ptr) {}

// A decompressor reading `stream` with errors turned into the jump.
void Begin(jpeg_decompress_struct& info, ErrorManager& errors,
           const std::vector<std::uint8_t>& stream) {
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = ExitOnError;
  errors.base.emit_message = NoteMessage;
  errors.base.output_message = IgnoreOutput;
  errors.cutShort = false;
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, stream.data(), static_cast<unsigned long>(stream.size()));
}

// Runs `step` on a decompressor reading `stream`; a fatal error anywhere in
// it makes the result false. The decompressor is destroyed either way.
template <typename Step>
bool WithDecompressor(const std::vector<std::uint8_t>& stream, Step step) {
  jpeg_decompress_struct info;
  std::memset(&info, 0, sizeof(info));
  ErrorManager errors;
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  Begin(info, errors, stream);
  const bool done = step(info) && !errors.cutShort;
  jpeg_destroy_decompress(&info);
  return done;
}

bool ReadHeader(const std::vector<std::uint8_t>& stream, JpegParams& out) {
  JpegParams params;
  const bool read = WithDecompressor(stream, [&params](jpeg_decompress_struct& info) {
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
      return false;
    }
    params = JpegParams{static_cast<std::int32_t>(info.image_width),
                        static_cast<std::int32_t>(info.image_height), info.num_components};
    return true;
  });
  if (!read || params.width <= 0 || params.height <= 0) {
    return false;
  }
  out = params;
  return true;
}

bool DecodeBgr(const std::vector<std::uint8_t>& stream, const JpegParams& params,
               std::uint8_t* bgr) {
  return WithDecompressor(stream, [&params, bgr](jpeg_decompress_struct& info) {
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGR;
    jpeg_start_decompress(&info);
    const std::size_t rowBytes = static_cast<std::size_t>(params.width) * 3;
    if (info.output_width != static_cast<JDIMENSION>(params.width) ||
        info.output_height != static_cast<JDIMENSION>(params.height) ||
        info.output_components != 3) {
      return false;
    }
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = bgr + info.output_scanline * rowBytes;
      if (jpeg_read_scanlines(&info, &row, 1) != 1) {
        return false;
      }
    }
    jpeg_finish_decompress(&info);
    return true;
  });
}

// How far a JPEG stream goes: to its end-of-image marker, past which the
// decoder reads nothing. Segments that carry a length are stepped over by it
// (their contents may hold any byte); everything else, the coded data of a
// scan above all, is searched for the next marker: 0xFF and a byte that is
// neither a stuffed 0, a fill 0xFF nor a marker without a segment. It picks
// up where it stopped; a stream without an end is read to the end of its file.
class JpegWalk {
 public:
  std::uint64_t operator()(std::span<const std::uint8_t> start) {
    for (;;) {
      while (at_ + 1 < start.size() && !StartsSegment(start[at_], start[at_ + 1])) {
        ++at_;
      }
      if (at_ + 1 >= start.size()) {
        return start.size() + std::max<std::size_t>(start.size(), kFirstRead);
      }
      if (start[at_ + 1] == kEndOfImage) {
        return at_ + 2;
      }
      if (at_ + 4 > start.size()) {
        return at_ + 4;
      }
      at_ += 2 + (std::size_t{start[at_ + 2]} << 8 | start[at_ + 3]);
    }
  }

 private:
  static constexpr std::size_t kFirstRead = 4096;
  static constexpr std::uint8_t kEndOfImage = 0xD9;

  static bool StartsSegment(std::uint8_t first, std::uint8_t second) {
    const bool standalone =
        second == 0x00 || second == 0xFF || second == 0x01 || (second >= 0xD0 && second <= 0xD8);
    return first == 0xFF && !standalone;
  }

  std::size_t at_ = 0;
};

}  // namespace

JpegDecoder* Jpeg_Init() {
  return headless::InjectsFailure(headless::Step::JpegInit) ? nullptr : new JpegDecoder;
}

bool Jpeg_ReadParams(JpegDecoder* jpeg, std::string_view fileName, JpegParams& out) {
  std::vector<std::uint8_t> stream;
  if (jpeg == nullptr || !ReadNamedFile(fileName, JpegWalk(), stream)) {
    return false;
  }
  return Jpeg_ReadParamsFromBytes(jpeg, stream, out);
}

bool Jpeg_ReadParamsFromBytes(JpegDecoder* jpeg, std::span<const std::uint8_t> stream,
                              JpegParams& out) {
  if (jpeg == nullptr) {
    return false;
  }
  jpeg->stream.assign(stream.begin(), stream.end());
  if (headless::InjectsFailure(headless::Step::JpegReadParams) ||
      !ReadHeader(jpeg->stream, jpeg->params)) {
    jpeg->stream.clear();
    return false;
  }
  out = jpeg->params;
  return true;
}

bool Jpeg_ReadWholeImage(JpegDecoder* jpeg, std::span<std::uint8_t> bgr) {
  if (jpeg == nullptr || jpeg->stream.empty() ||
      (jpeg->params.channels != 1 && jpeg->params.channels != 3) ||
      bgr.size() != static_cast<std::size_t>(jpeg->params.width) * jpeg->params.height * 3) {
    return false;
  }
  return !headless::InjectsFailure(headless::Step::JpegReadImage) &&
         DecodeBgr(jpeg->stream, jpeg->params, bgr.data());
}

bool Jpeg_Free(JpegDecoder* jpeg) {
  delete jpeg;
  return !headless::InjectsFailure(headless::Step::JpegFree);
}

}  // namespace plat
