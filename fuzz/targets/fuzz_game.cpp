#include "targets/fuzz_game.h"

#include <sanitizer/asan_interface.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "datakit/picture_writer.h"
#include "datakit/str_res_writer.h"
#include "engine/anim_script.h"
#include "engine/fonts.h"
#include "engine/frame_memory.h"
#include "engine/picture_cache.h"
#include "engine/script_vars.h"
#include "engine/sprite.h"
#include "engine/sprite_handle.h"
#include "engine/sprite_list.h"
#include "engine/text_res.h"
#include "game/save/map_object_states.h"
#include "game/script/event_script.h"
#include "game/script/event_script_dialogue.h"
#include "game/sound/game_music.h"
#include "game/spine/battle_flags.h"
#include "game/spine/engine_hooks_game.h"
#include "game/spine/game.h"
#include "game/spine/game_display_steps.h"
#include "game/spine/game_frame.h"
#include "game/spine/game_messages.h"
#include "game/spine/game_movie.h"
#include "game/spine/game_reset.h"
#include "game/spine/game_state_table.h"
#include "game/tables/game_tables.h"
#include "game/ui/game_edit_line.h"
#include "game/ui/widget_pools.h"
#include "game/world/field_pictures.h"
#include "platform/file.h"
#include "targets/fuzz_display.h"
#include "targets/fuzz_session.h"

namespace {

constexpr const char* kTitle = "Quorvel";

PictureCache g_Cache;

// Two stores for the game object, used in turn: a fresh game then takes no
// new memory (its 2 MB bag page by page), and while one holds the input's
// game the other is poisoned, so a pointer the last input kept into its game
// still faults as one into freed memory would. A destroyed game is zeroed
// first: nothing it pointed to may look reachable to the leak check.
struct alignas(Game) GameStore {
  std::byte bytes[sizeof(Game)];
};
std::unique_ptr<GameStore[]> g_Stores;
std::size_t g_StoreInUse = 0;

Game* NewGame() {
  if (!g_Stores) {
    g_Stores = std::make_unique<GameStore[]>(2);
  }
  g_StoreInUse ^= 1;
  GameStore& store = g_Stores[g_StoreInUse];
  ASAN_UNPOISON_MEMORY_REGION(&store, sizeof store);
  auto* game = new (&store) Game;
  Game_Construct(game);
  g_Game = game;
  return game;
}

void DeleteGame(Game* game) {
  Game_Destruct(game);
  game->~Game();
  std::memset(static_cast<void*>(game), 0, sizeof(Game));
  ASAN_POISON_MEMORY_REGION(game, sizeof(Game));
  g_Game = nullptr;
}

datakit::PictureFrame AlphaFrame(std::int32_t side, std::uint16_t colour) {
  datakit::PictureFrame frame;
  frame.width = side;
  frame.height = side;
  frame.pixels.assign(static_cast<std::size_t>(side * side), colour);
  frame.alpha.assign(static_cast<std::size_t>(side * side), 96);
  return frame;
}

// What the game's own reset leaves: the tables and object lists a scene load fills.
void ResetFuzzGame() {
  ResetGameGlobals();
  ResetMapObjectStates();
  ResetGameTables();
}

// The game started once as the game starts; its display and surfaces are
// kept for every input's game.
void StartAndKeepDisplay() {
  Game* game = NewGame();
  if (!Game_Init(game, kTitle, true)) {
    std::fprintf(stderr, "fuzz: the fixture's game does not start\n");
    std::abort();
  }
  FuzzDisplay_Keep(game);
  DeleteGame(game);
  ResetFuzzGame();
}

void ReleaseDisplay() {
  Game* game = NewGame();
  FuzzDisplay_GiveAway(game);
  DeleteGame(game);
}

}  // namespace

void FuzzGame_Initialize() {
  FuzzGame_InitializeWith(nullptr);
}

void FuzzGame_InitializeWith(void (*writeMore)(datakit::StrResFile& texts)) {
  FuzzSession_Start();
  datakit::StrResFile texts;
  texts.Set(FUZZ_BOX_PICTURE, "pic\\box.pic");
  texts.Set(FUZZ_FACE_PICTURE, "pic\\face.pic");
  texts.Set(FUZZ_TEXT, "\xA4\xE5 hello");
  texts.Set(FUZZ_MAP_TEXT, "map\\scene.map");
  texts.Set(FUZZ_BANK_TEXT, "script\\scene.scr");
  plat::MakeFolder("pic");
  if (writeMore != nullptr) {
    writeMore(texts);
  }
  datakit::WriteStrRes("StrRes.bin", texts);
  const datakit::PictureFrame box[] = {AlphaFrame(8, 0x1234), AlphaFrame(6, 0xFFFF),
                                       AlphaFrame(3, 0x8000), AlphaFrame(1, 0x0001)};
  datakit::WritePictureFile("pic\\box.pic", box);
  const datakit::PictureFrame face[] = {AlphaFrame(5, 0x4321)};
  datakit::WritePictureFile("pic\\face.pic", face);
  const FuzzFontFiles fonts = FuzzSession_SmallFonts();
  plat::WriteWholeFile("CFont.tbl", fonts.codeTable);
  plat::WriteWholeFile("CFont.Fon", fonts.chineseFont);
  plat::WriteWholeFile("EFont.Fon", fonts.asciiFont);
  StartAndKeepDisplay();
  FuzzSession_OnFinish(ReleaseDisplay);
  FuzzSession_BeginInput();
}

Game* FuzzGame_BeginBeforeScene() {
  FuzzSession_BeginInput();
  Game* game = NewGame();
  // Game_Init's steps around the display, which this game borrows.
  if (Game_OpenWindow(game, kTitle)) {
    FuzzDisplay_Lend(game);
    Game_InitAfterDisplay(game);
  }
  FuzzDisplay_ShowColoursUnchanged(game);
  Game_SelectPixelFuncs(game);
  LoadFonts(nullptr);
  InstallGameEngineHooks();
  return game;
}

Game* FuzzGame_Begin() {
  Game* game = FuzzGame_BeginBeforeScene();
  game->drawList = new SpriteList;
  SpriteList_Construct(*game->drawList);
  PictureCache_Construct(g_Cache, &game->textRes, FuzzSession_Display());
  g_PictureCache = &g_Cache;
  return game;
}

void FuzzGame_End(Game* game) {
  DiscardMessageBox(game);
  Game_FreeWidgetPools(game);
  if (g_PictureCache == &g_Cache) {
    SpriteList_Destruct(*game->drawList);
    delete game->drawList;
    game->drawList = nullptr;
    PictureCache_Destruct(g_Cache);
    g_PictureCache = nullptr;
  }
  FuzzDisplay_TakeBack(game);
  DeleteGame(game);
  ResetFonts();
  ResetFuzzGame();
  FuzzDisplay_Reset();
  // What the next input finds must be what a fresh start gives it, or a
  // finding would not replay alone.
  if (!FuzzDisplay_IsFresh()) {
    std::fprintf(stderr, "fuzz: the kept display is not as the start left it after an input\n");
    std::abort();
  }
  // The pictures' memory budget is the whole program's: a share an input
  // kept would shrink what the next input's pictures may have.
  if (FrameMemory_Held() != 0) {
    std::fprintf(stderr, "fuzz: an input kept %llu bytes of the pictures' memory budget\n",
                 static_cast<unsigned long long>(FrameMemory_Held()));
    std::abort();
  }
}

void FuzzGame_DrawFrame(Game* game) {
  if (game->backSurface == nullptr) {
    return;
  }
  // The sprites held when the frame begins, as the game's own draws run them:
  // one spawned during the frame runs from the next, so a script that spawns
  // its like every frame adds a sprite a frame instead of never ending it.
  std::vector<Sprite*> sprites;
  for (Sprite* sprite = game->drawList->head; sprite != nullptr; sprite = sprite->next) {
    sprites.push_back(sprite);
  }
  for (Sprite* sprite : sprites) {
    Sprite_RunScript(*sprite, *game->backSurface, 0, 0, ANIM_UNLIT);
  }
}
