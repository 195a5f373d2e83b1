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

#include "engine/display.h"
#include "engine/surface.h"
#include "game/spine/game.h"
#include "platform/headless/headless_control.h"
#include "platform/headless/presented_frame.h"
#include "targets/fuzz_display.h"
#include "targets/fuzz_game.h"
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

// What an input leaves to be seen: the loader's answer, the frames presented
// (how many, when, the last one) and the message boxes shown.
struct RunTrace {
  bool accepted = false;
  std::uint64_t frames = 0;
  std::uint32_t lastFrameMs = 0;
  std::vector<std::uint16_t> lastFrame;
  std::vector<std::string> boxes;
  bool operator==(const RunTrace&) const = default;
};

RunTrace TraceRun(const FuzzTarget& target, const FuzzSeed& input) {
  RunTrace trace;
  trace.accepted = target.run(input);
  const plat::headless::PresentedFrame& frame = plat::headless::LastPresentedFrame();
  trace.frames = frame.count;
  trace.lastFrameMs = frame.timeMs;
  trace.lastFrame = frame.pixels;
  for (const plat::headless::RecordedMessageBox& box : plat::headless::MessageBoxes()) {
    trace.boxes.push_back(box.text);
  }
  return trace;
}

// The targets keep their fixtures (the game's display among them) across
// inputs and reset what an input changed: an input run after all the others
// must do exactly what it does first after the start, or a finding would not
// replay alone.
TEST(FuzzTargets, AnInputDoesAfterOthersWhatItDoesFirst) {
  for (const FuzzTarget* target : FuzzTargets()) {
    const std::vector<FuzzSeed> seeds = target->seeds();
    std::vector<RunTrace> first;
    for (const FuzzSeed& seed : seeds) {
      target->initialize();
      first.push_back(TraceRun(*target, seed));
    }
    target->initialize();
    for (const FuzzSeed& seed : seeds) {
      target->run(seed);
    }
    for (std::size_t i = seeds.size(); i-- > 0;) {
      EXPECT_TRUE(TraceRun(*target, seeds[i]) == first[i]) << target->name << " seed " << i;
    }
    FuzzSession_Finish();
  }
}

using Leftover = void (*)(Game* game);

// Each leftover, made in one input's game, is seen by the check, and the end
// of the input puts the kept display back (FuzzGame_End aborts otherwise).
void ExpectEachLeftoverSeenAndReset(const std::vector<Leftover>& leftovers) {
  for (std::size_t i = 0; i < leftovers.size(); ++i) {
    Game* game = FuzzGame_Begin();
    EXPECT_TRUE(FuzzDisplay_IsFresh()) << i;
    leftovers[i](game);
    EXPECT_FALSE(FuzzDisplay_IsFresh()) << i;
    FuzzGame_End(game);  // aborts when the reset leaves anything
    EXPECT_TRUE(FuzzDisplay_IsFresh()) << i;
  }
}

// The check the game's targets make after every input sees each thing an
// input may leave on the display they keep, and the reset puts each back.
TEST(FuzzTargets, TheKeptDisplayIsCheckedAndResetAfterEachInput) {
  FuzzGame_Initialize();
  ExpectEachLeftoverSeenAndReset({
      [](Game* game) { Surface_Fill(*game->backSurface, 0x1234); },
      [](Game* game) { Surface_Fill(*game->primarySurface, 0x0001); },
      [](Game* game) { Surface_Fill(*game->sceneSurface, 0xFFFF); },
      [](Game* game) {  // one pixel, the last
        plat::DisplaySurface& pixels = *game->sceneSurface->surface;
        pixels.MutablePixels()[static_cast<std::size_t>(pixels.Width()) * pixels.Height() - 1] = 1;
      },
      [](Game* game) { Display_SetGamma(*game->display, 70, 80, 90); },
  });
  FuzzSession_Finish();
}

// The save screens' snapshot and preview, which the save image target keeps
// with the display, are lent, checked and reset with it.
TEST(FuzzTargets, TheKeptFieldSnapshotIsCheckedAndResetAfterEachInput) {
  const FuzzTarget* target = FindFuzzTarget("save_image");
  ASSERT_NE(target, nullptr);
  target->initialize();
  ExpectEachLeftoverSeenAndReset({
      [](Game* game) { Surface_Fill(*game->previewSurface, 0x4321); },
      [](Game* game) { Surface_Fill(*game->snapshotSurface, 0x0800); },
  });
  FuzzSession_Finish();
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
