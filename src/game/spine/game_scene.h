#pragma once
// The game object's draw lists and scene.
#include <cstdint>

struct SpriteList;
struct MapView;

struct GameSceneFields {
  SpriteList* drawList = nullptr;
  SpriteList* battleDrawList = nullptr;
  // Argument of the next state: the scene for GS_LOAD_SCENE, the shop row for
  // GS_ENTER_SHOP, the text number of the menu bank.
  std::int32_t stateArg = 0;
  std::int32_t monsterGroupId = 0;
  std::int32_t fightId = 0;
  std::int32_t leaderIdleTicks = 0;
  MapView* mapView = nullptr;
};
