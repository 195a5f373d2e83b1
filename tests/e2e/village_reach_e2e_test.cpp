// The sign by the start answers a right click from where a first-time player
// stops when he walks up to it: in front of it and to either side, a few
// cells off, not only from the cells that touch it. Each case is a new game
// in process through WinMain: a walk to the stand, then a right click on the
// sign, whose box opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "demo-world/content/demo_village.h"
#include "game/world/field_frame.h"
#include "in_process_e2e_support.h"
#include "support/built_program.h"
#include "village_e2e_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// The leader's cell once he stands, noted at the right click.
std::int32_t g_column = 0;
std::int32_t g_row = 0;
constexpr std::uint64_t kClick = 100;

void Note(Game* game) {
  if (plat::headless::FrameCount() - 1 == kClick && game->leader != nullptr) {
    g_column = game->leader->tileX;
    g_row = game->leader->tileY;
  }
}

// The pointer that walks the leader to about cell (column, row) of the
// unscrolled village, from the start (his feet a cell below and left of the
// pointer's cell; he stops within a cell of it).
std::string WalkTo(std::int32_t column, std::int32_t row) {
  return std::to_string(column * 12 + 18) + " " + std::to_string(row * 12 - 6);
}

constexpr PixelBox kSayBox{160, 460, 400, 560};

TEST(VillageReachEndToEnd, TheSignAnswersFromWhereAPlayerStops) {
  ASSERT_TRUE(CopyDemoWorldHere());
  struct Stand {
    const char* where;
    std::int32_t column, row;
  };
  using datakit::DEMO_SIGN_COLUMN;
  using datakit::DEMO_SIGN_ROW;
  for (const Stand& stand : {Stand{"in front", DEMO_SIGN_COLUMN, DEMO_SIGN_ROW + 2},
                             Stand{"west", DEMO_SIGN_COLUMN - 3, DEMO_SIGN_ROW},
                             Stand{"south-west", DEMO_SIGN_COLUMN - 2, DEMO_SIGN_ROW + 1}}) {
    SCOPED_TRACE(stand.where);
    const std::string session =
        "5 move 400 272\n10 down left\n11 up left\n"  // New game
        "50 move " +
        WalkTo(stand.column, stand.row) +
        "\n51 down left\n90 up left\n"
        "99 move " +
        std::to_string(DEMO_SIGN_COLUMN * 12 + 6) + " " + std::to_string(DEMO_SIGN_ROW * 12 + 6) +
        "\n100 tap right\n"
        "110 capture\n120 close\n";
    g_column = g_row = 0;
    RunDemoInProcess(session.c_str(), "shots", {{GS_FIELD, NotingAfter<UpdateField, Note>}});
    // He stopped off the cells that touch the sign.
    EXPECT_GE(std::max(std::abs(g_column - DEMO_SIGN_COLUMN), std::abs(g_row - DEMO_SIGN_ROW)), 2)
        << g_column << ", " << g_row;
    EXPECT_GT(CountIn(Shot(110), kSayBox, IsSayBoxParchment), 16000) << "the sign's box";
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
