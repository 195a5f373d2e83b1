// Walking into a door with the left button held enters, whatever side the
// leader comes from: the house's door in the village from the south, the
// south-east at several angles, the east, the west and the south-west; the
// house's door back out, in its bottom wall, from above and from either
// side. Still holding the button after the scene change, he walks on in and
// is not sent back out. Each approach is its own short run in process
// through WinMain, a wrapper around the field noting the scene, the
// leader's cell and the camera frame by frame.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "demo-world/content/demo_scenes.h"
#include "game/world/actor.h"
#include "game/world/field_frame.h"
#include "game/world/map_view.h"
#include "in_process_e2e_support.h"
#include "support/built_program.h"

namespace {
namespace QUORVEL_UNITY_FILE {

struct Noted {
  std::int32_t scene = 0;
  std::int32_t column = 0;
  std::int32_t row = 0;
  std::int32_t cameraX = 0;
  std::int32_t cameraY = 0;
};

std::map<std::uint64_t, Noted> g_noted;

void Note(Game* game) {
  if (game->leader != nullptr && game->mapView != nullptr) {
    g_noted[plat::headless::FrameCount() - 1] = {g_CurrentScene, game->leader->tileX,
                                                 game->leader->tileY, game->mapView->cameraX,
                                                 game->mapView->cameraY};
  }
}

// A new game: the village from about frame 20, the start cells just south of
// the strip in front of the house's door.
constexpr const char* kNewGame = "5 move 400 272\n10 down left\n11 up left\n";
constexpr int kIntoTheHouse = 25;  // the house's runs walk in first, up from the start
// Up to two walks of 24 frames take the leader to where the approach starts;
// then the pointer is held on the door.
constexpr int kWalkFrom = 70;
constexpr int kWalkFrames = 24;
constexpr int kDoorFrom = 125;
constexpr int kDoorFrames = 60;  // the budget: a few seconds' walk

struct Point {
  int x = 0, y = 0;
};

struct Cell {
  std::int32_t column = 0, row = 0;
};

enum class Aim { West, Middle, East };  // the door's cell the pointer is on

struct Approach {
  const char* name;
  std::int32_t scene;          // where the leader walks into its door
  std::array<Point, 2> walks;  // pointer places held in turn; (0, 0) for none
  Cell from;                   // the leader's cell where the walks end
  Aim aim;
};

constexpr std::int32_t kVillage = datakit::DEMO_VILLAGE_SCENE;
constexpr std::int32_t kHouse = datakit::DEMO_HOUSE_SCENE;

constexpr Approach kApproaches[] = {
    {"village, from the start", kVillage, {}, {20, 15}, Aim::Middle},
    {"village, from down the path", kVillage, {{{246, 310}}}, {20, 25}, Aim::Middle},
    {"village, from the south-east", kVillage, {{{330, 250}}}, {25, 22}, Aim::East},
    {"village, from the south-east, steep", kVillage, {{{280, 290}}}, {22, 25}, Aim::Middle},
    {"village, from the south-east, flat", kVillage, {{{395, 200}}}, {30, 19}, Aim::East},
    {"village, from the east", kVillage, {{{395, 190}, {395, 65}}}, {30, 11}, Aim::East},
    {"village, from the west", kVillage, {{{110, 190}, {110, 65}}}, {11, 11}, Aim::West},
    {"village, from the south-west", kVillage, {{{110, 190}, {110, 290}}}, {13, 19}, Aim::Middle},
    {"house, from above", kHouse, {{{130, 300}}}, {10, 33}, Aim::Middle},
    {"house, from the north-east", kHouse, {{{330, 330}}}, {18, 33}, Aim::West},
    {"house, from the east", kHouse, {{{400, 530}, {400, 530}}}, {26, 42}, Aim::East},
    {"house, from the west", kHouse, {{{40, 500}}}, {6, 44}, Aim::West},
};

std::string Line(int frame, const std::string& what) {
  return std::to_string(frame) + " " + what + "\n";
}
std::string Move(Point at) {
  return "move " + std::to_string(at.x) + " " + std::to_string(at.y);
}

// The middle of the door's cell aimed at, on screen: both doors are seen
// with the camera at the map's corner.
Point DoorPointer(const std::array<std::int32_t, 4>& door, Aim aim) {
  constexpr int kCell = 12;
  const int column = aim == Aim::West   ? door[0]
                     : aim == Aim::East ? door[2] - 1
                                        : (door[0] + door[2]) / 2;
  return {column * kCell + kCell / 2, (door[1] + door[3]) * kCell / 2};
}

std::string DoorHeld(int from, int frames, const std::array<std::int32_t, 4>& door, Aim aim) {
  return Line(from, Move(DoorPointer(door, aim))) + Line(from + 1, "down left") +
         Line(from + frames, "up left");
}

std::string Session(const Approach& approach) {
  const bool village = approach.scene == kVillage;
  std::string session = kNewGame;
  if (!village) {
    session += DoorHeld(kIntoTheHouse, 15, datakit::DEMO_VILLAGE_DOOR, Aim::Middle);
  }
  int frame = kWalkFrom;
  for (const Point& walk : approach.walks) {
    if (walk.x != 0 || walk.y != 0) {
      session += Line(frame, Move(walk)) + Line(frame + 1, "down left") +
                 Line(frame + kWalkFrames, "up left");
    }
    frame += kWalkFrames + 2;
  }
  const auto& door = village ? datakit::DEMO_VILLAGE_DOOR : datakit::DEMO_HOUSE_DOOR;
  return session + DoorHeld(kDoorFrom, kDoorFrames, door, approach.aim) +
         Line(kDoorFrom + kDoorFrames + 1, "close");
}

// The cells the leader stands on from the door's frames on, each once.
std::string Walked() {
  std::string walked;
  Noted last{-1, -1, -1};
  for (auto it = g_noted.lower_bound(kDoorFrom); it != g_noted.end(); ++it) {
    const Noted& noted = it->second;
    if (noted.column != last.column || noted.row != last.row || noted.scene != last.scene) {
      walked += " (" + std::to_string(noted.column) + ", " + std::to_string(noted.row) + ")";
      last = noted;
    }
  }
  return walked;
}

TEST(HouseDoorEndToEnd, WalkingIntoTheDoorFromAnySideEnters) {
  ASSERT_TRUE(CopyDemoWorldHere());
  for (const Approach& approach : kApproaches) {
    g_noted.clear();
    RunDemoInProcess(Session(approach).c_str(), "shots",
                     {{GS_FIELD, NotingAfter<UpdateField, Note>}});
    const auto from = g_noted.lower_bound(kDoorFrom);
    ASSERT_NE(from, g_noted.end()) << approach.name;
    const Noted start = from->second;
    EXPECT_EQ(start.scene, approach.scene) << approach.name;
    EXPECT_EQ(start.column, approach.from.column) << approach.name;
    EXPECT_EQ(start.row, approach.from.row) << approach.name;
    EXPECT_EQ(start.cameraX, 0) << approach.name;
    EXPECT_EQ(start.cameraY, 0) << approach.name;
    const auto entered = FirstNotedFrom(g_noted, kDoorFrom, [&approach](const Noted& noted) {
      return noted.scene != approach.scene;
    });
    if (entered == g_noted.end()) {
      ADD_FAILURE() << approach.name << ": the leader walks" << Walked();
      continue;
    }
    // Still holding the button there, he walks on in, not back out.
    const auto back = FirstNotedFrom(g_noted, entered->first, [&approach](const Noted& noted) {
      return noted.scene == approach.scene;
    });
    EXPECT_EQ(back, g_noted.end()) << approach.name << ": sent back at frame " << back->first;
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
