/*
 * Builds the fixed scene the scene-loading targets enter: a script bank whose script 0 sets one
 * variable for the chest, a 10 x 8 walkable map, scene row 0 naming both, and one frame of play.
 * FuzzScene_SetRow fills the table rows and the party slot a scene load reads, so it runs before
 * the load. FuzzScene_PlayFrame reads game->mapView without a check, so it runs only once a scene
 * is entered.
 */
#include "targets/fuzz_scene.h"

#include <string>
#include <vector>

#include "datakit/script_builder.h"
#include "engine/input.h"
#include "engine/script_vars.h"
#include "engine/surface.h"
#include "game/save/map_object_states.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/world/field_frame.h"
#include "game/world/map_view.h"
#include "platform/file.h"
#include "targets/fuzz_game.h"

void FuzzScene_WriteBank() {
  plat::MakeFolder("script");
  datakit::ScriptBankBuilder builder;
  // The variable is the object-used base offset by the chest's number, set to 1.
  builder.Script(builder.ScriptAt(0)).SetVar(SCRIPT_VAR_OBJECT_USED + FUZZ_CHEST_OBJECT, 1);
  datakit::ScriptBankImage bank;
  std::vector<std::string> errors;
  // If the build fails, no file is written and the errors are dropped.
  if (builder.Build(bank, errors)) {
    plat::WriteWholeFile("script\\scene.scr", datakit::EncodeScriptBank(bank));
  }
}

datakit::MapFile FuzzScene_Map(std::int32_t objectFormat) {
  datakit::MapFile map = datakit::NewMapFile(10, 8, MCF_WALKABLE);
  map.objectFormat = objectFormat;
  map.pictureName = "back.pic";
  // Arguments are layer, x, y: the exit at (9, 7) is the last cell of the 10 x 8 map.
  MapCell& chest = datakit::MapFile_Cell(map, 0, 5, 6);
  chest.flags |= MCF_EVENT_OBJECT;
  chest.eventObject = FUZZ_CHEST_OBJECT;
  MapCell& hidden = datakit::MapFile_Cell(map, 1, 2, 2);
  hidden.flags |= MCF_EVENT_OBJECT;
  hidden.eventObject = FUZZ_HIDDEN_OBJECT;
  datakit::MapFile_Cell(map, 0, 1, 1).flags |= MCF_TRIGGER | MCF_DEPTH;
  datakit::MapFile_Cell(map, 0, 9, 7).flags |= MCF_EXIT;
  MapObjectRecord object{};
  object.picture = FUZZ_BOX_PICTURE;
  object.x = 30;
  object.y = 40;
  object.layer = 1;
  object.mode = MAP_OBJECT_MODE_OVERLAY;
  object.ticksPerFrame = 2;
  // Two copies of one object at the same spot, the second switched to key mode, so both modes draw
  // the same picture.
  map.objects = {object, object};
  map.objects[1].mode = MAP_OBJECT_MODE_KEY;
  return map;
}

void FuzzScene_SetRow(Game* game) {
  SceneRecord& scene = g_SceneTable[0];
  // Cleared first, so only the fields set below differ from an empty row.
  scene = SceneRecord{};
  scene.mapTextId = FUZZ_MAP_TEXT;
  scene.scriptTextId = FUZZ_BANK_TEXT;
  scene.startX = 3;
  scene.startY = 2;
  scene.outdoor = 1;
  scene.lit = 1;
  g_EventObjectTable[FUZZ_CHEST_OBJECT].frame = 0;
  g_EventObjectTable[FUZZ_HIDDEN_OBJECT].frame = -1;
  // Every action of animation set 0 draws the box picture.
  for (AniActionEntry& action : g_AniTable[0].actions) {
    action = AniActionEntry{FUZZ_BOX_PICTURE, 0, 1, 1, 2, -1, {}};
  }
  auto* leader = new CharacterRecord{};
  leader->id = 1;
  game->party[0] = leader;
  game->stateArg = 0;
}

void FuzzScene_PlayFrame(Game* game, std::int32_t lightRow) {
  MapView& view = *game->mapView;
  // 36, 24 is the start cell (3, 2) times 12.
  MapView_CenterOn(view, 12 * 3, 12 * 2);
  // The target lies 40, 30 past the camera and one step of 7, 5 is taken, so the camera is left
  // mid-scroll.
  MapView_SetScrollTarget(view, view.cameraX + 40, view.cameraY + 30);
  MapView_ScrollStep(view, 7, 5);
  if (game->backSurface != nullptr) {
    MapView_Draw(view, *game->backSurface);
    MapView_DrawTinted(view, *game->backSurface, lightRow);
  }
  // The click is held for the field update.
  game->inputBits = MB_LEFT_CLICK;
  UpdateField(game);
  // mapView is checked again after the update, because drawing the sprites and collecting the
  // objects' states both need it.
  if (game->mapView != nullptr) {
    FuzzGame_DrawFrame(game);
    CollectMapObjectStates(game->mapView);
  }
}
