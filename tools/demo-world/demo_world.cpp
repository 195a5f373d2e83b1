#include "demo_world.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace demo {

namespace {

std::vector<NamedContent>& Registry() {
  static std::vector<NamedContent> entries;
  return entries;
}

}  // namespace

ContentRegistration::ContentRegistration(const char* name, Content content) {
  Registry().push_back({name, content});
}

void RunRegisteredContents(World& world) {
  // By name, so the world never depends on the order files were linked in.
  std::vector<NamedContent> entries = Registry();
  std::sort(entries.begin(), entries.end(), [](const NamedContent& a, const NamedContent& b) {
    return std::strcmp(a.name, b.name) < 0;
  });
  RunContents(world, entries);
}

}  // namespace demo
