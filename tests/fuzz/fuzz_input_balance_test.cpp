// libFuzzer runs an input a second time, and then scans the heap for leaks,
// whenever the input ends with more allocations than frees. Inputs of a game
// target must end balanced, whatever input ran before, or most inputs would
// pay twice; and a block one input leaves for the next is state carried over. The allocator's hooks
// count as libFuzzer's do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "targets/fuzz_session.h"
#include "targets/fuzz_target.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void*));
#define QUORVEL_ALLOCATOR_HOOKS 1
#endif

namespace {
namespace QUORVEL_UNITY_FILE {

#if defined(QUORVEL_ALLOCATOR_HOOKS)

bool g_Counting = false;
std::int64_t g_Allocations = 0;
std::int64_t g_Frees = 0;

void CountAllocation(const volatile void*, std::size_t) {
  g_Allocations += g_Counting ? 1 : 0;
}

void CountFree(const volatile void*) {
  g_Frees += g_Counting ? 1 : 0;
}

// Allocations less frees over one input as a fuzzing program runs it.
std::int64_t UnfreedBy(const FuzzTarget& target, const FuzzSeed& input) {
  static const bool installed =
      __sanitizer_install_malloc_and_free_hooks(CountAllocation, CountFree) != 0;
  EXPECT_TRUE(installed);
  g_Allocations = 0;
  g_Frees = 0;
  g_Counting = true;
  target.run(input);
  FuzzSession_EndInput();
  g_Counting = false;
  return g_Allocations - g_Frees;
}

// Every target's seeds, each after inputs that leave less behind: the empty
// one, which every loader refuses, and the seed cut after 256 bytes (for a
// save body, its header only).
TEST(FuzzInputBalance, AnInputEndsWithNoMoreAllocationsThanFrees) {
  for (const FuzzTarget* target : FuzzTargets()) {
    std::vector<FuzzSeed> inputs;
    for (const FuzzSeed& seed : target->seeds()) {
      inputs.push_back({});
      inputs.push_back(
          FuzzSeed(seed.begin(), seed.begin() + std::min<std::ptrdiff_t>(std::ssize(seed), 256)));
      inputs.push_back(seed);
    }
    target->initialize();
    // Once through first: caches the loaders fill on first use stay filled.
    for (const FuzzSeed& input : inputs) {
      UnfreedBy(*target, input);
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      EXPECT_LE(UnfreedBy(*target, inputs[i]), 0) << target->name << " input " << i;
    }
    FuzzSession_Finish();
  }
}

#else

TEST(FuzzInputBalance, AnInputEndsWithNoMoreAllocationsThanFrees) {
  GTEST_SKIP() << "the allocator's hooks come with AddressSanitizer";
}

#endif

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
