// Every file and every text of the demo world has one writer: the run moves
// each content's files into the world and refuses, with a line naming both
// contents, a file or a text that a second content writes.
#include "demo-world/content/demo_contents.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "platform/file.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// Writes the text's bytes to `name` under the world's folder, making its pic subfolder first
// because every name the cases use lies there. A failed write clears `ok`, the flag RunContents
// and the test read as the content's result.
void WriteFile(demo::World& world, const char* name, const char* bytes) {
  const std::string text = bytes;
  plat::MakeFolder(world.folder.string() + "\\pic");
  if (!plat::WriteWholeFile(world.folder.string() + "\\" + name,
                            std::vector<std::uint8_t>(text.begin(), text.end()))) {
    world.ok = false;
  }
}

// An unreadable file reads as "(missing)", so a failed comparison shows that word rather than an
// empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::vector<std::uint8_t> bytes;
  return plat::ReadWholeFile(path.string(), bytes) ? std::string(bytes.begin(), bytes.end())
                                                   : std::string("(missing)");
}

// One run of two contents in order; `line` is searched for only when `ok` is false.
struct Case {
  const char* what;
  std::array<demo::NamedContent, 2> contents;
  bool ok;
  const char* line;  // in the run's error output, when refused
};

TEST(DemoContents, OneWriterPerFileAndText) {
  const Case cases[] = {
      {"own files and texts",
       {demo::NamedContent{"a",
                           [](demo::World& w) {
                             WriteFile(w, "pic\\a.pic", "A");
                             w.texts.Set(5, "five");
                           }},
        demo::NamedContent{"b",
                           [](demo::World& w) {
                             WriteFile(w, "pic\\b.pic", "B");
                             w.texts.Set(6, "six");
                           }}},
       true,
       ""},
      {"one file from two contents",
       {demo::NamedContent{"dialogue", [](demo::World& w) { WriteFile(w, "pic\\box.pic", "A"); }},
        demo::NamedContent{"widgets", [](demo::World& w) { WriteFile(w, "pic\\box.pic", "B"); }}},
       false,
       "the file pic/box.pic is written by both the dialogue and the widgets content"},
      {"one text given two words",
       {demo::NamedContent{"saves", [](demo::World& w) { w.texts.Set(495, "Load"); }},
        demo::NamedContent{"menu", [](demo::World& w) { w.texts.Set(495, "Save"); }}},
       false,
       "the text 495 is written by both the saves and the menu content"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the previous case's world, so a file written by an earlier case cannot satisfy or
    // spoil this one.
    std::filesystem::remove_all("world");
    demo::World world;
    world.folder = std::filesystem::absolute("world");
    std::filesystem::create_directories(world.folder);
    // The refusal is checked only by its text on stderr, so stderr is captured around the run
    // alone.
    testing::internal::CaptureStderr();
    demo::RunContents(world, c.contents);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(world.ok, c.ok);
    if (c.ok) {
      EXPECT_EQ(errors, "");
    } else {
      // A substring match: the line may be surrounded by other output.
      EXPECT_NE(errors.find(c.line), std::string::npos) << errors;
    }
    // The first writer's file is the world's; nothing is left of the run's own folders.
    if (c.ok) {
      EXPECT_EQ(ReadFile("world/pic/a.pic"), "A");
      EXPECT_EQ(ReadFile("world/pic/b.pic"), "B");
    }
    // Checked for refused runs too: no working folder may remain whether or not the run succeeded.
    EXPECT_FALSE(std::filesystem::exists("world/.contents"));
  }
}

TEST(DemoContents, AFailedContentIsNamed) {
  demo::World world;
  world.folder = std::filesystem::absolute("world");
  std::filesystem::create_directories(world.folder);
  // This content writes nothing and only clears `ok`, so the only way its failure shows is through
  // RunContents naming it.
  const demo::NamedContent contents[] = {{"movie", [](demo::World& w) { w.ok = false; }}};
  testing::internal::CaptureStderr();
  demo::RunContents(world, contents);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("the movie content failed to write"),
            std::string::npos);
  EXPECT_FALSE(world.ok);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
