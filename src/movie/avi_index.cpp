/*
 * Builds and compares four-character chunk ids: a stream number as two digits followed by a
 * two-letter kind. Ids are matched over a chosen prefix length with letter case ignored, and are
 * classed as stream data by their last two characters.
 */
#include "movie/avi_index.h"

namespace {

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

void AviChunkId_Format(char (&id)[4], int stream, const char* kind) {
  id[0] = static_cast<char>('0' + stream / 10 % 10);
  id[1] = static_cast<char>('0' + stream % 10);
  id[2] = kind[0];
  id[3] = kind[1];
}

bool AviChunkId_Matches(const char* id, const char* wanted, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    if (Lower(id[i]) != Lower(wanted[i])) {
      return false;
    }
  }
  return true;
}

bool AviChunkId_IsStreamData(const char* id) {
  return AviChunkId_Matches(id + 2, "db", 2) || AviChunkId_Matches(id + 2, "dc", 2) ||
         AviChunkId_Matches(id + 2, "wb", 2);
}
