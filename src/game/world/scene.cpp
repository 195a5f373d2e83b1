/*
 * Builds and tears down a field scene. LoadScene runs as the load-state handler and picks a
 * leader. It then creates, in order, the picture cache, draw list and actor list, the map view,
 * the HUD, the script bank, the leader actor and the screen sprites. Scene_Begin must come first
 * because later steps append to its lists. Last, it enters the field state and runs the scene
 * script from its first instruction. UnloadScene frees each object that is present and nulls its
 * pointer, so a second unload does nothing. The picture cache goes last, and the unload handler
 * then asks for a new load.
 */
#include "game/world/scene.h"

#include <cstdio>
#include <string>

#include "engine/anim_script_globals.h"
#include "engine/button.h"
#include "engine/display.h"
#include "engine/log.h"
#include "engine/picture_cache.h"
#include "engine/script_vars.h"
#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "engine/text_label.h"
#include "engine/text_res.h"
#include "game/save/map_object_states.h"
#include "game/script/event_script.h"
#include "game/script/event_script_dialogue.h"
#include "game/script/script_bank.h"
#include "game/sound/game_music.h"
#include "game/spine/game.h"
#include "game/spine/game_state_table.h"
#include "game/tables/game_tables.h"
#include "game/ui/cursor_shape.h"
#include "game/ui/screen_fade.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"
#include "game/world/field.h"
#include "game/world/field_frame.h"
#include "game/world/loading_picture.h"
#include "game/world/map_view.h"
#include "platform/message_box.h"

// The scene last loaded, set before its map loads.
std::int32_t g_CurrentScene = 0;

namespace {

constexpr const char* kMapFailedCaption =
    "\xA6\x61\xB9\xCF\xC5\xAA\xA8\xFA\xA5\xA2\xB1\xD1" /* 地圖讀取失敗 */;
// Takes the scene number, the map's text id and the path, in the order Scene_LoadMap passes them.
constexpr const char* kMapFailedFormat =
    "\xB3\xF5\xB4\xBA:%d,\xB9\xCF\xC0\xC9\xA6\x57\xBA\xD9:%d,%s" /* 場景:%d,圖檔名稱:%d,%s */;

// The HUD: the party-menu button, the label beside it and the vigor gauge.
constexpr std::int32_t kHudPicture = 12;
constexpr std::int32_t kVigorPicture = 13;
constexpr std::int32_t kClockPicture = 15;
constexpr std::int32_t kCursorPicture = 1;
constexpr std::int32_t kNoCaption = -1;
constexpr std::int32_t kNoSound = -1;

// The record of a scene outside the table: no map, no bank.
constexpr SceneRecord kNoScene{0, -1, -1, -1, {}, 0, 0, 0, 0, 0, {}};

// A missing string yields an empty path instead of a std::string built from null.
const char* TextOrEmpty(Game* game, std::int32_t id) {
  const char* text = TextRes_GetString(&game->textRes, id);
  return text != nullptr ? text : "";
}

// Null when the game has no display.
plat::DisplayDevice* DirectDrawOf(Game* game) {
  return game->display != nullptr ? Display_GetDirectDraw(*game->display) : nullptr;
}

// The leader is party slot 0. When that slot is empty the members move up
// to the first slots in slot order, as a load leaves them; a filled slot 0
// leaves the party as it is, holes and all. False when nobody is left.
bool PickLeader(Game* game) {
  // Example: party {null, A, null, B} swaps A into slot 0, then B into slot 1, giving {A, B, null,
  // null} and true.
  if (game->party[0] != nullptr) {
    return true;
  }
  int filled = 0;
  for (CharacterRecord*& member : game->party) {
    if (member != nullptr) {
      std::swap(game->party[filled++], member);
    }
  }
  return filled > 0;
}

template <typename Object, typename Delete>
void DeleteIfPresent(Object*& object, Delete remove) {
  if (object != nullptr) {
    remove(object);
    object = nullptr;
  }
}

}  // namespace

const SceneRecord& SceneRecordOf(std::int32_t scene) {
  // Both the fallback and the table are static, so the returned reference stays valid.
  if (scene < 0 || scene >= SCENE_TABLE_CAPACITY) {
    Log_Printf(&g_Log, "Scene %d lies outside the scene table\n", scene);
    return kNoScene;
  }
  return g_SceneTable[static_cast<std::size_t>(scene)];
}

void Scene_Begin(Game* game) {
  game->lastClickTime = 0;
  // The shake is zeroed so the new scene's first draw starts at the camera.
  g_ScreenShakeX = 0;
  g_ScreenShakeY = 0;
  g_PictureCache = new PictureCache;
  PictureCache_Construct(*g_PictureCache, &game->textRes, DirectDrawOf(game));
  game->drawList = new SpriteList;
  SpriteList_Construct(*game->drawList);
  game->actors = new ActorList;
  ActorList_Construct(*game->actors);
  game->scriptWaiting = 0;
  game->encounterPending = 0;
  game->leaderGait = ACTOR_GAIT_WALK;
}

void Scene_LoadMap(Game* game, std::int32_t scene, const SceneRecord& record,
                   bool spawnGroundItems) {
  // The view exists even when the load fails: the failure only shows a box, and the scene goes on
  // with whatever the view holds.
  game->mapView = new MapView;
  MapView_Construct(*game->mapView, DirectDrawOf(game));
  MapView_SetViewSize(*game->mapView, MAP_VIEW_WIDTH, MAP_VIEW_HEIGHT);
  const std::string path = TextOrEmpty(game, record.mapTextId);
  if (!MapView_Load(*game->mapView, path, game->drawList, spawnGroundItems)) {
    char text[1200];
    // A path too long for the buffer is cut off by snprintf.
    std::snprintf(text, sizeof text, kMapFailedFormat, scene, record.mapTextId, path.c_str());
    plat::MessageBox(nullptr, text, kMapFailedCaption);
  }
}

void Scene_BuildHud(Game* game) {
  game->hudButton = new Button;
  Button_Construct(*game->hudButton);
  Button_Setup(*game->hudButton, kHudPicture, 700, 0, 1, 0, kNoCaption, kNoSound);
  game->hudLabel = new TextLabel;
  TextLabel_Construct(*game->hudLabel);
  TextLabel_Setup(*game->hudLabel, kHudPicture, 100, 3, 2, kNoCaption);
  game->vigorGauge = new TextLabel;
  TextLabel_Construct(*game->vigorGauge);
  TextLabel_Setup(*game->vigorGauge, kVigorPicture, 778, 458, 1, kNoCaption);
}

void Scene_PlaceLeader(Game* game, const LeaderPlacement& place) {
  Actor* leader = new Actor;
  Actor_Construct(*leader);
  ActorList_Append(*game->actors, leader);
  game->leader = leader;
  // The actor points at the record in party slot 0, which PickLeader must have filled.
  leader->record = game->party[0];
  leader->id = leader->record->id;
  leader->ownsRecord = 0;
  Sprite* sprite = SpriteList_Append(*game->drawList);
  sprite->drawMode = SCENE_ACTOR_SPRITE_FLAG;
  sprite->layer = place.layer;
  // A set row outside the table leaves the sprite without a picture.
  if (const AniSetRecord* set = FindAniSet(leader->record->fieldAnimSet)) {
    const AniActionEntry& stand = set->actions[0];
    Sprite_Load(*sprite, stand.picture, nullptr);
    sprite->frameBase = stand.startFrame;
    sprite->frameCount = stand.framesPerDirection;
    sprite->ticksPerFrame = stand.ticksPerFrame;
  }
  leader->sprite = sprite;
  leader->boxW = SCENE_LEADER_BOX;
  leader->boxH = SCENE_LEADER_BOX;
  leader->speed = SCENE_LEADER_SPEED;
  leader->direction = place.direction;
  Actor_SetAction(*leader, place.variant, ACTOR_ACTION_STAND, nullptr);
  Actor_SetTilePos(*leader, place.column, place.row);
}

namespace {

Sprite* AppendScreenSprite(Game* game, std::int32_t picture) {
  Sprite* sprite = SpriteList_Append(*game->drawList);
  Sprite_Load(*sprite, picture, nullptr);
  sprite->drawMode = SDM_ALPHA;
  sprite->layer = SCENE_SCREEN_LAYER;
  return sprite;
}

}  // namespace

void Scene_AddScreenSprites(Game* game) {
  game->clockSprite = AppendScreenSprite(game, kClockPicture);
  game->cursorSprite = AppendScreenSprite(game, kCursorPicture);
  // The cursor starts at (320, 240).
  Sprite_SetPos(*game->cursorSprite, 320, 240);
  game->cursorSprite->ticksPerFrame = 1;
  SetCursorShape(0);
}

bool LoadScene(Game* game) {
  if (!PickLeader(game)) {
    // Nothing has been allocated yet, so going back to the title needs no unload, and the handler
    // still returns true.
    Log_Printf(&g_Log, "Scene %d has nobody to lead\n", game->stateArg);
    game->state = GS_RETURN_TO_TITLE;
    return true;
  }
  const std::int32_t scene = game->stateArg;
  ShowLoadingPicture(game);
  g_EncounterSteps = 0;
  // Reset before Scene_Begin, so the new scene starts without the previous one's encounter count
  // or shake.
  g_ScriptVars[SCRIPT_VAR_SCREEN_SHAKE] = 0;
  Scene_Begin(game);
  const SceneRecord& record = SceneRecordOf(scene);
  game->sceneLit = record.lit;
  g_CurrentScene = scene;
  Scene_LoadMap(game, scene, record, true);
  // Runs after the map has loaded, because it reads the map view.
  CollectMapObjectStates(game->mapView);
  Scene_BuildHud(game);
  Scene_LoadBank(game, record);
  Scene_PlaceLeader(game, LeaderPlacement{record.outdoor, 1, 0, record.startX, record.startY});
  Scene_AddScreenSprites(game);
  game->state = GS_FIELD;
  // The program counter is reset so the scene script starts from its beginning.
  game->sceneScript->pc = 0;
  RunEventScript(game, game->sceneScript, 0, false);
  HideLoadingPicture();
  return true;
}

void Scene_LoadBank(Game* game, const SceneRecord& record) {
  game->sceneScript = new ScriptBank;
  ScriptBank_Construct(game->sceneScript);
  ScriptBank_Load(game->sceneScript, TextRes_GetString(&game->textRes, record.scriptTextId));
}

void UnloadScene(Game* game) {
  g_ScriptVars[SCRIPT_VAR_CAMERA_TARGET] = 0;
  Game_StopMusic(game);
  FadeToBlack(game);
  DeleteIfPresent(game->hudButton, Button_Delete);
  DeleteIfPresent(game->hudLabel, TextLabel_Delete);
  DeleteIfPresent(game->vigorGauge, TextLabel_Delete);
  DeleteIfPresent(game->sceneScript, [](ScriptBank* bank) {
    ScriptBank_Destruct(bank);
    delete bank;
  });
  DeleteIfPresent(game->actors, [](ActorList* actors) {
    ActorList_Clear(*actors);
    delete actors;
  });
  // The leader was appended to the actor list just freed.
  game->leader = nullptr;
  game->focusActor = nullptr;
  game->talkPartner = {};
  // The draw list is freed after the actor list, and the cursor and clock sprites lived in it, so
  // their pointers are cleared with it.
  if (game->drawList != nullptr) {
    // The box's text lives outside the sprite that shows it.
    DiscardMessageBox(game);
    SpriteList_Destruct(*game->drawList);
    delete game->drawList;
    game->drawList = nullptr;
    game->cursorSprite = nullptr;
    game->clockSprite = nullptr;
  }
  DeleteIfPresent(game->mapView, [](MapView* view) {
    MapView_Release(*view);
    delete view;
  });
  ForgetLoggedBadExits();
  DeleteIfPresent(g_PictureCache, [](PictureCache* cache) {
    PictureCache_Destruct(*cache);
    delete cache;
  });
}

bool UnloadSceneState(Game* game) {
  UnloadScene(game);
  // The next state loads a scene again.
  game->state = GS_LOAD_SCENE;
  return true;
}

void RegisterSceneStateHandlers() {
  RegisterGameStateHandler(GS_LOAD_SCENE, LoadScene);
  RegisterGameStateHandler(GS_UNLOAD_SCENE, UnloadSceneState);
}
