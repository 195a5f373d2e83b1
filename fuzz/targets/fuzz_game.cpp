#include "targets/fuzz_game.h"

#include <vector>

#include "datakit/picture_writer.h"
#include "datakit/str_res_writer.h"
#include "engine/anim_script.h"
#include "engine/display.h"
#include "engine/fonts.h"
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
#include "targets/fuzz_session.h"

namespace {

PictureCache g_Cache;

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
}

Game* FuzzGame_BeginBeforeScene() {
  FuzzSession_BeginInput();
  ResetFuzzGame();
  auto* game = new Game;
  Game_Construct(game);
  g_Game = game;
  Game_Init(game, "Quorvel", true);
  // Colours shown unchanged: every present's gamma-corrected copy is then a
  // plain copy, which keeps the fades of scene loads from slowing each input.
  if (game->display != nullptr) {
    Display_SetGamma(*game->display, 100, 100, 100);
  }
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
  Game_Destruct(game);
  delete game;
  g_Game = nullptr;
  ResetFonts();
  FreeGameScripts();
  ResetFuzzGame();
}

void FuzzGame_DrawFrame(Game* game) {
  if (game->backSurface == nullptr) {
    return;
  }
  for (Sprite* sprite = game->drawList->head; sprite != nullptr; sprite = sprite->next) {
    Sprite_RunScript(*sprite, *game->backSurface, 0, 0, -1);
  }
}
