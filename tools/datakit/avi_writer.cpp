/*
 * Builds an AVI file in memory with a ByteWriter. BeginChunk writes an id and a zero size whose
 * position it returns, and EndChunk later patches that size and pads to even length, so chunks
 * nest as lists. BuildAvi writes the RIFF header, the header list, the movi list and, unless the
 * index is None, idx1, recording size fields and chunk positions in AviLayout as it goes.
 * WriteIndex reads the chunk positions WriteMovi recorded, so movi must come first. The public
 * helpers build the strh and strf payloads a recipe carries.
 */
#include "datakit/avi_writer.h"

#include <algorithm>
#include <cstdio>

#include "datakit/byte_writer.h"

namespace datakit {
namespace {

constexpr std::uint32_t kHasIndex = 0x10;
constexpr std::uint32_t kKeyFrame = 0x10;

// Text shorter than four characters is padded with spaces and longer text is cut, so "AVI" becomes
// "AVI ".
void FourCC(ByteWriter& out, std::string_view text) {
  for (std::size_t i = 0; i < 4; ++i) {
    out.U8(i < text.size() ? static_cast<std::uint8_t>(text[i]) : ' ');
  }
}

// Opens a chunk: its id and a size to be closed later; returns the size's position.
std::size_t BeginChunk(ByteWriter& out, std::string_view id) {
  FourCC(out, id);
  const std::size_t sizeAt = out.Size();
  out.U32(0);
  return sizeAt;
}

// Closes a chunk: its size is what follows the size field; an odd one is padded.
void EndChunk(ByteWriter& out, std::size_t sizeAt) {
  // The size counts only what follows the size field, not the pad byte. For example, with the size
  // field at 12 and 5 data bytes, Size() is 21, so the size is 21-12-4 = 5, and 21-12 = 9 is odd,
  // so one pad byte follows.
  out.PatchU32(sizeAt, static_cast<std::uint32_t>(out.Size() - sizeAt - 4));
  if ((out.Size() - sizeAt) % 2 != 0) {
    out.U8(0);
  }
}

std::size_t BeginList(ByteWriter& out, std::string_view type) {
  const std::size_t sizeAt = BeginChunk(out, "LIST");
  FourCC(out, type);
  return sizeAt;
}

std::size_t WriteChunk(ByteWriter& out, std::string_view id, std::span<const std::uint8_t> bytes) {
  const std::size_t sizeAt = BeginChunk(out, id);
  out.Bytes(bytes.data(), bytes.size());
  EndChunk(out, sizeAt);
  return sizeAt;
}

// The stream a chunk belongs to, from its two digits; -1 for none.
int ChunkStream(const AviChunk& chunk) {
  const std::string& id = chunk.id;
  if (id.size() != 4 || id[0] < '0' || id[0] > '9' || id[1] < '0' || id[1] > '9') {
    return -1;
  }
  // For example, "01wb" gives stream 1.
  return (id[0] - '0') * 10 + (id[1] - '0');
}

// The largest chunk of a stream (-1: of any stream), what a reader's buffer
// should hold.
std::uint32_t LargestChunk(const AviRecipe& recipe, int stream) {
  std::size_t largest = 0;
  for (const AviChunk& chunk : recipe.chunks) {
    // With stream -1, every chunk counts.
    if (stream < 0 || ChunkStream(chunk) == stream) {
      largest = std::max(largest, chunk.bytes.size());
    }
  }
  return static_cast<std::uint32_t>(largest);
}

void WriteMainHeader(ByteWriter& out, const AviRecipe& recipe) {
  std::uint32_t videoChunks = 0;
  std::uint64_t allBytes = 0;
  for (const AviChunk& chunk : recipe.chunks) {
    // Frames are counted as chunks whose third character is 'd', as in "00dc" or "00db"; "wb"
    // chunks do not count.
    videoChunks += chunk.id.size() == 4 && (chunk.id[2] == 'd' || chunk.id[2] == 'D') ? 1 : 0;
    allBytes += chunk.bytes.size();
  }
  const std::uint64_t microSeconds = std::uint64_t{videoChunks} * recipe.microSecondsPerFrame;
  // A rounded-up average over the playing time: 25 video chunks at 40000 us make 1,000,000 us, so
  // 120000 bytes in all give 120000 per second. With no video chunk or a zero frame time, it is 0.
  const std::uint64_t bytesPerSecond =
      microSeconds == 0 ? 0 : (allBytes * 1'000'000 + microSeconds - 1) / microSeconds;
  ByteWriter header;
  header.U32(recipe.microSecondsPerFrame);
  header.U32(static_cast<std::uint32_t>(std::min<std::uint64_t>(bytesPerSecond, UINT32_MAX)));
  header.U32(0);  // padding granularity
  header.U32(recipe.index == AviIndexOffsets::None ? 0 : kHasIndex);
  header.U32(videoChunks);
  header.U32(0);  // initial frames
  header.U32(static_cast<std::uint32_t>(recipe.streams.size()));
  header.U32(LargestChunk(recipe, -1));  // suggested buffer size
  header.U32(recipe.width);
  header.U32(recipe.height);
  header.Zeros(16);
  WriteChunk(out, "avih", header.Data());
}

void WriteHeaderList(ByteWriter& out, const AviRecipe& recipe, AviLayout& layout) {
  layout.hdrlSize = BeginList(out, "hdrl");
  WriteMainHeader(out, recipe);
  // Byte offset of the suggested buffer size in a strh payload: type and handler (8), flags (4),
  // priority and language (4), initial frames, scale, rate, start and length (4 each) come first,
  // 36 in all.
  constexpr std::size_t kSuggestedBufferAt = 36;
  for (std::size_t i = 0; i < recipe.streams.size(); ++i) {
    const AviStream& stream = recipe.streams[i];
    const std::size_t strl = BeginList(out, "strl");
    // A header that leaves its suggested buffer size at 0 gets its largest chunk.
    ByteWriter header;
    header.Bytes(stream.header.data(), stream.header.size());
    if (stream.header.size() >= kSuggestedBufferAt + 4 &&
        std::all_of(stream.header.begin() + kSuggestedBufferAt,
                    stream.header.begin() + kSuggestedBufferAt + 4,
                    [](auto b) { return b == 0; })) {
      // Only this writer's copy is patched; the recipe's stream header is left as it is.
      header.PatchU32(kSuggestedBufferAt, LargestChunk(recipe, static_cast<int>(i)));
    }
    // The layout keeps the position of each size field, one per stream, in stream order.
    layout.strhSize.push_back(WriteChunk(out, "strh", header.Data()));
    layout.strfSize.push_back(WriteChunk(out, "strf", stream.format));
    EndChunk(out, strl);
  }
  EndChunk(out, layout.hdrlSize);
}

void WriteMovi(ByteWriter& out, const AviRecipe& recipe, AviLayout& layout) {
  layout.moviSize = BeginList(out, "movi");
  // The list type sits just after the size field; FromMovi index offsets are measured from it.
  layout.moviType = layout.moviSize + 4;
  std::size_t recList = 0;
  for (std::size_t i = 0; i < recipe.chunks.size(); ++i) {
    const bool grouped = recipe.chunksPerRecList > 0;
    // With chunksPerRecList 3 and 7 chunks, the rec lists hold chunks 0-2, 3-5 and 6, and the last
    // list is closed at the final chunk.
    if (grouped && i % recipe.chunksPerRecList == 0) {
      recList = BeginList(out, "rec ");
    }
    // Position of the chunk's id, which WriteIndex turns into that chunk's offset.
    layout.chunkHeader.push_back(out.Size());
    WriteChunk(out, recipe.chunks[i].id, recipe.chunks[i].bytes);
    if (grouped && ((i + 1) % recipe.chunksPerRecList == 0 || i + 1 == recipe.chunks.size())) {
      EndChunk(out, recList);
    }
  }
  EndChunk(out, layout.moviSize);
}

void WriteIndex(ByteWriter& out, const AviRecipe& recipe, AviLayout& layout) {
  layout.idx1Size = BeginChunk(out, "idx1");
  // FromFileStart offsets are absolute file positions, so their base is 0.
  const std::size_t base = recipe.index == AviIndexOffsets::FromMovi ? layout.moviType : 0;
  for (std::size_t i = 0; i < recipe.chunks.size(); ++i) {
    layout.idx1Entry.push_back(out.Size());
    FourCC(out, recipe.chunks[i].id);
    out.U32(recipe.chunks[i].keyFrame ? kKeyFrame : 0);
    // For example, with FromMovi, a chunk whose id starts 4 bytes after the movi type gets offset
    // 4.
    out.U32(static_cast<std::uint32_t>(layout.chunkHeader[i] - base));
    out.U32(static_cast<std::uint32_t>(recipe.chunks[i].bytes.size()));
  }
  EndChunk(out, layout.idx1Size);
}

}  // namespace

std::vector<std::uint8_t> AviStreamHeader(std::string_view type, std::string_view handler,
                                          std::uint32_t scale, std::uint32_t rate,
                                          std::uint32_t length, std::uint32_t sampleSize) {
  ByteWriter out;
  FourCC(out, type);
  FourCC(out, handler);
  out.U32(0);  // flags
  out.U16(0);  // priority
  out.U16(0);  // language
  out.U32(0);  // initial frames
  out.U32(scale);
  out.U32(rate);
  out.U32(0);  // start
  out.U32(length);
  out.U32(0);           // suggested buffer size: BuildAvi writes the largest chunk
  out.U32(0xFFFFFFFF);  // quality: the default
  out.U32(sampleSize);
  out.Zeros(8);  // frame rectangle
  return out.Data();
}

std::vector<std::uint8_t> AviVideoFormat(std::int32_t width, std::int32_t height,
                                         std::uint16_t bitCount, std::string_view compression) {
  ByteWriter out;
  out.U32(40);
  out.I32(width);
  out.I32(height);
  out.U16(1);  // planes
  out.U16(bitCount);
  FourCC(out, compression);
  // Image size in bytes: 320x240 at 16 bits is 320*240*16/8 = 153600.
  out.U32(static_cast<std::uint32_t>(width * height * bitCount / 8));
  out.Zeros(16);
  return out.Data();
}

std::vector<std::uint8_t> AviAudioFormat(std::uint16_t formatTag, std::uint16_t channels,
                                         std::uint32_t samplesPerSecond,
                                         std::uint16_t bitsPerSample, std::uint16_t blockAlign,
                                         std::span<const std::uint8_t> extra) {
  ByteWriter out;
  out.U16(formatTag);
  out.U16(channels);
  out.U32(samplesPerSecond);
  // Average bytes per second is the sample rate times the block size: 22050 * 4 = 88200.
  out.U32(samplesPerSecond * blockAlign);
  out.U16(blockAlign);
  out.U16(bitsPerSample);
  out.U16(static_cast<std::uint16_t>(extra.size()));
  out.Bytes(extra.data(), extra.size());
  return out.Data();
}

std::string AviChunkName(int stream, std::string_view kind) {
  char digits[8];
  // Only the last two decimal digits of the stream are kept, so stream 105 names its chunks "05".
  std::snprintf(digits, sizeof digits, "%02d", stream % 100);
  return std::string(digits) + std::string(kind);
}

AviFile BuildAvi(const AviRecipe& recipe) {
  AviFile file;
  ByteWriter out;
  const std::size_t riff = BeginChunk(out, "RIFF");
  FourCC(out, "AVI ");
  WriteHeaderList(out, recipe, file.layout);
  WriteMovi(out, recipe, file.layout);
  if (recipe.index != AviIndexOffsets::None) {
    WriteIndex(out, recipe, file.layout);
  }
  EndChunk(out, riff);
  file.bytes = out.Data();
  // This runs after every size is patched, so the dots replace "RIFF", its size and "AVI " while
  // the layout positions stay valid.
  if (recipe.twelveDots) {
    std::fill(file.bytes.begin(), file.bytes.begin() + 12, '.');
  }
  return file;
}

}  // namespace datakit
