#pragma once
// The demo world's two scenes: the village (scene 0), larger than the screen,
// with a ".tcs" background, a fountain, a tree crown over the path and the
// chest lying on the ground; and the house (scene 1), one screen with a
// ".jpg" background. Each has a door with an exit strip to the other in
// front of it, near the scene's start cells. Also the pictures every scene
// shows: the loading picture, the items, the HUD, the vigor gauge and the
// clock.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "datakit/script_builder.h"
#include "demo-world/content/demo_tables.h"

namespace datakit {

inline constexpr std::int32_t DEMO_VILLAGE_SCENE = 0;
inline constexpr std::int32_t DEMO_HOUSE_SCENE = 1;
// The doors a player walks into, [c0, c1) x [r0, r1) in cells: the house's
// in the village, and the house's own way back out. Each is an exit, and so
// is the strip of ground in front of it.
inline constexpr std::array<std::int32_t, 4> DEMO_VILLAGE_DOOR = {19, 5, 23, 8};
inline constexpr std::array<std::int32_t, 4> DEMO_HOUSE_DOOR = {9, 47, 13, 49};

// Texts of the scenes' pictures and music (the map and bank names are the
// tables' texts).
std::span<const DemoText> DemoSceneTexts();

// Writes both maps with their backgrounds under outDir\map and the scenes'
// pictures under outDir\pic (making the folders); false when a file cannot
// be written.
bool WriteDemoScenes(const std::string& outDir);

// Writes both scenes' banks under outDir\script: the village's holds the
// conversation; script 0 of each plays the scene's music.
bool WriteDemoSceneBanks(const std::string& outDir);

}  // namespace datakit
