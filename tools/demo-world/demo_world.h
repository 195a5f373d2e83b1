#pragma once
// The demo world under construction. Each subsystem's content lives in its own
// file and registers itself with DEMO_CONTENT, so a new subsystem adds a file
// and touches no other. Contents add their texts to the shared text-resource
// file by number and write their own files into the output folder; the text
// file is written once every content has run.
#include <filesystem>
#include <string>

#include "datakit/str_res_writer.h"

namespace demo {

struct World {
  std::filesystem::path folder;
  datakit::StrResFile texts;  // "StrRes.bin"
  bool ok = true;             // a content that fails to write a file clears it
};

using Content = void (*)(World& world);

struct ContentRegistration {
  ContentRegistration(const char* name, Content content);
};

void RunContents(World& world);

}  // namespace demo

#define DEMO_CONTENT(name)                                                                \
  static void DemoContent_##name(demo::World& world);                                     \
  static const demo::ContentRegistration g_DemoContent_##name(#name, DemoContent_##name); \
  static void DemoContent_##name(demo::World& world)
