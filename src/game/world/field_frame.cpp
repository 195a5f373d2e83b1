/*
 * Runs one frame of field play. UpdateField calls its steps in a fixed order and presents at the
 * end unless a step set g_ScreenFaded; a shaking frame returns right after UpdateScreenShake. The
 * steps pass state through Game and globals. inputBits is cleared once the HUD button takes a
 * press. g_HourChanged, set by TickGameClock after the characters have moved, is read by the next
 * frame's schedules before being cleared. Logged bad exits are remembered until
 * ForgetLoggedBadExits. The snapshot surfaces are made with new and released through
 * Game_DeleteSurface.
 */
#include "game/world/field_frame.h"

#include <cstddef>
#include <set>

#include "engine/button.h"
#include "engine/config_options.h"
#include "engine/display.h"
#include "engine/log.h"
#include "engine/script_vars.h"
#include "engine/sprite.h"
#include "engine/surface.h"
#include "game/party/game_clock.h"
#include "game/save/save_records.h"
#include "game/save/save_write.h"
#include "game/script/event_script.h"
#include "game/spine/game.h"
#include "game/spine/game_display_steps.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"
#include "game/world/field.h"
#include "game/world/field_actors.h"
#include "game/world/field_draw.h"
#include "game/world/field_hud.h"
#include "game/world/field_pictures.h"
#include "game/world/field_pointer.h"
#include "game/world/field_walk.h"
#include "game/world/map_cell.h"
#include "game/world/map_view.h"
#include "game/world/scene.h"

namespace {

void Present(Game* game) {
  if (game->display != nullptr) {
    Display_Present(*game->display);
  }
}

void CentreCamera(Game* game) {
  MapView* view = game->mapView;
  if (view == nullptr) {
    return;
  }
  // In cutscene mode the script variable picks the camera's subject: 0 the leader, 1 the focus
  // actor, any other value leaves the camera alone.
  const std::int32_t target = g_ScriptVars[SCRIPT_VAR_CAMERA_TARGET];
  const Actor* followed = nullptr;
  if (!InCutsceneMode() || target == 0) {
    followed = game->leader;
  } else if (target == 1) {
    followed = game->focusActor;
  }
  if (followed != nullptr && followed->sprite != nullptr) {
    // With no subject or no sprite, the camera keeps its position.
    MapView_CenterOn(*view, followed->sprite->x, followed->sprite->y);
  }
}

void UpdateHudButton(Game* game) {
  if (game->hudButton == nullptr || game->backSurface == nullptr) {
    return;
  }
  Button_UpdateRepeat(*game->hudButton, *game->backSurface, game->mouseX, game->mouseY, 0, 0,
                      game->inputBits);
  // A press taken by the HUD button is cleared so the field does not act on it too.
  if (game->hudButton->state != BTN_IDLE) {
    game->inputBits = 0;
  }
}

std::int32_t PointerCellOf(std::int32_t pointer, std::int32_t camera, std::int32_t size) {
  const std::int64_t cell = (std::int64_t{pointer} + camera) / MAP_CELL_PIXELS;
  // Only the upper end is pulled in: with size 40, cell 45 becomes 39.
  return static_cast<std::int32_t>(cell < size - 1 ? cell : std::int64_t{size} - 1);
}

void UpdatePointerAndScripts(Game* game) {
  const MapView* view = game->mapView;
  // Without a map view, the camera is 0 and the size is 0.
  const std::int32_t x = PointerCellOf(game->mouseX, view != nullptr ? view->cameraX : 0,
                                       view != nullptr ? view->columns : 0);
  const std::int32_t y = PointerCellOf(game->mouseY, view != nullptr ? view->cameraY : 0,
                                       view != nullptr ? view->rows : 0);
  if (game->scriptWaiting == 0) {
    UpdateMapCursor(game, x, y);
  }
  // Triggers are checked every frame, even while a script waits.
  CheckTriggerTile(game);
  if (game->scriptWaiting == 0) {
    UpdateTalkCursor(game);
    UpdateFieldCommands(game);
  } else if (game->sceneScript != nullptr) {
    // The waiting script resumes at g_CurrentScriptIndex.
    RunEventScript(game, game->sceneScript, g_CurrentScriptIndex, false);
  }
}

bool IsSceneNumber(std::int32_t scene) {
  return scene >= 0 && scene < SCENE_TABLE_CAPACITY;
}

// The bad exit cells logged during this visit of the scene: each is logged
// once a visit. The cells belong to the visit's map, so the record ends with it.
std::set<const MapCell*> g_LoggedBadExits;

void NoteBadExit(Game* game, const MapCell& cell) {
  // insert reports false for a cell already logged in this visit, so each cell is logged once.
  if (g_LoggedBadExits.insert(&cell).second) {
    Log_Printf(&g_Log, "Exit at (%d, %d) of scene %d names scene %d outside the scene table\n",
               game->leader->tileX, game->leader->tileY, g_CurrentScene, cell.exitTarget);
  }
}

// An exit naming a scene outside the table is not taken: the leader walks
// on as over plain ground.
void TakeExit(Game* game) {
  const MapCell* cell = LeaderCell(game);
  if (cell == nullptr || (cell->flags & MCF_EXIT) == 0) {
    return;
  }
  // The target must be 0..SCENE_TABLE_CAPACITY-1.
  if (!IsSceneNumber(cell->exitTarget)) {
    NoteBadExit(game, *cell);
    return;
  }
  game->stateArg = cell->exitTarget;
  // Only the state changes here; the rest of this frame still runs, drawing included.
  game->state = GS_UNLOAD_SCENE;
}

void DrawCursor(Game* game) {
  Sprite* cursor = game->cursorSprite;
  if (cursor == nullptr || game->backSurface == nullptr) {
    return;
  }
  Sprite_SetPos(*cursor, game->mouseX, game->mouseY);
  Sprite_DrawAnimated(*cursor, *game->backSurface, 0, 0);
}

Surface* NewSnapshotSurface(Game* game) {
  // Owned through Game's surface pointers and released with Game_DeleteSurface.
  auto* surface = new Surface;
  Surface_Construct(*surface,
                    game->display != nullptr ? Display_GetDirectDraw(*game->display) : nullptr);
  Surface_Create(*surface, FIELD_SNAPSHOT_WIDTH, FIELD_SNAPSHOT_HEIGHT, SURFACE_CAPS_ANY);
  return surface;
}

// Game.snapshotSurface: the back surface scaled down, the save's thumbnail.
void TakeScaledSnapshot(Game* game) {
  // The previous snapshot is deleted before it is replaced.
  Game_DeleteSurface(game->snapshotSurface);
  game->snapshotSurface = NewSnapshotSurface(game);
  if (game->backSurface != nullptr) {
    // Stretched to 480 x 360; without a back surface the snapshot stays as created.
    Surface_StretchTo(*game->backSurface, *game->snapshotSurface);
  }
}

// Slot 9 every FIELD_AUTO_SAVE_FRAMES field frames, once no script waits;
// the save starts the count again, failed or not.
void CountTowardAutoSave(Game* game) {
  if (game->state != GS_FIELD || g_Config.autoSave == 0) {
    return;
  }
  g_Config.autoSaveCounter += 1;
  // While a script waits the counter keeps climbing, and the save happens on the first frame no
  // script waits.
  if (g_Config.autoSaveCounter < FIELD_AUTO_SAVE_FRAMES || game->scriptWaiting != 0) {
    return;
  }
  TakeScaledSnapshot(game);
  SaveGameToSlot(game, SAVE_AUTO_SLOT);
  // The thumbnail is needed only while the save is written.
  Game_DeleteSurface(game->snapshotSurface);
}

}  // namespace

void ForgetLoggedBadExits() {
  g_LoggedBadExits.clear();
}

bool UpdateScreenShake(Game* game) {
  // The variable counts the shake frames left.
  if (g_ScriptVars[SCRIPT_VAR_SCREEN_SHAKE] < 1) {
    return false;
  }
  if (game->backSurface != nullptr && game->sceneSurface != nullptr) {
    Surface& back = *game->backSurface;
    Surface& scene = *game->sceneSurface;
    const ScreenPoint offset =
        g_ShakePattern[static_cast<std::size_t>(g_ShakeStep) % SHAKE_PATTERN_LENGTH];
    // The clean frame is copied aside, shown shifted, then copied back, so each shake frame shifts
    // the clean frame and not the previous shift.
    Surface_BltTo(back, scene, 0, 0, 0);
    Surface_BltTo(scene, back, offset.x, offset.y, 0);
    Present(game);
    Surface_BltTo(scene, back, 0, 0, 0);
  }
  g_ScriptVars[SCRIPT_VAR_SCREEN_SHAKE] -= 1;
  g_ShakeStep += 1;
  return true;
}

void TickGameClock(Game* game) {
  // Cleared every frame, so the flag lasts a single frame.
  g_HourChanged = 0;
  if (game->clockRunning != 0) {
    AdvanceDayClock(game);
  }
  // Recomputed even while the clock is stopped, so a directly set dayTicks still updates the hour.
  const std::int32_t hour = game->dayTicks / TICKS_PER_HOUR;
  if (hour != game->hour) {
    game->hour = hour;
    g_HourChanged = 1;
  }
}

void TakeFieldSnapshot(Game* game) {
  DeleteFieldSnapshot(game);
  TakeScaledSnapshot(game);
  // The preview surface is created but nothing is drawn into it here.
  game->previewSurface = NewSnapshotSurface(game);
}

void DeleteFieldSnapshot(Game* game) {
  Game_DeleteSurface(game->snapshotSurface);
  Game_DeleteSurface(game->previewSurface);
}

bool UpdateField(Game* game) {
  // Cleared so that steps later in the frame can set it to skip the final present.
  g_ScreenFaded = 0;
  if (UpdateScreenShake(game)) {
    return true;
  }
  game->encounterPending = 0;
  // Counts down once per frame that does not shake, stopping at 0.
  if (g_ScriptVars[SCRIPT_VAR_COUNTDOWN] > 0) {
    g_ScriptVars[SCRIPT_VAR_COUNTDOWN] -= 1;
  }
  CentreCamera(game);
  UpdateHudButton(game);
  UpdateFieldActors(game);
  UpdatePointerAndScripts(game);
  UpdateLeaderIdleAnim(game);
  // Runs after the walk and scripts, so it sees the leader's cell for this frame.
  TakeExit(game);
  DrawFieldWorld(game);
  TickGameClock(game);
  UpdateFieldDebugAndEncounter(game);
  UpdateVigorGauge(game);
  DrawFieldHud(game);
  // The button is updated twice a frame, so its press always ends in this
  // second update: the release is taken here too, or the menu never opens.
  if (game->state == GS_FIELD && game->scriptWaiting == 0) {
    OpenPartyMenuOnRelease(game);
  }
  if (game->state == GS_ENTER_PARTY_MENU) {
    // Taken after the HUD is drawn but before the cursor, so the thumbnail shows no pointer.
    TakeFieldSnapshot(game);
  }
  CountTowardAutoSave(game);
  DrawCursor(game);
  if (g_ScreenFaded == 0) {
    Present(game);
  }
  return true;
}
