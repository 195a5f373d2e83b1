/*
 * Builds the target registry by including the X-macro list twice: first to declare each
 * FUZZ_<NAME> object defined in its own file, then to fill kTargets with their addresses in list
 * order.
 */
#include <algorithm>
#include <iterator>

#include "targets/fuzz_target.h"

#define FUZZ_TARGET(NAME) extern const FuzzTarget FUZZ_##NAME;
#include "targets/fuzz_target_list.h"
#undef FUZZ_TARGET

namespace {

#define FUZZ_TARGET(NAME) &FUZZ_##NAME,
const FuzzTarget* const kTargets[] = {
#include "targets/fuzz_target_list.h"
};
#undef FUZZ_TARGET

}  // namespace

std::span<const FuzzTarget* const> FuzzTargets() {
  return kTargets;
}

const FuzzTarget* FindFuzzTarget(std::string_view name) {
  const auto found =
      std::find_if(std::begin(kTargets), std::end(kTargets),
                   [name](const FuzzTarget* target) { return target->name == name; });
  return found == std::end(kTargets) ? nullptr : *found;
}
