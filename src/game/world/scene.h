#pragma once
// Entering and leaving a scene: a row of g_SceneTable naming a map file and
// an event-script bank. Entering builds everything the field needs (picture
// cache, draw list, actor list with the leader, map view, ground items, HUD,
// the scene's bank) and runs script 0 of the bank, which places the scene's
// characters and starts its music; leaving fades out and deletes it all.
#include <cstdint>

class Game;
struct SceneRecord;

// The scene entered last (saves store it).
extern std::int32_t g_CurrentScene;

// Sprite flag of the draw-mode word: the sprite shows a character.
inline constexpr std::int32_t SCENE_ACTOR_SPRITE_FLAG = 0x4000000;
// Sprite flag of the draw-mode word: a script placed the sprite on the map,
// and save files keep it.
inline constexpr std::int32_t SCENE_SCRIPT_SPRITE_FLAG = 0x2000000;
// A character a script places: its footprint in cells and the variant of its
// first action.
inline constexpr std::int32_t SCENE_SCRIPT_ACTOR_BOX = 2;
inline constexpr std::int32_t SCENE_SCRIPT_ACTOR_VARIANT = 1;
// Sprite layer of the cursor and the clock, which the field draws itself.
inline constexpr std::int32_t SCENE_SCREEN_LAYER = 5;
// The leader's footprint in cells and step row.
inline constexpr std::int32_t SCENE_LEADER_BOX = 2;
inline constexpr std::int32_t SCENE_LEADER_SPEED = 4;

// Handler of GS_LOAD_SCENE for scene Game.stateArg: builds the scene and
// leaves the game in GS_FIELD (or wherever script 0 sends it). A scene
// outside the table gets no map and an empty bank; with nobody in the party
// nothing is built and the game returns to the title.
bool LoadScene(Game* game);

// Stops the music and fades to black, then deletes whatever of the scene
// exists, each pointer cleared: HUD, bank, actors, the open message box and
// the draw list, map view and picture cache. The cursor and clock sprites go
// with the draw list.
void UnloadScene(Game* game);

// Handler of GS_UNLOAD_SCENE: UnloadScene, then GS_LOAD_SCENE.
bool UnloadSceneState(Game* game);

// The steps of building a scene, which a saved game's load shares.
//
// The scene's row of g_SceneTable; a scene outside the table logs a line and
// gets a record with no map and no bank.
const SceneRecord& SceneRecordOf(std::int32_t scene);
// No click pending, no screen shake; a new picture cache, draw list and
// actor list; no script waiting, no encounter pending, the leader walking.
void Scene_Begin(Game* game);
// A new map view (800 x 600) with the record's map file in the draw list; a
// map that does not load is reported in a box.
void Scene_LoadMap(Game* game, std::int32_t scene, const SceneRecord& record,
                   bool spawnGroundItems);
// The HUD button, the label beside it and the vigor gauge.
void Scene_BuildHud(Game* game);
// Game.sceneScript: a new bank of the record's event-script file (not run).
void Scene_LoadBank(Game* game, const SceneRecord& record);

struct LeaderPlacement {
  std::int32_t variant;  // of the first action: the scene's outdoor flag
  std::int32_t layer;    // sprite layer
  std::int32_t direction;
  std::int32_t column;
  std::int32_t row;
};
// Game.leader: a new actor playing party slot 0 (not owned), standing, its
// sprite showing the stand action of its field set, appended to both lists.
void Scene_PlaceLeader(Game* game, const LeaderPlacement& place);
// The clock and the cursor (at (320, 240), its first shape) on the screen
// layer.
void Scene_AddScreenSprites(Game* game);

// Registers the two handlers.
void RegisterSceneStateHandlers();
