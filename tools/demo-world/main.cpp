// quorvel_demo_world OUTDIR: writes the demo world into OUTDIR.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "datakit/font_builder.h"
#include "datakit/str_res_writer.h"
#include "demo_world.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quorvel_demo_world OUTDIR\n");
    // Wrong usage exits with 2, apart from the 1 that main returns when the folder cannot be made
    // or a later write fails.
    return 2;
  }
  demo::World world;
  world.folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(world.folder, error);
  if (error) {
    std::fprintf(stderr, "quorvel_demo_world: cannot make %s: %s\n", argv[1],
                 error.message().c_str());
    return 1;
  }
  // A content that fails clears world.ok, but main still goes on to write the fonts and both text
  // files, so one failure does not stop the others.
  demo::RunRegisteredContents(world);
  // The fonts hold the characters the world's texts use, so they come last.
  std::string allTexts;
  for (const std::string& text : world.texts.texts) {
    allTexts += text;
  }
  // StrRes1.bin starts as a copy of the main texts and gets secondFileTexts on top; those texts
  // also join allTexts, so the fonts cover both files.
  datakit::StrResFile secondFile = world.texts;
  for (const auto& [number, text] : world.secondFileTexts) {
    secondFile.Set(number, text);
    allTexts += text;
  }
  if (!datakit::WriteDemoFonts(world.folder.string(), allTexts)) {
    std::fprintf(stderr, "quorvel_demo_world: cannot write the fonts\n");
    world.ok = false;
  }
  if (!datakit::WriteStrRes(world.folder / "StrRes.bin", world.texts)) {
    std::fprintf(stderr, "quorvel_demo_world: cannot write StrRes.bin\n");
    world.ok = false;
  }
  if (!datakit::WriteStrRes(world.folder / "StrRes1.bin", secondFile)) {
    std::fprintf(stderr, "quorvel_demo_world: cannot write StrRes1.bin\n");
    world.ok = false;
  }
  // Any failed step, whether a content or one of the three writes here, makes the exit code 1.
  return world.ok ? 0 : 1;
}
