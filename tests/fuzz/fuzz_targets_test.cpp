// The fuzz targets as normal tests: every seed is accepted by its loader, and
// every checked-in finding (tests/fuzz-regressions/<target>/) goes through its
// target again, where the sanitizers of this build would report any fault.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "targets/fuzz_session.h"
#include "targets/fuzz_target.h"

namespace {
namespace QUORVEL_UNITY_FILE {

std::vector<std::uint8_t> ReadHostFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FuzzTargets, SeedsAreAcceptedByTheirLoaders) {
  for (const FuzzTarget* target : FuzzTargets()) {
    target->initialize();
    const std::vector<FuzzSeed> seeds = target->seeds();
    EXPECT_FALSE(seeds.empty()) << target->name;
    for (std::size_t i = 0; i < seeds.size(); ++i) {
      EXPECT_TRUE(target->run(seeds[i])) << target->name << " seed " << i;
      // The same input twice gives the same answer: nothing carries over.
      EXPECT_TRUE(target->run(seeds[i])) << target->name << " seed " << i;
    }
    FuzzSession_Finish();
  }
}

TEST(FuzzTargets, CheckedInFindingsReplayClean) {
  const char* source = std::getenv("QUORVEL_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  const std::filesystem::path root = std::filesystem::path(source) / "tests" / "fuzz-regressions";
  ASSERT_TRUE(std::filesystem::is_directory(root));
  for (const auto& folder : std::filesystem::directory_iterator(root)) {
    if (!folder.is_directory()) {
      continue;
    }
    const FuzzTarget* target = FindFuzzTarget(folder.path().filename().string());
    ASSERT_NE(target, nullptr) << "no target for " << folder.path();
    target->initialize();
    for (const auto& finding : std::filesystem::directory_iterator(folder.path())) {
      SCOPED_TRACE(finding.path().string());
      target->run(ReadHostFile(finding.path()));
    }
    FuzzSession_Finish();
  }
}

TEST(FuzzInput, PiecesReadBackWhatWasJoined) {
  const std::vector<std::uint8_t> a = {1, 2, 3};
  const std::vector<std::uint8_t> b = {};
  const std::vector<std::uint8_t> c = {9, 9};
  const std::vector<std::uint8_t> joined = WithSelector(7, JoinFuzzPieces({a, b, c}));
  FuzzInput input(joined);
  EXPECT_EQ(input.TakeByte(), 7);
  const auto first = input.TakePiece();
  EXPECT_EQ(std::vector<std::uint8_t>(first.begin(), first.end()), a);
  EXPECT_TRUE(input.TakePiece().empty());
  EXPECT_EQ(std::vector<std::uint8_t>(input.Rest().begin(), input.Rest().end()), c);
  // A length past the end is cut there; what is missing reads as empty.
  const std::vector<std::uint8_t> cut = {0xFF, 0xFF, 0, 0, 5};
  FuzzInput cutInput(cut);
  EXPECT_EQ(cutInput.TakePiece().size(), 1u);
  EXPECT_TRUE(cutInput.TakePiece().empty());
  EXPECT_EQ(cutInput.TakeByte(), 0);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
