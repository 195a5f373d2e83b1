#pragma once
// The AVI demuxer's three index tables and the chunk ids they are matched by.
#include <cstddef>
#include <cstdint>

// One entry of a file's "idx1" chunk, or of a scan of its "movi" list: chunk
// id, flags, offset of the chunk (its base depends on the file), size.
struct AviRawIndexEntry {
  char id[4] = {};
  std::uint32_t flags = 0;
  std::uint32_t offset = 0;
  std::uint32_t size = 0;
};
static_assert(sizeof(AviRawIndexEntry) == 16);
static_assert(offsetof(AviRawIndexEntry, offset) == 8);

inline constexpr std::uint32_t AVI_KEY_FRAME = 0x10;

// Positions are file positions of the chunk's data.
struct AviVideoIndexEntry {
  std::uint64_t position = 0;
  std::uint32_t size = 0;
  std::uint32_t flags = 0;
};

struct AviAudioIndexEntry {
  std::uint64_t position = 0;
  std::uint32_t size = 0;
  std::uint64_t bytesBefore = 0;  // audio bytes in all earlier audio chunks
};

// A two-digit stream number and a two-letter kind ("db", "wb"); stream
// numbers run 0..99.
void AviChunkId_Format(char (&id)[4], int stream, const char* kind);
// The first `length` characters of two ids agree, letter case aside.
bool AviChunkId_Matches(const char* id, const char* wanted, std::size_t length);
// A chunk id whose last two characters are "db", "dc" or "wb" in any case.
bool AviChunkId_IsStreamData(const char* id);
