#pragma once
// The demo world under construction and the run of its contents. Each content
// adds its texts to the shared text-resource file by number and writes its own
// files into the world's folder. Every file and every text has one writer: a
// content writes into a folder of its own first, and what it wrote moves into
// the world only when no other content wrote a file of that name; a text that
// two contents give different words is refused the same way, so that no
// picture or word silently depends on the order the contents ran in.
#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>

#include "datakit/str_res_writer.h"

namespace demo {

struct World {
  std::filesystem::path folder;
  datakit::StrResFile texts;  // "StrRes.bin"
  // "StrRes1.bin" is a copy of "StrRes.bin" but for these texts, for an event
  // that switches to it to read other words under the same numbers.
  std::map<std::int32_t, std::string> secondFileTexts;
  bool ok = true;  // a content that fails to write a file clears it
};

using Content = void (*)(World& world);

struct NamedContent {
  const char* name;
  Content content;
};

// Runs the contents in the order given. A content that fails, a file two
// contents write and a text two contents give different words each print a
// line naming them and clear world.ok.
void RunContents(World& world, std::span<const NamedContent> contents);

}  // namespace demo
