#pragma once
// Writes AVI movie files from chunks already encoded: "hdrl" with "avih" and
// one "strl" (strh + strf) per stream, "movi" with the stream chunks (directly
// or in "rec " lists), then "idx1" with the key flag 0x10. Chunks of odd size
// are followed by a pad byte. The layout of what was written is returned so
// that tests can rewrite any size field.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace datakit {

struct AviStream {
  std::vector<std::uint8_t> header;  // the "strh" data
  std::vector<std::uint8_t> format;  // the "strf" data
};

// A 56-byte stream header: type ("vids", "auds"), handler, scale, rate, length.
std::vector<std::uint8_t> AviStreamHeader(std::string_view type, std::string_view handler,
                                          std::uint32_t scale, std::uint32_t rate,
                                          std::uint32_t length, std::uint32_t sampleSize = 0);
// A 40-byte bitmap header with the compression's four characters.
std::vector<std::uint8_t> AviVideoFormat(std::int32_t width, std::int32_t height,
                                         std::uint16_t bitCount, std::string_view compression);
// An 18-byte wave format (extra size = extra.size()) followed by `extra`.
std::vector<std::uint8_t> AviAudioFormat(std::uint16_t formatTag, std::uint16_t channels,
                                         std::uint32_t samplesPerSecond,
                                         std::uint16_t bitsPerSample, std::uint16_t blockAlign,
                                         std::span<const std::uint8_t> extra = {});

struct AviChunk {
  std::string id;  // four characters, e.g. AviChunkName(0, "dc")
  std::vector<std::uint8_t> bytes;
  bool keyFrame = false;
};
// Two decimal digits of the stream number, then the kind ("dc", "db", "wb").
std::string AviChunkName(int stream, std::string_view kind);

enum class AviIndexOffsets {
  FromFileStart,  // offsets of the chunk headers from byte 0
  FromMovi,       // offsets from the "movi" list type
  None,           // no "idx1"
};

struct AviRecipe {
  std::uint32_t microSecondsPerFrame = 40000;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<AviStream> streams;
  std::vector<AviChunk> chunks;
  AviIndexOffsets index = AviIndexOffsets::FromMovi;
  // Groups of this many chunks go into "rec " lists; 0 puts them in "movi" itself.
  std::size_t chunksPerRecList = 0;
  // The first twelve bytes become "............" in place of the RIFF header.
  bool twelveDots = false;
};

// File positions of what was written (each "size" is the size field's position).
struct AviLayout {
  std::size_t hdrlSize = 0;
  std::vector<std::size_t> strhSize;
  std::vector<std::size_t> strfSize;
  std::size_t moviSize = 0;
  std::size_t moviType = 0;  // the "movi" list type; chunk data start from here
  std::vector<std::size_t> chunkHeader;
  std::size_t idx1Size = 0;  // 0 without "idx1"
  std::vector<std::size_t> idx1Entry;
};

struct AviFile {
  std::vector<std::uint8_t> bytes;
  AviLayout layout;
};

AviFile BuildAvi(const AviRecipe& recipe);

}  // namespace datakit
