// Every test runs in a fresh temporary folder, because the game writes its log,
// configuration and saves into the current directory. A test program run by
// hand gets the settings ctest gives it, so it finds the source tree and the
// built game and demo world by itself; a setting already made is kept.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
namespace QUORVEL_UNITY_FILE {

class TemporaryWorkingFolder : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      std::abort();
    }
    folder_ = pattern;
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
  }

  void OnTestEnd(const testing::TestInfo& info) override {
    std::filesystem::current_path(previous_);
    if (info.result()->Passed() || std::getenv("QUORVEL_KEEP_TEST_FOLDERS") == nullptr) {
      std::error_code ignored;
      std::filesystem::remove_all(folder_, ignored);
    }
  }

 private:
  std::filesystem::path folder_;
  std::filesystem::path previous_;
};

// The environment ctest runs every test program with (tests/CMakeLists.txt).
void SetDefaultEnvironment() {
  setenv("QUORVEL_SOURCE_DIR", QUORVEL_TEST_SOURCE_DIR, 0);
  setenv("QUORVEL_BUILD_DIR", QUORVEL_TEST_BUILD_DIR, 0);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace

int main(int argc, char** argv) {
  QUORVEL_UNITY_FILE::SetDefaultEnvironment();
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(
      new QUORVEL_UNITY_FILE::TemporaryWorkingFolder);
  return RUN_ALL_TESTS();
}
