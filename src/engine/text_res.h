#pragma once
// Text resources: the numbered strings of one "StrRes" file (visible texts and
// most data-file names), held whole in memory and handed out through a ring of
// eight buffers, so fetching text needs no allocation.
#include <cstddef>
#include <cstdint>
#include <vector>

inline constexpr int TEXT_RES_FILE_COUNT = 10;
inline constexpr int TEXT_RES_RING_SIZE = 8;
inline constexpr std::size_t TEXT_RES_STRING_SIZE = 1024;
inline constexpr std::size_t TEXT_RES_HEADER_SIZE = 32;
inline constexpr std::size_t TEXT_RES_ENTRY_SIZE = 8;

struct TextRes {
  std::vector<std::uint8_t> image;  // the whole file; empty when nothing is loaded
  std::int32_t count = 0;           // entries in the table at byte 32
  std::int32_t ring = 0;            // result buffer the next fetch fills
  std::int32_t textBase = 0;        // offset of the text area: 32 + 8 * count
  char results[TEXT_RES_RING_SIZE][TEXT_RES_STRING_SIZE] = {};
};

// "StrRes.bin" for index 0, "StrRes1.bin" ... "StrRes9.bin" for 1-9; null outside.
const char* TextResFileName(int index);

void TextRes_Construct(TextRes* textRes);
void TextRes_Destruct(TextRes* textRes);

// Replaces the loaded file. False (and nothing loaded) when the file does not
// open, has a version other than 1 or 2 (after a message box), or is too short
// for its header and entry table.
bool TextRes_Load(TextRes* textRes, const char* fileName);
// The same for a file already read whole.
bool TextRes_Parse(TextRes* textRes, std::vector<std::uint8_t> image);

// String i, or null for a number out of range, no file, an empty entry or an
// entry that lies outside the file. Valid until eight more strings are fetched.
// Strings are cut at 1023 bytes on a character boundary.
const char* TextRes_GetString(TextRes* textRes, int i);

void TextRes_Free(TextRes* textRes);

// Copies src into dst (dstSize bytes with terminator), replacing a leading
// "VD1:\" with the configured data folder; cut on a character boundary.
void ExpandDataPath(char* dst, std::size_t dstSize, const char* src);
