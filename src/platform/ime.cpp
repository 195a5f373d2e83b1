/*
 * Holds the one active input-method backend as a plain pointer and gives backends a copy helper
 * for answering length queries.
 */
#include "platform/ime.h"

#include <algorithm>
#include <cstring>

namespace plat {

namespace {
Ime* g_ActiveIme = nullptr;
}  // namespace

Ime* ActiveIme() {
  return g_ActiveIme;
}

void SetActiveIme(Ime* ime) {
  g_ActiveIme = ime;
}

// With no destination or size 0 nothing is copied, so callers can ask for the length first. Length
// 10 into size 4 copies 4 bytes and returns 10.
size_t CopyImeBytes(const void* source, size_t length, void* destination, size_t size) {
  if (destination != nullptr && size > 0 && length > 0) {
    std::memcpy(destination, source, std::min(length, size));
  }
  return length;
}

}  // namespace plat
