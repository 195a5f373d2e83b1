#pragma once
// End-to-end runs of battles: a session played by the built program on a
// fresh copy of the demo world in a folder of its own (so that a test can
// play it twice), its captures read back, and two runs' captures compared;
// and the won encounter with the slime that the runs of a victory start from.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "e2e/village_e2e_support.h"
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
  return run.folder / CapturedFramePath("shots", frame);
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

// The fighter's duel left to itself, as runner lines from the title: "New
// game"; the fighter's greeting (a right click) and question (a left click),
// the answer "fight", and a left click on the duel's warning. From then on
// nobody clicks: the friend on auto-battle wears the slime in slot 2 below
// half HP, and its partner in slot 0 gives it its herb (by frame 900).
inline constexpr const char* DUEL_LEFT_TO_ITSELF =
    "5 move 400 272\n10 down left\n11 up left\n"
    "60 move 192 140\n70 tap right\n100 tap left\n125 move 205 513\n130 tap left\n"
    "170 tap left\n";

// The won encounter, as runner lines from the title. From "New game" the hero
// takes the chest's herb and paces the encounter zone until a slime attacks;
// the battle is won with the herb on the friend, the third member's daze (a
// stun) on the slime, the hero's heal and attacks, and the reward panel and
// the three level-up panels (the hero, the friend and the third member rise
// to level 2) are right-clicked. The frames of its milestones:
inline constexpr int SLIME_FIELD_BEFORE = 405;  // the hero in the zone
inline constexpr int SLIME_BATTLE_FIRST = 413;  // the slime attacks
inline constexpr int SLIME_RING_OPEN = 524;     // the hero's command ring
inline constexpr int SLIME_REWARDS = 3200;      // the reward panel
inline constexpr int SLIME_LEVEL_UP = 3220;     // the first level-up panel
inline constexpr int SLIME_FIELD_AFTER = 3310;  // back on the field, free to walk
// The hero then stands in the zone, south of the market.

// Where the reward panel shows, and its dark slate (and the level-up
// panels') over the grass.
inline constexpr PixelBox SLIME_REWARD_PANEL{272, 152, 528, 428};
inline bool IsVictoryPanel(const std::uint8_t* p) {
  return p[0] < 60 && p[1] < 70 && p[2] < 70 && p[1] > 35;
}

namespace slime_victory {

// The chest's herb, then back to the start and down the south path into the
// zone, west, then east and west by turns: the slime attacks at frame 413.
inline constexpr const char* kToTheZone =
    "5 move 400 272\n10 down left\n11 up left\n"      // New game
    "40 move 370 210\n41 down left\n75 up left\n"     // above the chest
    "80 move 366 246\n82 tap right\n110 tap right\n"  // its herb, the box closed
    "120 move 240 182\n121 down left\n150 up left\n"  // back to the start
    "160 move 240 590\n161 down left\n325 move 5 480\n405 move 790 480\n"
    "415 up left\n416 move 600 250\n445 move 5 480\n";

// Battle commands, each a click on the member once ready, a ring button once
// the ring has slid in, a menu row, a target. The hero (slot 5) and the third
// member (slot 1) are played by hand; the friend (slot 0) fights on its own.
inline constexpr const char* kCommands =
    "500 move 745 424\n502 tap left\n"  // the hero: item, usable items, the herb, the friend
    "526 move 421 293\n528 tap left\n534 move 372 212\n536 tap left\n"
    "542 move 365 245\n544 tap left\n550 move 419 495\n552 tap left\n"
    "594 move 557 434\n596 tap left\n"  // the third member: magic, the daze, the slime
    "618 move 295 294\n620 tap left\n626 move 367 245\n628 tap left\n"
    "634 move 387 215\n636 tap left\n"
    "690 move 745 424\n692 tap left\n"  // the hero: magic, the heal (second row), the third
    "714 move 295 294\n716 tap left\n722 move 367 267\n724 tap left\n"
    "730 move 557 434\n732 tap left\n"
    "792 move 557 434\n794 tap left\n"  // the third member attacks, then the hero
    "816 move 359 237\n818 tap left\n824 move 387 215\n826 tap left\n"
    "870 move 745 424\n872 tap left\n894 move 359 237\n896 tap left\n"
    "902 move 387 215\n904 tap left\n";

// The reward panel, then the level-up panels of the three who rose, a right
// click each.
inline constexpr const char* kPanelsTaken =
    "3210 tap right\n3230 tap right\n3250 tap right\n3270 tap right\n";

}  // namespace slime_victory

// From frame 950 the hero attacks whenever he can: every 40 frames a click on
// him, on the ring's attack button and on the slime (clicks that find him
// busy do nothing), until the slime has fallen (the reward panel shows from
// frame 3190; the slime heals itself with its herbs while it can).
inline std::string SlimeVictorySession() {
  std::string lines = std::string(slime_victory::kToTheZone) + slime_victory::kCommands;
  for (int frame = 950; frame < 3180; frame += 40) {
    const std::string at[] = {std::to_string(frame),      std::to_string(frame + 2),
                              std::to_string(frame + 24), std::to_string(frame + 26),
                              std::to_string(frame + 32), std::to_string(frame + 34)};
    lines += at[0] + " move 745 424\n" + at[1] + " tap left\n" + at[2] + " move 359 237\n" + at[3] +
             " tap left\n" + at[4] + " move 387 215\n" + at[5] + " tap left\n";
  }
  return lines + slime_victory::kPanelsTaken;
}
