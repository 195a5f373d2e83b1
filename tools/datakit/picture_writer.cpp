/*
 * Serialises picture frames into the picture-file layout: a zeroed header carrying the frame count
 * and first-record offset, then for each frame its record followed by raw or run-length data.
 * PackRows splits every row into runs of equal neighbours, and PackRle16 and PackRle8 encode those
 * runs for pixels and alpha. The record stores the sizes of the packed streams so that a reader
 * can find the alpha stream and the next frame.
 */
#include "datakit/picture_writer.h"

#include <algorithm>

#include "datakit/byte_writer.h"
#include "engine/pic_frame.h"
#include "platform/file.h"

namespace datakit {

namespace {

// The run length is ORed into the low 7 bits of a marker byte whose high bit is set, so 127 is the
// largest count that fits.
constexpr std::int32_t kLongestRun = 127;

// Walks each row in runs of equal values; `emit` writes a run of `count`.
template <typename Value, typename Emit>
void PackRows(std::span<const Value> values, std::int32_t width, std::int32_t height,
              const Emit& emit) {
  // Runs never cross a row end. For example, the row 5 5 5 7 gives the runs (5, 3) and (7, 1).
  for (std::int32_t y = 0; y < height; ++y) {
    const Value* row = values.data() + static_cast<std::size_t>(y) * width;
    std::int32_t x = 0;
    while (x < width) {
      std::int32_t count = 1;
      while (x + count < width && count < kLongestRun && row[x + count] == row[x]) {
        ++count;
      }
      emit(row[x], count);
      x += count;
    }
  }
}

PicFrameRecord RecordOf(const PictureFrame& frame, std::int32_t packedPixelBytes,
                        std::int32_t alphaBytes) {
  PicFrameRecord record{};
  record.packed = frame.packed ? 1 : 0;
  record.packedPixelBytes = packedPixelBytes;
  record.alphaBytes = alphaBytes;
  record.hotX = frame.hotX;
  record.hotY = frame.hotY;
  record.offsetX = frame.offsetX;
  record.offsetY = frame.offsetY;
  record.width = frame.width;
  record.height = frame.height;
  record.hasColourKey = frame.colourKey ? 1 : 0;
  record.keyRed = frame.keyRed;
  record.keyGreen = frame.keyGreen;
  record.keyBlue = frame.keyBlue;
  return record;
}

// For a packed frame, both streams are packed before the record is written, because the record has
// to hold their byte sizes. An absent alpha plane stays empty and its size is 0.
void AppendFrame(ByteWriter& out, const PictureFrame& frame) {
  if (frame.packed) {
    const std::vector<std::uint8_t> pixels = PackRle16(frame.pixels, frame.width, frame.height);
    const std::vector<std::uint8_t> alpha = frame.alpha.empty()
                                                ? std::vector<std::uint8_t>{}
                                                : PackRle8(frame.alpha, frame.width, frame.height);
    out.RecordBytes(RecordOf(frame, static_cast<std::int32_t>(pixels.size()),
                             static_cast<std::int32_t>(alpha.size())));
    out.Bytes(pixels.data(), pixels.size());
    out.Bytes(alpha.data(), alpha.size());
    return;
  }
  // A raw frame writes 0 as its packed pixel size and the alpha plane unpacked.
  out.RecordBytes(RecordOf(frame, 0, static_cast<std::int32_t>(frame.alpha.size())));
  for (const std::uint16_t pixel : frame.pixels) {
    out.U16(pixel);
  }
  out.Bytes(frame.alpha.data(), frame.alpha.size());
}

}  // namespace

std::vector<std::uint8_t> PackRle16(std::span<const std::uint16_t> pixels, std::int32_t width,
                                    std::int32_t height) {
  ByteWriter out;
  PackRows(pixels, width, height, [&](std::uint16_t pixel, std::int32_t count) {
    // A lone pixel below 0x8000 is written with its high byte first, so that first byte is below
    // 0x80 and cannot be mistaken for a marker. For example, 0x1234 gives 12 34, three 0x1234 give
    // 0x83 followed by the pixel, and a lone 0x9000 gives 0x81 followed by the pixel.
    if (count == 1 && pixel < 0x8000) {
      out.U8(static_cast<std::uint8_t>(pixel >> 8));
      out.U8(static_cast<std::uint8_t>(pixel & 0xFF));
    } else {
      out.U8(static_cast<std::uint8_t>(0x80 | count));
      out.U16(pixel);
    }
  });
  return out.Data();
}

std::vector<std::uint8_t> PackRle8(std::span<const std::uint8_t> values, std::int32_t width,
                                   std::int32_t height) {
  ByteWriter out;
  PackRows(values, width, height, [&](std::uint8_t value, std::int32_t count) {
    // For example, a lone alpha 0x40 gives 40, while a lone 128 gives 81 80.
    if (count == 1 && value < 0x80) {
      out.U8(value);
    } else {
      out.U8(static_cast<std::uint8_t>(0x80 | count));
      out.U8(value);
    }
  });
  return out.Data();
}

std::vector<std::uint8_t> PictureFileBytes(std::span<const PictureFrame> frames) {
  ByteWriter out;
  PictureFileHeader header{};
  header.firstRecordOffset = static_cast<std::int32_t>(PICTURE_HEADER_BYTES);
  header.frameCount = static_cast<std::int32_t>(frames.size());
  out.RecordBytes(header);
  for (const PictureFrame& frame : frames) {
    AppendFrame(out, frame);
  }
  return out.Data();
}

bool WritePictureFile(std::string_view name, std::span<const PictureFrame> frames) {
  return plat::WriteWholeFile(name, PictureFileBytes(frames));
}

}  // namespace datakit
