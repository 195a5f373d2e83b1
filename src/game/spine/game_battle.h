#pragma once
// The game object's battle fields.
#include <cstdint>

struct Actor;
struct ActorList;
struct PicFrame;
struct SpriteList;

struct GameBattleFields {
  PicFrame* battleBackground = nullptr;
  std::uint8_t ringOpen = 0;
  std::uint8_t commandMenuOpen = 0;
  // The battle clock: gauges fill and ready actors act only while it is set.
  std::uint8_t actionDone = 0;
  std::int32_t battleMenuMode = 0;
  std::int32_t battleMenuSel = 0;
  std::int32_t summonCount = 0;
  ActorList* battleActors = nullptr;
  Actor* battleSelected = nullptr;      // the party actor whose command is chosen
  std::int32_t battlePhase = 0;         // the battle's sub-state, 0 on entry
  SpriteList* savedDrawList = nullptr;  // the field's draw list during a battle
};
