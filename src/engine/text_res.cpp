/*
 * Loads a StrRes file whole into a TextRes, checks its header, and hands out strings by number.
 * The header holds the count at byte 4 and the version at byte 8. From byte 32 come eight-byte
 * entries of length then offset, with each offset counted from the end of the table.
 * TextRes_GetString copies each string into the next of eight ring buffers, cutting it on a Big5
 * boundary and expanding a leading data-folder alias.
 */
#include "engine/text_res.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/byte_reader.h"
#include "engine/config_options.h"
#include "platform/big5_bytes.h"
#include "platform/file.h"
#include "platform/message_box.h"

namespace {

constexpr const char* kFileNames[TEXT_RES_FILE_COUNT] = {
    "StrRes.bin",  "StrRes1.bin", "StrRes2.bin", "StrRes3.bin", "StrRes4.bin",
    "StrRes5.bin", "StrRes6.bin", "StrRes7.bin", "StrRes8.bin", "StrRes9.bin",
};

constexpr std::string_view kDataFolderAlias = "VD1:\\";

// Appends as much of `part` as fits in dst (keeping room for the terminator)
// without splitting a Big5 character.
void AppendCut(char* dst, std::size_t dstSize, std::size_t& used, std::string_view part) {
  // dst must already hold a terminated prefix of used bytes, with used less than dstSize.
  const std::size_t room = dstSize - 1 - used;
  const std::size_t length = plat::Big5CutLength(part, room);
  std::memcpy(dst + used, part.data(), length);
  used += length;
  dst[used] = '\0';
}

// How much of a text-resource file its header and entries name: the header,
// the entry table it counts, and the text up to the end of the farthest
// string. A file of another version is refused from its header alone.
std::uint64_t NamedTextResBytes(std::span<const std::uint8_t> start) {
  ByteReader reader(start);
  std::int32_t count = 0;
  std::int32_t version = 0;
  if (!reader.Seek(4) || !reader.ReadI32(count) || !reader.ReadI32(version) || count < 0 ||
      (version != 1 && version != 2)) {
    // A bad header asks for only the 32 header bytes, which is enough for TextRes_Parse to reject
    // the file.
    return TEXT_RES_HEADER_SIZE;
  }
  const std::uint64_t textBase =
      TEXT_RES_HEADER_SIZE + TEXT_RES_ENTRY_SIZE * static_cast<std::uint64_t>(count);
  if (start.size() < textBase) {
    // When start does not yet hold the whole entry table, only the table's end is returned, since
    // the entries cannot be read yet.
    return textBase;
  }
  std::uint64_t end = textBase;
  reader.Seek(TEXT_RES_HEADER_SIZE);
  for (std::int32_t i = 0; i < count; ++i) {
    std::uint32_t length = 0;
    std::uint32_t offset = 0;
    reader.ReadU32(length);
    reader.ReadU32(offset);
    if (length != 0) {
      // For example, count 2 gives textBase 48, and an entry of length 10 at offset 20 asks for
      // bytes up to 78.
      end = std::max(end, textBase + offset + length);
    }
  }
  return end;
}

}  // namespace

const char* TextResFileName(int index) {
  return index >= 0 && index < TEXT_RES_FILE_COUNT ? kFileNames[index] : nullptr;
}

void TextRes_Construct(TextRes* textRes) {
  textRes->image.clear();
  textRes->count = 0;
  textRes->ring = 0;
  textRes->textBase = 0;
}

void TextRes_Destruct(TextRes* textRes) {
  TextRes_Free(textRes);
}

bool TextRes_Load(TextRes* textRes, const char* fileName) {
  TextRes_Free(textRes);
  std::vector<std::uint8_t> image;
  if (!plat::ReadNamedFile(fileName, NamedTextResBytes, image)) {
    return false;
  }
  return TextRes_Parse(textRes, std::move(image));
}

bool TextRes_Parse(TextRes* textRes, std::vector<std::uint8_t> image) {
  TextRes_Free(textRes);
  ByteReader header(image);
  std::int32_t count = 0;
  std::int32_t version = 0;
  if (!header.Seek(4) || !header.ReadI32(count) || !header.ReadI32(version)) {
    return false;
  }
  if (version != 1 && version != 2) {
    plat::MessageBox(nullptr, "\xAA\xA9\xA5\xBB\xBF\xF9\xBB\x7E" /* 版本錯誤 */,
                     "\xA4\xE5\xA6\x72\xB8\xEA\xB7\xBD\xC0\xC9" /* 文字資源檔 */);
    return false;
  }
  const std::uint64_t textBase =
      TEXT_RES_HEADER_SIZE + TEXT_RES_ENTRY_SIZE * static_cast<std::uint64_t>(count);
  // A negative count is rejected only here, after the version check. Each string's bounds are
  // checked later, at fetch time.
  if (count < 0 || textBase > image.size()) {
    return false;
  }
  textRes->image = std::move(image);
  textRes->count = count;
  textRes->textBase = static_cast<std::int32_t>(textBase);
  return true;
}

const char* TextRes_GetString(TextRes* textRes, int i) {
  // An empty image covers a TextRes that was never loaded, failed to load, or was freed.
  if (i < 0 || i >= textRes->count || textRes->image.empty()) {
    return nullptr;
  }
  ByteReader entries(textRes->image);
  std::uint32_t length = 0;
  std::uint32_t offset = 0;
  if (!entries.Seek(TEXT_RES_HEADER_SIZE + TEXT_RES_ENTRY_SIZE * static_cast<std::size_t>(i)) ||
      !entries.ReadU32(length) || !entries.ReadU32(offset) || length == 0) {
    return nullptr;
  }
  const std::uint64_t start = static_cast<std::uint64_t>(textRes->textBase) + offset;
  // The sum is 64-bit, so a huge offset cannot wrap around past this check.
  if (start + length > textRes->image.size()) {
    return nullptr;
  }
  char scratch[TEXT_RES_STRING_SIZE];
  std::size_t used = 0;
  // The string is first cut to 1023 bytes on a character boundary; ExpandDataPath then cuts to the
  // same size again after expanding the alias.
  AppendCut(scratch, sizeof(scratch), used,
            std::string_view(reinterpret_cast<const char*>(textRes->image.data() + start), length));
  const int k = textRes->ring;
  // The ring index moves on before the slot is filled, so slot k is reused on the eighth fetch
  // after this one.
  textRes->ring = (k + 1) % TEXT_RES_RING_SIZE;
  ExpandDataPath(textRes->results[k], TEXT_RES_STRING_SIZE, scratch);
  return textRes->results[k];
}

void TextRes_Free(TextRes* textRes) {
  textRes->image.clear();
  // shrink_to_fit releases the file's memory. The ring index and the result buffers are kept.
  textRes->image.shrink_to_fit();
  textRes->count = 0;
  textRes->textBase = 0;
}

void ExpandDataPath(char* dst, std::size_t dstSize, const char* src) {
  if (dstSize == 0) {
    return;
  }
  std::size_t used = 0;
  dst[0] = '\0';
  std::string_view source(src);
  // Only an exact, case-sensitive "VD1:\" prefix is replaced. For example, "VD1:\map.bin" becomes
  // the data folder followed by "map.bin", and the alias anywhere else is copied as is.
  if (source.substr(0, kDataFolderAlias.size()) == kDataFolderAlias) {
    AppendCut(dst, dstSize, used, g_Config.dataFolder);
    source.remove_prefix(kDataFolderAlias.size());
  }
  AppendCut(dst, dstSize, used, source);
}
