#pragma once
// The one game object: the application base with every group of game fields.
// Each group lives in its own header, owned by the module that fills it.
#include <cstdint>

#include "engine/app_base.h"
#include "game/spine/game_actors.h"
#include "game/spine/game_bag.h"
#include "game/spine/game_battle.h"
#include "game/spine/game_crafting.h"
#include "game/spine/game_devices.h"
#include "game/spine/game_field.h"
#include "game/spine/game_ime.h"
#include "game/spine/game_party.h"
#include "game/spine/game_scene.h"
#include "game/spine/game_screens.h"
#include "game/spine/game_scripts.h"
#include "game/spine/game_states.h"
#include "game/spine/game_surfaces.h"
#include "game/spine/game_text.h"
#include "game/spine/game_widgets.h"

class Game : public AppBase,
             public GameTextFields,
             public GameImeFields,
             public GameDeviceFields,
             public GameSurfaceFields,
             public GameFieldFields,
             public GameSceneFields,
             public GamePartyFields,
             public GameActorFields,
             public GameBagFields,
             public GameCraftingFields,
             public GameWidgetFields,
             public GameStateFields,
             public GameScriptFields,
             public GameScreenFields,
             public GameBattleFields {
 public:
  plat::LResult MsgProc(plat::WindowHandle hwnd, std::uint32_t message, plat::WParam wParam,
                        plat::LParam lParam) override;
  bool RunFrame() override;
};

// The one game, created by WinMain; null before and after.
extern Game* g_Game;

// Constructs the parts of a freshly allocated Game: the application base and
// the text resources, with every device, surface, list and pool empty.
void Game_Construct(Game* game);

// Deletes what the game owns, the movie player first (which ends its timer),
// then the registered teardown steps (game_teardown_steps.h), then records,
// sound, scene, surfaces and display, input, sound device, and the text
// resources.
void Game_Destruct(Game* game);

// Device start-up: window, display and surfaces, mouse, text resources, sound,
// gamma, master volume. False after the message box of a failed window,
// display or mouse step.
bool Game_Init(Game* game, const char* title, bool windowed);
// Game_Init's steps before and after the display and its surfaces: the
// window, false after its message box; then the mouse, text resources, sound,
// gamma and master volume, false after the mouse's box. A harness that hands
// one display to many fresh games in turn (the fuzz targets) runs them around it.
bool Game_OpenWindow(Game* game, const char* title);
bool Game_InitAfterDisplay(Game* game);

// The caption of the game's message boxes.
inline constexpr const char* GAME_CAPTION = "Quorvel";

// The game's picture, which full screen scales to the desktop.
inline constexpr std::int32_t GAME_SCREEN_WIDTH = 800;
inline constexpr std::int32_t GAME_SCREEN_HEIGHT = 600;

// A message box over the game window with the caption GAME_CAPTION.
void Game_MessageBox(Game* game, const char* text);

void Game_SetTimeTintFlag(Game* game, bool on);
