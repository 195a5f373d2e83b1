/*
 * Gives each engine test the headless backend and a reset log, reset config options and released
 * input buttons, and shuts the backend down after each test. The helpers write exact bytes into
 * the working folder and read them back.
 */
#pragma once
// Shared set-up of the engine tests: the headless backend, fresh engine
// globals, and small file helpers.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/config_options.h"
#include "engine/input.h"
#include "engine/log.h"
#include "platform/backend.h"
#include "platform/file.h"

class EngineTest : public testing::Test {
 protected:
  void SetUp() override {
    plat::Backend_InitAs(plat::BackendKind::Headless);
    Log_Reset(&g_Log);
    ConfigOptions_Reset(&g_Config);
    Input_ResetButtons();
  }
  void TearDown() override { plat::Backend_Shutdown(); }
};

inline void WriteFile(const std::string& name, const std::string& bytes) {
  // The temporary stream truncates any earlier file and is closed at the end of the statement, so
  // the bytes are on disk before the next line runs.
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

inline void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(name, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be read comes back as "<missing>", so a failed comparison prints a readable
// value.
inline std::string ReadFile(const std::string& name) {
  std::vector<std::uint8_t> bytes;
  if (!plat::ReadWholeFile(name, bytes)) {
    return "<missing>";
  }
  return std::string(bytes.begin(), bytes.end());
}
