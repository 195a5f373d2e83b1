/*
 * Implements the scripted input method. Each query answers from the public fields set by a test or
 * by the runner's ime lines, copying bytes through CopyImeBytes, and records which strings and
 * lists had their bytes fetched rather than only measured. One static token stands in as the
 * window's only context; TakeContext and ReleaseContext count its uses. BuildCandidateList builds
 * the blocks the candidate lists hold, and StartBackendIme installs a fresh instance as the active
 * input method.
 */
#include "platform/headless/headless_ime.h"

#include <cstring>

#include "platform/headless/headless_ime_lines.h"

namespace plat::headless {

namespace {

// The one context of the window; its address is all a caller sees.
struct ImeContextToken {
} g_Context;

HeadlessIme g_BackendIme;

}  // namespace

std::int32_t HeadlessIme::QueryName(char* out, size_t size) {
  return static_cast<std::int32_t>(CopyImeBytes(name.data(), name.size(), out, size));
}

// Returns null without counting when hasContext is false.
ImeContext* HeadlessIme::TakeContext() {
  if (!hasContext) {
    return nullptr;
  }
  ++contextsTaken;
  return reinterpret_cast<ImeContext*>(&g_Context);
}

// Only non-null releases count, so releasing a null context leaves contextsReleased unchanged.
void HeadlessIme::ReleaseContext(ImeContext* context) {
  if (context != nullptr) {
    ++contextsReleased;
  }
}

std::int32_t HeadlessIme::GetCompositionString(ImeContext* context, std::uint32_t which,
                                               void* buffer, size_t size) {
  // A null context or a string that was never set answers 0.
  const auto found = strings.find(which);
  if (context == nullptr || found == strings.end()) {
    return 0;
  }
  // A null buffer or a zero size is only a size query and is not recorded.
  if (buffer != nullptr && size > 0) {
    fetchedStrings.push_back(which);
  }
  return static_cast<std::int32_t>(
      CopyImeBytes(found->second.data(), found->second.size(), buffer, size));
}

size_t HeadlessIme::GetCandidateList(ImeContext* context, std::uint32_t index, void* block,
                                     size_t size) {
  // Indexes past the 32 lists answer 0.
  if (context == nullptr || index >= candidateLists.size()) {
    return 0;
  }
  const std::vector<std::uint8_t>& list = candidateLists[index];
  // An empty list is not recorded as fetched, even when a buffer is given.
  if (block != nullptr && size > 0 && !list.empty()) {
    fetchedLists.push_back(index);
  }
  return CopyImeBytes(list.data(), list.size(), block, size);
}

// The block holds the header, then one offset per candidate measured from the block's start, then
// each candidate's bytes followed by a 0. With header size H, "ab" and "c" get offsets H+8 and
// H+11, and the total H+13 goes into the header.
std::vector<std::uint8_t> BuildCandidateList(const std::vector<std::string>& candidates,
                                             std::uint32_t pageStart, std::uint32_t pageSize) {
  const size_t count = candidates.size();
  // Room for the header and the offset table is reserved first, so the first offset falls just
  // past them.
  std::vector<std::uint8_t> block(sizeof(ImeCandidateListHeader) + count * sizeof(std::uint32_t));
  std::vector<std::uint32_t> offsets;
  for (const std::string& candidate : candidates) {
    offsets.push_back(static_cast<std::uint32_t>(block.size()));
    block.insert(block.end(), candidate.begin(), candidate.end());
    block.push_back(0);
  }
  const ImeCandidateListHeader header{static_cast<std::uint32_t>(block.size()),
                                      0,
                                      static_cast<std::uint32_t>(count),
                                      0,
                                      pageStart,
                                      pageSize};
  // The header and offsets are copied in last, because the total size is known only after every
  // string is appended.
  std::memcpy(block.data(), &header, sizeof header);
  if (count > 0) {
    std::memcpy(block.data() + sizeof header, offsets.data(), count * sizeof(std::uint32_t));
  }
  return block;
}

HeadlessIme& BackendIme() {
  return g_BackendIme;
}

// Assigning a fresh object drops earlier fetch records and counters.
void StartBackendIme() {
  g_BackendIme = HeadlessIme();
  SetActiveIme(&g_BackendIme);
  StartImeScriptLines();
}

}  // namespace plat::headless
