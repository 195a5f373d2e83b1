#include "engine/pic_frame.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/pixel_convert.h"
#include "engine/pixel_funcs.h"
#include "engine/rle_decode.h"
#include "platform/allocation.h"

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

// Sides and counts the arithmetic of a frame can take; how much memory they
// ask for is the budget's to refuse.
bool RecordIsPossible(const PicFrameRecord& record) {
  return record.width >= 0 && record.height >= 0 && record.width <= PIC_FRAME_MAX_WIDTH &&
         record.alphaBytes >= 0;
}

// A packed stream of `bytes` bytes can fill the frame only if it holds at least
// one code of `bytesPerCode` bytes per 127 values of every row.
bool StreamCanFill(const PicFrameRecord& record, std::int64_t bytes, std::int64_t bytesPerCode) {
  const std::int64_t codesPerRow = (record.width + kLongestRun - 1) / kLongestRun;
  return codesPerRow * bytesPerCode * record.height <= bytes;
}

bool PackedStreamsArePossible(const PicFrameRecord& record) {
  return record.packedPixelBytes > 0 && StreamCanFill(record, record.packedPixelBytes, 2) &&
         (record.alphaBytes == 0 || StreamCanFill(record, record.alphaBytes, 1));
}

// The bytes of pixel data after a record: rows of 16-bit pixels for a raw
// frame, the packed stream for a packed one, then the alpha bytes.
std::uint64_t DataBytes(const PicFrameRecord& record, bool raw) {
  const std::uint64_t pixels = raw ? std::uint64_t{2} * static_cast<std::uint32_t>(record.width) *
                                         static_cast<std::uint32_t>(record.height)
                                   : static_cast<std::uint64_t>(record.packedPixelBytes);
  return pixels + static_cast<std::uint32_t>(record.alphaBytes);
}

// The record at `at` when it can be a frame whose data ends inside the
// source (read as raw when `asRaw`, else by its flag), and where it ends.
bool LocateRecord(plat::ByteSource& source, std::uint64_t at, bool asRaw, PicFrameRecord& record,
                  std::uint64_t& end) {
  if (!source.ReadAt(at, &record, sizeof record) || !RecordIsPossible(record)) {
    return false;
  }
  const bool raw = asRaw || record.packed == 0;
  if (!raw && !PackedStreamsArePossible(record)) {
    return false;
  }
  const std::uint64_t dataAt = at + sizeof record;
  const std::uint64_t bytes = DataBytes(record, raw);
  if (bytes > source.Size() - dataAt) {
    return false;
  }
  end = dataAt + bytes;
  return true;
}

void DropPixels(PicFrame& frame) {
  frame.surface.reset();
  frame.pixelMemory.Release();
}

// A new surface of the frame's size, or none for a frame of zero size or when
// the device refuses it.
bool CreateFrameSurface(PicFrame& frame) {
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

// The frame's share of the budget for its pixels, then its surface: false,
// with neither, when one cannot be had.
bool MakePixels(PicFrame& frame) {
  if (frame.pixelMemory.Take(PicFrame_RealisedBytes(frame)) && CreateFrameSurface(frame)) {
    return true;
  }
  DropPixels(frame);
  return false;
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

// Height rows of width pixels, then the alpha bytes, from `at` into a new
// surface. A frame that cannot have its surface or alpha plane is left
// without pixels and nothing of it is read; false only when a read fails.
bool ReadRawData(PicFrame& frame, plat::ByteSource& source, std::uint64_t at) {
  frame.realised = 1;
  SurfaceLock lock;
  if (!MakePixels(frame) || !Surface_Lock(*frame.surface, lock)) {
    DropPixels(frame);
    return true;
  }
  const std::size_t rowBytes = static_cast<std::size_t>(frame.width) * 2;
  auto* row = reinterpret_cast<std::uint8_t*>(lock.pixels);
  bool read = true;
  for (std::int32_t y = 0; y < frame.height && read; ++y, row += lock.pitchBytes, at += rowBytes) {
    read = source.ReadAt(at, row, rowBytes);
  }
  ConvertToSurfaceFormat(*frame.surface, lock);
  Surface_Unlock(*frame.surface);
  if (!read) {
    DropPixels(frame);
    return false;
  }
  if (!PicFrame_HasAlpha(frame)) {
    return true;
  }
  if (!MakeAlphaPlane(*frame.surface, frame)) {
    DropPixels(frame);
    return true;
  }
  if (!source.ReadAt(at, frame.surface->alphaPlane.data(),
                     static_cast<std::size_t>(frame.alphaBytes))) {
    DropPixels(frame);
    return false;
  }
  return true;
}

void FreePackedStreams(PicFrame& frame) {
  std::vector<std::uint8_t>().swap(frame.packedPixels);
  std::vector<std::uint8_t>().swap(frame.packedAlpha);
  frame.streamMemory.Release();
}

// The packed streams from `at`. A frame that cannot have them is never
// realised: it stays without pixels and they are not read.
bool ReadPackedData(PicFrame& frame, plat::ByteSource& source, std::uint64_t at) {
  const std::size_t pixelBytes = static_cast<std::size_t>(frame.packedPixelBytes);
  const std::size_t alphaBytes = static_cast<std::size_t>(frame.alphaBytes);
  frame.realised = 0;
  if (!frame.streamMemory.Take(pixelBytes + alphaBytes) ||
      !plat::TryResize(frame.packedPixels, pixelBytes) ||
      !plat::TryResize(frame.packedAlpha, alphaBytes)) {
    FreePackedStreams(frame);
    frame.realised = 1;
    return true;
  }
  return source.ReadAt(at, frame.packedPixels.data(), pixelBytes) &&
         source.ReadAt(at + pixelBytes, frame.packedAlpha.data(), alphaBytes);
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

// The first record of a one-frame file, read as raw pixels.
bool LoadOneFrame(PicFrame& frame, plat::ByteSource& source) {
  PictureFileHeader header;
  PicFrameRecord record;
  std::uint64_t end = 0;
  if (!source.ReadAt(0, &header, sizeof header) || header.firstRecordOffset < 0 ||
      !LocateRecord(source, static_cast<std::uint64_t>(header.firstRecordOffset), true, record,
                    end)) {
    return false;
  }
  PicFrame_Destruct(frame);
  CopyRecordFields(frame, record);
  return ReadRawData(frame, source,
                     static_cast<std::uint64_t>(header.firstRecordOffset) + sizeof record);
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

bool PicFrame_Locate(plat::ByteSource& source, std::uint64_t at, std::uint64_t& end) {
  PicFrameRecord record;
  return LocateRecord(source, at, false, record, end);
}

bool PicFrame_Read(PicFrame& frame, plat::ByteSource& source, std::uint64_t& at) {
  PicFrameRecord record;
  std::uint64_t end = 0;
  if (!LocateRecord(source, at, false, record, end)) {
    return false;
  }
  CopyRecordFields(frame, record);
  const std::uint64_t dataAt = at + sizeof record;
  at = end;
  if (frame.packed == 0) {
    if (!ReadRawData(frame, source, dataAt)) {
      return false;
    }
    ApplyColourKey(frame);
    return true;
  }
  return ReadPackedData(frame, source, dataAt);
}

void PicFrame_Realize(PicFrame& frame) {
  if (frame.realised != 0) {
    return;
  }
  frame.realised = 1;
  if (MakePixels(frame) && !DecodePackedInto(frame)) {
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
  plat::FileSource source;
  return source.Open(fileName) && LoadOneFrame(frame, source);
}

bool PicFrame_ParseFile(PicFrame& frame, std::span<const std::uint8_t> file) {
  plat::MemorySource source(file);
  return LoadOneFrame(frame, source);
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
