/*
 * Keeps one pending failure per Step, which tests arm with FailStep and the platform consumes
 * through TakeFailure. The first `passing` calls succeed, then calls fail with the stored result
 * while `remaining` counts down, or for good at FAIL_ALWAYS. InjectsFailure also requires the
 * headless backend to be running.
 */
#include <array>

#include "platform/backend.h"
#include "platform/headless/headless_backend.h"

namespace plat::headless {

namespace {

struct Failure {
  InputResult result = InputResult::Ok;
  int remaining = 0;  // FAIL_ALWAYS: never runs out
  int passing = 0;    // calls that succeed before the failures
};

// The array size relies on FileRemove being the last Step.
constexpr std::size_t kStepCount = static_cast<std::size_t>(Step::FileRemove) + 1;
std::array<Failure, kStepCount> g_failures;

}  // namespace

void FailStep(Step step, InputResult result, int times, int after) {
  g_failures[static_cast<std::size_t>(step)] = Failure{result, times, after};
}

bool TakeFailure(Step step, InputResult& result) {
  Failure& failure = g_failures[static_cast<std::size_t>(step)];
  // For example, FailStep(s, Fail, 2, 1) makes call 1 succeed, calls 2 and 3 fail, and call 4
  // succeed. remaining 0 disarms the step, passing included.
  if (failure.remaining == 0) {
    return false;
  }
  if (failure.passing > 0) {
    --failure.passing;
    return false;
  }
  if (failure.remaining > 0) {
    --failure.remaining;
  }
  result = failure.result;
  return true;
}

bool InjectsFailure(Step step) {
  InputResult ignored{};
  return Backend_IsHeadless() && TakeFailure(step, ignored);
}

void ResetFailures() {
  g_failures = {};
}

}  // namespace plat::headless
