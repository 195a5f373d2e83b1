#include "demo_world.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace demo {

namespace {

struct Entry {
  const char* name;
  Content content;
};

std::vector<Entry>& Registry() {
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

ContentRegistration::ContentRegistration(const char* name, Content content) {
  Registry().push_back({name, content});
}

void RunContents(World& world) {
  // By name, so the world never depends on the order files were linked in.
  std::vector<Entry> entries = Registry();
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return std::strcmp(a.name, b.name) < 0; });
  for (const Entry& entry : entries) {
    const bool wasOk = world.ok;
    entry.content(world);
    if (wasOk && !world.ok) {
      std::fprintf(stderr, "quorvel_demo_world: the %s content failed to write\n", entry.name);
    }
  }
}

}  // namespace demo
