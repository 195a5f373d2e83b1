#pragma once
// The scripted input method of the headless backend: tests and the headless
// runner set what the input method holds, and read back what was fetched.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/ime.h"

namespace plat::headless {

class HeadlessIme final : public Ime {
 public:
  std::string name;                              // Big5; empty: no input method is active
  bool hasContext = true;                        // false: the window has no input context
  std::map<std::uint32_t, std::string> strings;  // Big5, by IME_COMP_* / IME_RESULT_* bit
  std::array<std::vector<std::uint8_t>, 32> candidateLists;  // blocks by list index; empty: none

  // Every string and list whose bytes were fetched (not only measured), in order.
  std::vector<std::uint32_t> fetchedStrings;
  std::vector<std::uint32_t> fetchedLists;
  std::int32_t contextsTaken = 0;
  std::int32_t contextsReleased = 0;

  std::int32_t QueryName(char* out, size_t size) override;
  ImeContext* TakeContext() override;
  void ReleaseContext(ImeContext* context) override;
  std::int32_t GetCompositionString(ImeContext* context, std::uint32_t which, void* buffer,
                                    size_t size) override;
  size_t GetCandidateList(ImeContext* context, std::uint32_t index, void* block,
                          size_t size) override;
};

// The input method of the headless backend, active from its start.
HeadlessIme& BackendIme();
// A fresh BackendIme made the active input method, and the runner's ime lines
// ready (no composition open).
void StartBackendIme();

// A well-formed candidate-list block holding the candidates (Big5).
std::vector<std::uint8_t> BuildCandidateList(const std::vector<std::string>& candidates,
                                             std::uint32_t pageStart, std::uint32_t pageSize);

}  // namespace plat::headless
