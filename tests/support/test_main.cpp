// Every test runs in a fresh temporary folder, because the game writes its log,
// configuration and saves into the current directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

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

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new TemporaryWorkingFolder);
  return RUN_ALL_TESTS();
}
