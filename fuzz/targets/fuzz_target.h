#pragma once
// A fuzz target: one loader of outside input, fed an input from memory and
// then driven the way the game goes on with what it loaded, on the headless
// backend. The same functions serve libFuzzer's programs (fuzz/fuzzer_main.cpp),
// the seed writer and the replay test of the checked-in findings.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

using FuzzSeed = std::vector<std::uint8_t>;

struct FuzzTarget {
  const char* name;
  // Once per process, in the working folder the run owns: the backend, the
  // fixtures the input is used with.
  void (*initialize)();
  // One input. True when the loader accepted it. Leaves what it touched as
  // initialize left it, so any input replays alone.
  bool (*run)(std::span<const std::uint8_t> input);
  // A few valid inputs, written with the data kit's writers.
  std::vector<FuzzSeed> (*seeds)();
};

// Every target, in name order.
std::span<const FuzzTarget* const> FuzzTargets();
// The target of that name, or null.
const FuzzTarget* FindFuzzTarget(std::string_view name);
