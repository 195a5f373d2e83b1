#include "engine/pic_frame.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/pixel_convert.h"
#include "engine/pixel_funcs.h"
#include "engine/rle_decode.h"
#include "platform/allocation.h"
#include "platform/file.h"

// Pixels are stored little-endian and copied as they are.
static_assert(std::endian::native == std::endian::little);

namespace {

// A run code carries at most 127 values.
constexpr std::int64_t kLongestRun = 127;

std::size_t RoundUpToFour(std::size_t n) {
  return (n + 3) & ~std::size_t{3};
}

std::size_t PixelCount(const PicFrame& frame) {
  return static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height);
}

// The bytes of the frame's alpha plane: at least width x height, rounded up
// so the kernels may read it in groups of four and never past the frame.
std::size_t AlphaPlaneBytes(const PicFrame& frame) {
  const std::size_t stated = static_cast<std::size_t>(frame.alphaBytes);
  return RoundUpToFour(std::max(stated, PixelCount(frame)));
}

// A zero-filled alpha plane; false when its memory cannot be had.
bool MakeAlphaPlane(Surface& surface, const PicFrame& frame) {
  return plat::TryAssign(surface.alphaPlane, AlphaPlaneBytes(frame), std::uint8_t{0});
}

void CopyRecordFields(PicFrame& frame, const PicFrameRecord& record) {
  frame.packed = record.packed;
  frame.packedPixelBytes = record.packedPixelBytes;
  frame.alphaBytes = record.alphaBytes;
  frame.hotX = record.hotX;
  frame.hotY = record.hotY;
  frame.offsetX = record.offsetX;
  frame.offsetY = record.offsetY;
  frame.width = record.width;
  frame.height = record.height;
  frame.hasColourKey = record.hasColourKey;
  frame.keyRed = record.keyRed;
  frame.keyGreen = record.keyGreen;
  frame.keyBlue = record.keyBlue;
}

bool RecordIsPossible(const PicFrameRecord& record) {
  return record.width >= 0 && record.height >= 0 && record.width <= MAX_PIC_FRAME_SIDE &&
         record.height <= MAX_PIC_FRAME_SIDE && record.alphaBytes >= 0;
}

// The bytes of pixel data after a record: rows of 16-bit pixels for a raw
// frame, the packed stream for a packed one, then the alpha bytes.
std::uint64_t DataBytes(const PicFrameRecord& record, bool raw) {
  const std::uint64_t pixels =
      raw ? std::uint64_t{2} * static_cast<std::uint32_t>(record.width) *
                static_cast<std::uint32_t>(record.height)
          : static_cast<std::uint64_t>(std::max(record.packedPixelBytes, 0));
  return pixels + static_cast<std::uint32_t>(record.alphaBytes);
}

// Walks a picture file's header and records as far as the bytes read so far
// reach, and names how far the file goes; it picks up where it stopped.
class PictureWalk {
 public:
  explicit PictureWalk(PictureFrames frames) : frames_(frames) {}

  std::uint64_t operator()(std::span<const std::uint8_t> start) {
    ByteReader reader(start);
    PictureFileHeader header{};
    if (!reader.ReadRecord(header) || header.firstRecordOffset < 0) {
      return sizeof header;
    }
    const std::int64_t count = frames_ == PictureFrames::All ? header.frameCount : 1;
    if (walked_ == 0) {
      end_ = static_cast<std::uint64_t>(header.firstRecordOffset);
    }
    for (; walked_ < count; ++walked_) {
      PicFrameRecord record{};
      if (end_ + sizeof record > start.size()) {
        return end_ + sizeof record;
      }
      std::memcpy(&record, start.data() + end_, sizeof record);
      if (!RecordIsPossible(record)) {
        return start.size();  // the reader refuses it from what is there
      }
      end_ += sizeof record +
              DataBytes(record, frames_ == PictureFrames::FirstRaw || record.packed == 0);
    }
    return std::max<std::uint64_t>(end_, sizeof header);
  }

 private:
  PictureFrames frames_;
  std::int64_t walked_ = 0;
  std::uint64_t end_ = 0;
};

void DropPixels(PicFrame& frame) {
  frame.surface.reset();
}

// A new surface of the frame's size, or none for a frame of zero size or when
// the device refuses it.
bool CreateFrameSurface(PicFrame& frame) {
  DropPixels(frame);
  if (frame.width == 0 || frame.height == 0) {
    return false;
  }
  auto surface = std::make_unique<Surface>();
  Surface_Construct(*surface, frame.directDraw);
  if (!Surface_Create(*surface, frame.width, frame.height, SURFACE_CAPS_ANY)) {
    return false;
  }
  frame.surface = std::move(surface);
  return true;
}

// Pixel files hold 565; a 555 surface gets every pixel converted once here.
void ConvertToSurfaceFormat(const Surface& surface, const SurfaceLock& lock) {
  if (surface.is565 == 0) {
    ConvertRect565To555(lock.pixels, lock.pitchBytes, lock.pixels, lock.pitchBytes, surface.width,
                        surface.height);
  }
}

void ApplyColourKey(PicFrame& frame) {
  if (frame.surface && frame.hasColourKey != 0) {
    Surface_SetColorKey(*frame.surface, PicFrame_KeyPixel(frame));
  }
}

// Height rows of width pixels, then the alpha bytes, into a new surface. The
// bytes are checked to be there first; without a surface they are skipped.
bool ReadRawData(PicFrame& frame, ByteReader& reader) {
  const std::size_t rowBytes = static_cast<std::size_t>(frame.width) * 2;
  const std::size_t alphaBytes = static_cast<std::size_t>(frame.alphaBytes);
  if (reader.Remaining() < rowBytes * static_cast<std::size_t>(frame.height) + alphaBytes) {
    return false;
  }
  frame.realised = 1;
  SurfaceLock lock;
  if (!CreateFrameSurface(frame) || !Surface_Lock(*frame.surface, lock)) {
    DropPixels(frame);
    return reader.Skip(rowBytes * static_cast<std::size_t>(frame.height) + alphaBytes);
  }
  auto* row = reinterpret_cast<std::uint8_t*>(lock.pixels);
  for (std::int32_t y = 0; y < frame.height; ++y, row += lock.pitchBytes) {
    reader.ReadBytes(row, rowBytes);
  }
  ConvertToSurfaceFormat(*frame.surface, lock);
  Surface_Unlock(*frame.surface);
  if (alphaBytes != 0) {
    if (!MakeAlphaPlane(*frame.surface, frame)) {
      DropPixels(frame);
      return false;
    }
    reader.ReadBytes(frame.surface->alphaPlane.data(), alphaBytes);
  }
  return true;
}

// A packed stream of `bytes` bytes can fill the frame only if it holds at least
// one code of `bytesPerCode` bytes per 127 values of every row.
bool StreamCanFill(const PicFrame& frame, std::int64_t bytes, std::int64_t bytesPerCode) {
  const std::int64_t codesPerRow = (frame.width + kLongestRun - 1) / kLongestRun;
  return codesPerRow * bytesPerCode * frame.height <= bytes;
}

bool ReadPackedData(PicFrame& frame, ByteReader& reader) {
  if (frame.packedPixelBytes <= 0 || !StreamCanFill(frame, frame.packedPixelBytes, 2) ||
      (frame.alphaBytes != 0 && !StreamCanFill(frame, frame.alphaBytes, 1))) {
    return false;
  }
  const std::size_t pixelBytes = static_cast<std::size_t>(frame.packedPixelBytes);
  const std::size_t alphaBytes = static_cast<std::size_t>(frame.alphaBytes);
  if (reader.Remaining() < pixelBytes + alphaBytes) {
    return false;
  }
  frame.realised = 0;
  DropPixels(frame);
  if (!plat::TryResize(frame.packedPixels, pixelBytes) ||
      !plat::TryResize(frame.packedAlpha, alphaBytes)) {
    return false;
  }
  reader.ReadBytes(frame.packedPixels.data(), pixelBytes);
  reader.ReadBytes(frame.packedAlpha.data(), alphaBytes);
  return true;
}

void FreePackedStreams(PicFrame& frame) {
  std::vector<std::uint8_t>().swap(frame.packedPixels);
  std::vector<std::uint8_t>().swap(frame.packedAlpha);
}

bool DecodePackedInto(PicFrame& frame) {
  Surface& surface = *frame.surface;
  SurfaceLock lock;
  if (!Surface_Lock(surface, lock)) {
    return false;
  }
  const bool decoded =
      DecodeRle16(frame.packedPixels, lock.pixels, lock.pitchBytes / 2, frame.width, frame.height);
  if (decoded) {
    ConvertToSurfaceFormat(surface, lock);
  }
  Surface_Unlock(surface);
  if (!decoded) {
    return false;
  }
  if (PicFrame_HasAlpha(frame)) {
    return MakeAlphaPlane(surface, frame) &&
           DecodeRle8(frame.packedAlpha, surface.alphaPlane.data(), frame.width, frame.height);
  }
  return true;
}

}  // namespace

void PicFrame_Construct(PicFrame& frame, plat::DisplayDevice* directDraw) {
  frame = PicFrame{};
  frame.directDraw = directDraw;
}

void PicFrame_Destruct(PicFrame& frame) {
  DropPixels(frame);
  FreePackedStreams(frame);
}

bool PicFrame_Read(PicFrame& frame, ByteReader& reader) {
  PicFrameRecord record;
  if (!reader.ReadRecord(record) || !RecordIsPossible(record)) {
    return false;
  }
  CopyRecordFields(frame, record);
  if (frame.packed == 0) {
    if (!ReadRawData(frame, reader)) {
      return false;
    }
    ApplyColourKey(frame);
    return true;
  }
  return ReadPackedData(frame, reader);
}

void PicFrame_Realize(PicFrame& frame) {
  if (frame.realised != 0) {
    return;
  }
  frame.realised = 1;
  if (CreateFrameSurface(frame) && !DecodePackedInto(frame)) {
    DropPixels(frame);
  }
  FreePackedStreams(frame);
  ApplyColourKey(frame);
}

std::uint64_t PicFrame_RealisedBytes(const PicFrame& frame) {
  const std::uint64_t pixels = PixelCount(frame);
  return pixels * 2 + (PicFrame_HasAlpha(frame) ? AlphaPlaneBytes(frame) : 0);
}

bool PicFrame_LoadFile(PicFrame& frame, std::string_view fileName) {
  std::vector<std::uint8_t> file;
  return PicFrame_ReadPictureFile(fileName, PictureFrames::FirstRaw, file) &&
         PicFrame_ParseFile(frame, file);
}

bool PicFrame_ReadPictureFile(std::string_view fileName, PictureFrames frames,
                              std::vector<std::uint8_t>& file) {
  return plat::ReadNamedFile(fileName, PictureWalk(frames), file);
}

bool PicFrame_ParseFile(PicFrame& frame, std::span<const std::uint8_t> file) {
  ByteReader reader(file);
  PictureFileHeader header;
  PicFrameRecord record;
  if (!reader.ReadRecord(header) || header.firstRecordOffset < 0 ||
      !reader.Seek(static_cast<std::size_t>(header.firstRecordOffset)) ||
      !reader.ReadRecord(record) || !RecordIsPossible(record)) {
    return false;
  }
  PicFrame_Destruct(frame);
  CopyRecordFields(frame, record);
  if (!ReadRawData(frame, reader)) {
    DropPixels(frame);
    return false;
  }
  return true;
}

std::uint16_t PicFrame_KeyPixel(const PicFrame& frame) {
  // The table's makePixel is the display's format, packed or realised frame
  // alike. Before the table is filled, only a realised
  // frame's own surface can tell the format; nothing is drawn then anyway.
  if (g_PixelFuncs.makePixel != nullptr) {
    return g_PixelFuncs.makePixel(frame.keyRed, frame.keyGreen, frame.keyBlue);
  }
  const bool is565 = frame.surface ? frame.surface->is565 != 0 : g_Is565 != 0;
  return is565 ? PackRgb565(frame.keyRed, frame.keyGreen, frame.keyBlue)
               : PackRgb555(frame.keyRed, frame.keyGreen, frame.keyBlue);
}
