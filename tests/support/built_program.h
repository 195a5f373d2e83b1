#pragma once
// Helpers of the end-to-end tests that run the built program headless on a
// copy of the demo world in the test's own folder.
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

// Copies the built demo world into the current folder; false when there is none.
inline bool CopyDemoWorldHere() {
  const char* buildDir = std::getenv("QUORVEL_BUILD_DIR");
  if (buildDir == nullptr) {
    return false;
  }
  const std::filesystem::path demo = std::filesystem::path(buildDir) / "demo";
  if (!std::filesystem::exists(demo / "StrRes.bin")) {
    return false;
  }
  std::filesystem::copy(demo, ".", std::filesystem::copy_options::recursive);
  return true;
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
