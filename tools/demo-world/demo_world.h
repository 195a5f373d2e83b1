#pragma once
// Each subsystem's content lives in its own file and registers itself with
// DEMO_CONTENT, so a new subsystem adds a file and touches no other. The text
// file is written once every content has run.
#include "demo-world/content/demo_contents.h"

namespace demo {

struct ContentRegistration {
  ContentRegistration(const char* name, Content content);
};

// Runs every registered content, by name.
void RunRegisteredContents(World& world);

}  // namespace demo

#define DEMO_CONTENT(name)                                                                \
  static void DemoContent_##name(demo::World& world);                                     \
  static const demo::ContentRegistration g_DemoContent_##name(#name, DemoContent_##name); \
  static void DemoContent_##name(demo::World& world)
