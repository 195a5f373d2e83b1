#pragma once
// End-to-end runs of battles: a session played by the built program on a
// fresh copy of the demo world in a folder of its own (so that a test can
// play it twice), its captures read back, and two runs' captures compared.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "support/built_program.h"
#include "support/capture_png.h"

struct RoadRun {
  std::filesystem::path folder;
  int exitCode = -1;
  std::string errors;  // the run's standard error
};

inline RoadRun PlayRoadSession(const std::string& folderName, const std::string& session) {
  RoadRun run;
  run.folder = std::filesystem::absolute(folderName);
  const std::filesystem::path home = std::filesystem::current_path();
  std::filesystem::create_directories(run.folder);
  std::filesystem::current_path(run.folder);
  if (const testing::AssertionResult world = CopyDemoWorldHere(); !world) {
    run.errors = world.message();
  } else {
    WriteText("input.txt", session);
    run.exitCode =
        RunBuiltProgram("QUORVEL_HEADLESS=1 QUORVEL_INPUT=input.txt QUORVEL_CAPTURE=shots");
    run.errors = ReadText("stderr.txt");
  }
  std::filesystem::current_path(home);
  return run;
}

inline std::filesystem::path RoadShotPath(const RoadRun& run, int frame) {
  char name[32];
  std::snprintf(name, sizeof name, "frame_%06d.png", frame);
  return run.folder / "shots" / name;
}

// The capture of `frame`; a black screen (and a failure) without it, so that
// the checks of a run that did not play read pixels that are there.
inline CapturedPicture RoadShot(const RoadRun& run, int frame) {
  CapturedPicture picture;
  EXPECT_TRUE(ReadCapturedPng(RoadShotPath(run, frame).string(), picture)) << frame;
  if (picture.rgb.empty()) {
    picture.width = 800;
    picture.height = 600;
    picture.rgb.assign(std::size_t{800} * 600 * 3, 0);
  }
  return picture;
}

// The run ended by its own close line, with exit code 0 and no message box.
inline void ExpectCleanRun(const RoadRun& run, int frames) {
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.errors.find("message box"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("frames " + std::to_string(frames)), std::string::npos) << run.errors;
}

// Every capture of `first` (its pictures and their presentation times) is,
// byte for byte, the same file in `second`, which has no others.
inline void ExpectSameCaptures(const RoadRun& first, const RoadRun& second) {
  int compared = 0;
  for (const auto& entry : std::filesystem::directory_iterator(first.folder / "shots")) {
    const std::filesystem::path other = second.folder / "shots" / entry.path().filename();
    ++compared;
    EXPECT_TRUE(std::filesystem::exists(other)) << other;
    EXPECT_TRUE(ReadText(entry.path()) == ReadText(other)) << entry.path().filename();
  }
  const auto others = std::distance(std::filesystem::directory_iterator(second.folder / "shots"),
                                    std::filesystem::directory_iterator());
  EXPECT_GT(compared, 0);
  EXPECT_EQ(compared, others);
}
