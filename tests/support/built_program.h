#pragma once
// Helpers of the end-to-end tests that run the built program headless on a
// copy of the demo world in the test's own folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  std::stringstream text;
  text << stream.rdbuf();
  return text.str();
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

enum class DemoMovie {
  LeftOut,  // start-up finds no movie and shows the title at once
  Included,
};

// Copies the built demo world into the current folder; a failure saying what
// to set when there is none. The opening movie stays behind unless asked for,
// so that a test that clicks the title from its first frames finds it there.
inline testing::AssertionResult CopyDemoWorldHere(DemoMovie movie = DemoMovie::LeftOut) {
  const char* buildDir = std::getenv("QUORVEL_BUILD_DIR");
  if (buildDir == nullptr) {
    return testing::AssertionFailure() << "set QUORVEL_BUILD_DIR to the build folder";
  }
  const std::filesystem::path demo = std::filesystem::path(buildDir) / "demo";
  if (!std::filesystem::exists(demo / "StrRes.bin")) {
    return testing::AssertionFailure() << "no demo world in " << demo.string()
                                       << ": build the demo_world target, or set QUORVEL_BUILD_DIR "
                                          "to a build folder holding it";
  }
  std::filesystem::copy(demo, ".", std::filesystem::copy_options::recursive);
  if (movie == DemoMovie::LeftOut) {
    std::filesystem::remove_all("movie");
  }
  return testing::AssertionSuccess();
}

// Runs the built program in the current folder with the environment settings
// given ("NAME=value ..."); its standard error goes to stderr.txt. The exit
// code, or -1 when it did not exit.
inline int RunBuiltProgram(const std::string& environment) {
  const char* buildDir = std::getenv("QUORVEL_BUILD_DIR");
  if (buildDir == nullptr) {
    return -1;
  }
  const std::string command =
      environment + " \"" + std::string(buildDir) + "/quorvel\" 2> stderr.txt";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
