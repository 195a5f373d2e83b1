// A player walks up to a villager, or to a place, by holding the left button
// with the pointer on him. The leader steps toward the pointer and stands when the
// cell he would enter is taken by someone: another person is no obstacle to
// the way he looks for, only to his step, so a villager standing across that
// way stops him for good. The village keeps its people out of each other's
// way: from the start, a hold on any villager walks the leader up to him,
// within talking reach, and a hold on the well or the smithy's door walks
// him there (and on from the well to the fighter). Each case is a new game in process through
// WinMain, a wrapper around the field keeping the pointer on the villager's chest as the village
// scrolls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "demo-world/content/demo_battle.h"
#include "demo-world/content/demo_battle_commands.h"
#include "demo-world/content/demo_crafting.h"
#include "demo-world/content/demo_shop.h"
#include "demo-world/content/demo_village.h"
#include "engine/sprite.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"
#include "game/world/field_frame.h"
#include "game/world/map_view.h"
#include "in_process_e2e_support.h"
#include "platform/headless/headless_control.h"
#include "platform/messages.h"
#include "support/built_program.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr std::uint64_t kPointFrom = 20;  // the village is up
// Each goal gets a hold of its own, the first from this frame on.
constexpr std::uint64_t kFirstHold = 30;
constexpr std::uint64_t kHoldFrames = 170;
constexpr std::uint64_t kGoalFrames = kHoldFrames + 10;
// Talking needs the partner within four cells on both axes; the leader
// stands once the pointer is within a 20-pixel step of him, three cells.
constexpr std::int32_t kTalkReach = 4;
constexpr std::int32_t kPlaceReach = 3;
constexpr std::int32_t kChestHeight = 20;  // pixels above a villager's feet

// Where a hold aims: a villager's chest, or a place of the map.
struct Goal {
  const char* what;
  std::int32_t villager;  // actor id, or 0 for the place
  std::int32_t column = 0, row = 0;
};

struct Walk {
  Goal goal;
  std::int32_t startColumn = 0, startRow = 0;
  bool moved = false;
  // The nearest the leader came to the goal during the hold, in cells on
  // the farther axis.
  std::int32_t nearest = std::numeric_limits<std::int32_t>::max();
};
std::vector<Walk> g_walks;

const Actor* FindActor(Game* game, std::int32_t id) {
  for (const Actor* actor = game->actors != nullptr ? game->actors->head : nullptr;
       actor != nullptr; actor = actor->next) {
    if (actor->id == id && actor != game->leader) {
      return actor;
    }
  }
  return nullptr;
}

void Note(Game* game) {
  const std::uint64_t frame = plat::headless::FrameCount() - 1;
  if (game->leader == nullptr || game->mapView == nullptr || frame < kPointFrom) {
    return;
  }
  const std::uint64_t index = frame < kFirstHold ? 0 : (frame - kFirstHold) / kGoalFrames;
  if (index >= g_walks.size()) {
    return;
  }
  Walk& walk = g_walks[index];
  const Actor& leader = *game->leader;
  const std::uint64_t intoHold = frame < kFirstHold ? 0 : (frame - kFirstHold) % kGoalFrames;
  std::int32_t x = walk.goal.column * 12 + 6;
  std::int32_t y = walk.goal.row * 12 + 6;
  if (walk.goal.villager != 0) {
    const Actor* villager = FindActor(game, walk.goal.villager);
    if (villager == nullptr || villager->sprite == nullptr) {
      return;
    }
    walk.goal.column = villager->tileX;
    walk.goal.row = villager->tileY;
    x = villager->sprite->x;
    y = villager->sprite->y - kChestHeight;
  }
  if (frame < kFirstHold || intoHold == 0) {
    walk.startColumn = leader.tileX;
    walk.startRow = leader.tileY;
  } else if (intoHold < kHoldFrames) {
    walk.moved = walk.moved || leader.tileX != walk.startColumn || leader.tileY != walk.startRow;
    walk.nearest = std::min(walk.nearest, std::max(std::abs(leader.tileX - walk.goal.column),
                                                   std::abs(leader.tileY - walk.goal.row)));
  }
  plat::headless::PushMessage(
      plat::WM_MOUSEMOVE, 0,
      plat::MakePointerLParam(x - game->mapView->cameraX, y - game->mapView->cameraY));
}

TEST(VillageWalkEndToEnd, AHoldOnAVillagerOrAPlaceWalksTheLeaderThere) {
  ASSERT_TRUE(CopyDemoWorldHere());
  using namespace datakit;
  const Goal well{"the well's east side", 0, DEMO_WELL_BACK_COLUMN, DEMO_WELL_ROW};
  const Goal fighter{"the fighter", DEMO_FIGHTER_ID};
  // Each run from the start: the goals in turn.
  const std::vector<std::vector<Goal>> runs = {
      {fighter},
      {Goal{"the summoner", DEMO_SUMMONER_ACTOR}},
      {Goal{"the smith", DEMO_SMITH_ID}},
      {Goal{"the girl", DEMO_GIRL_ID}},
      {Goal{"the merchant", DEMO_MERCHANT_ID}},
      {Goal{"the brewer", DEMO_BREWER_ACTOR}},
      {Goal{"the travelling merchant", DEMO_MERCHANT_MEMBER_ACTOR}},
      {Goal{"the smithy's door", 0, DEMO_SMITHY_DOOR_COLUMN, DEMO_SMITHY_DOOR_ROW + 2}},
      {well, fighter},
  };
  for (const std::vector<Goal>& goals : runs) {
    g_walks.clear();
    for (const Goal& goal : goals) {
      g_walks.push_back(Walk{goal});
    }
    std::string session = "5 move 400 272\n10 down left\n11 up left\n";  // New game
    for (std::size_t k = 0; k < goals.size(); ++k) {
      const std::uint64_t from = kFirstHold + k * kGoalFrames;
      session +=
          std::to_string(from) + " down left\n" + std::to_string(from + kHoldFrames) + " up left\n";
    }
    session += std::to_string(kFirstHold + goals.size() * kGoalFrames) + " close\n";
    RunDemoInProcess(session.c_str(), "shots", {{GS_FIELD, NotingAfter<UpdateField, Note>}});
    for (const Walk& walk : g_walks) {
      SCOPED_TRACE(walk.goal.what);
      EXPECT_TRUE(walk.moved) << "from " << walk.startColumn << ", " << walk.startRow;
      EXPECT_LE(walk.nearest, walk.goal.villager != 0 ? kTalkReach : kPlaceReach)
          << "from " << walk.startColumn << ", " << walk.startRow;
    }
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
