// The name a label over the hero shows.
#include "demo_world.h"

namespace {

constexpr std::int32_t kTextHeroLabel = 5450;  // free up to 5459

}  // namespace

DEMO_CONTENT(actors) {
  world.texts.Set(kTextHeroLabel, "\xAA\xFC\xAA\x4C" /* 阿林 */);
}
