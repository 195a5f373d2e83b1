/*
 * Both decoders run one template walk that fills rows left to right from a byte stream read front
 * to back. A single cursor is carried across rows, so a row's data directly follows the previous
 * row's. Each format supplies two lambdas: one builds a pixel from a literal's control byte and
 * the bytes after it, the other reads a run's value. Every read is preceded by a length check, so
 * a short stream returns false, and pixels written before that point stay written.
 */
#include "engine/rle_decode.h"

#include <algorithm>
#include <cstddef>

namespace {

// The walk both decoders share: a literal takes its control byte and
// literalExtraBytes more, a run value takes runValueBytes.
template <typename Value, typename ReadLiteral, typename ReadRun>
bool DecodeRows(std::span<const std::uint8_t> stream, Value* dst, std::ptrdiff_t pitch,
                std::int32_t width, std::int32_t rows, std::size_t runValueBytes,
                std::size_t literalExtraBytes, const ReadLiteral& readLiteral,
                const ReadRun& readRun) {
  std::size_t at = 0;
  for (std::int32_t row = 0; row < rows; ++row) {
    // row is widened to ptrdiff_t by the multiplication with pitch.
    Value* out = dst + row * pitch;
    std::int32_t count = 0;
    while (count < width) {
      if (at >= stream.size()) {
        return false;
      }
      const std::uint8_t control = stream[at++];
      if (control < 128) {
        // at is at most stream.size() here, so the subtraction cannot wrap.
        if (stream.size() - at < literalExtraBytes) {
          return false;
        }
        out[count++] = readLiteral(control, stream.data() + at);
        at += literalExtraBytes;
        continue;
      }
      if (stream.size() - at < runValueBytes) {
        return false;
      }
      const Value value = readRun(stream.data() + at);
      at += runValueBytes;
      // A run is cut at the row end and its rest is dropped, not carried to the next row. For
      // example, width 10, count 8 and control 0x85 write 2 pixels. Control 128 writes nothing but
      // still consumes its value bytes.
      const std::int32_t n = std::min<std::int32_t>(control & 127, width - count);
      std::fill_n(out + count, n, value);
      count += n;
    }
  }
  return true;
}

}  // namespace

bool DecodeRle16(std::span<const std::uint8_t> stream, std::uint16_t* dst, std::int32_t dstPitch,
                 std::int32_t width, std::int32_t rows) {
  return DecodeRows(
      stream, dst, dstPitch, width, rows, 2, 1,
      [](std::uint8_t control, const std::uint8_t* next) {
        // Control 0x12 followed by 0x34 gives 0x1234, so a literal only holds values whose high
        // byte is below 128.
        return static_cast<std::uint16_t>(control << 8 | next[0]);
      },
      [](const std::uint8_t* next) { return static_cast<std::uint16_t>(next[0] | next[1] << 8); });
}

bool DecodeRle8(std::span<const std::uint8_t> stream, std::uint8_t* dst, std::int32_t width,
                std::int32_t rows) {
  // Pitch equals width, so the byte rows are packed.
  return DecodeRows(
      stream, dst, width, width, rows, 1, 0,
      [](std::uint8_t control, const std::uint8_t*) { return control; },
      [](const std::uint8_t* next) { return next[0]; });
}
