// One battle frame (BattleTick, headless present included) with six members
// and six monsters, their six gauge-panel rows and bars, 200 effect sprites
// in the battle's draw list, and the command UI either with the ring sliding
// in again and again (argument 0) or with the item menu open over a bag whose
// 9,999 slots all hold battle items (argument 1). The frame budget is 30 ms;
// the battle's share should stay under a tenth of it (3 ms).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "battle/actor_update.h"
#include "battle/battle_flow.h"
#include "battle/battle_globals.h"
#include "battle/battle_hud.h"
#include "battle/battle_ring.h"
#include "battle/battle_tick.h"
#include "bench_game_session.h"
#include "datakit/battle_ui_bank.h"
#include "datakit/picture_writer.h"
#include "datakit/script_bank_writer.h"
#include "datakit/str_res_writer.h"
#include "engine/anim_script.h"
#include "engine/display.h"
#include "engine/game_script.h"
#include "engine/picture_cache.h"
#include "engine/pixel_funcs.h"
#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "engine/text_res.h"
#include "game/spine/engine_hooks_game.h"
#include "game/spine/game.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"
#include "platform/backend.h"
#include "platform/file.h"

namespace {

constexpr int kEffects = 200;
constexpr std::int32_t kEffectPicture = 7010;
// The game-script id under which SetEffectScript stores the animation each effect sprite loads
// along with kEffectPicture; it has to be set before AddEffects fetches it with GameScript_Get.
constexpr std::int32_t kEffectScript = 900;
constexpr std::int32_t kItemName = 7011;
// The ring is reopened on frames 0, 19, 38 and so on, so its opening is measured again and again
// instead of only on the first frame.
constexpr int kSlideFrames = 19;
// The type FillBag gives every bag slot, so all 9,999 slots are battle items when argument 1 opens
// the item menu.
constexpr std::int32_t kBattleItem = 0x4000000;

// Builds one frame of uniform colour and uniform partial alpha. The pixel count is taken in size_t
// before it multiplies. Every picture this bench writes is made of copies of such a frame, so the
// pictures differ only in size and frame count.
datakit::PictureFrame Flat(std::int32_t width, std::int32_t height) {
  datakit::PictureFrame frame;
  frame.width = width;
  frame.height = height;
  frame.pixels.assign(static_cast<std::size_t>(width) * height, 0x7BEF);
  frame.alpha.assign(frame.pixels.size(), 96);
  return frame;
}

// Writes every picture the battle UI and HUD load, the UI widget bank and a StrRes.bin that names
// each file under its text id. The && chain stops at the first failed write and returns false, and
// RunBattleFrames turns that into a skipped benchmark.
bool WriteBattleWorld() {
  datakit::StrResFile texts;
  // Records the file name under `id` and writes `frames` copies of one flat frame. The text table
  // itself is written only at the end of the chain, so every Set here comes before WriteStrRes.
  const auto picture = [&texts](std::int32_t id, const char* name, int frames, std::int32_t width,
                                std::int32_t height) {
    texts.Set(id, name);
    return datakit::WritePictureFile(name, std::vector(frames, Flat(width, height)));
  };
  // Picture text ids for the UI widgets. Some widgets share a picture (7002, 7004, 7005 and 7006
  // repeat), and each id used here is written as a file below.
  const datakit::BattleUiPictures ui{
      7000, 7001, 7002, 7002, 7003, 7004, 7005, 7005, {7006, 7006, 7006}, 7007, 7004, 7004, 21};
  datakit::ScriptBankBuilder bank;
  datakit::WriteBattleUiWidgets(bank.Script(bank.ScriptAt(0)), ui);
  datakit::ScriptBankImage image;
  std::vector<std::string> errors;
  texts.Set(BATTLE_UI_BANK_TEXT, "battle.scr");
  // Every bag slot shows this name through the nameTextId that FillBag sets.
  texts.Set(kItemName, "herb");
  return picture(7000, "ring.pic", 8, 64, 48) && picture(7001, "panel.pic", 3, 130, 80) &&
         picture(7002, "menu.pic", 1, 180, 230) && picture(7003, "summon.pic", 1, 160, 200) &&
         picture(7004, "desc.pic", 1, 200, 120) && picture(7005, "page.pic", 2, 40, 24) &&
         picture(7006, "toggle.pic", 3, 52, 28) && picture(7007, "marker.pic", 1, 60, 20) &&
         picture(kEffectPicture, "effect.pic", 1, 48, 48) &&
         picture(190, "portrait.pic", 11, 30, 30) && picture(191, "gauge.pic", 3, 10, 10) &&
         picture(16, "bars.pic", 3, 4, 40) && picture(311, "panelbars.pic", 2, 60, 8) &&
         picture(21, "faces.pic", 11, 50, 50) && picture(14, "hud.pic", 2, 10, 10) &&
         bank.Build(image, errors) &&
         plat::WriteWholeFile("battle.scr", datakit::EncodeScriptBank(image)) &&
         datakit::WriteStrRes("StrRes.bin", texts);
}

// Stores a short script of 32-bit words (a label, a play step with its operands, and a jump) under
// kEffectScript. The span views the array's bytes: 9 words × 4 = 36 bytes.
bool SetEffectScript() {
  const std::int32_t words[] = {AOP_LABEL, 0, AOP_PLAY, 0, 0, 0, 1, 1, AOP_JUMP};
  return GameScript_Set(kEffectScript,
                        std::span(reinterpret_cast<const std::uint8_t*>(words), sizeof words));
}

void MakeParty(Game* game) {
  for (int slot = 0; slot < 6; ++slot) {
    auto* member = new CharacterRecord{};
    member->id = slot + 1;
    member->hp = 50 + slot;
    member->maxHp = 100;
    member->mp = 20;
    member->maxMp = 40;
    member->level = 10;
    member->formationSlot = slot;
    member->attackMod = slot;
    game->party[slot] = member;
    // The monster record is at index 40 + slot, and the group slot refers to that same index
    // (40..45), while the record's id is 41 + slot.
    CharacterRecord& monster = g_People[static_cast<std::size_t>(40 + slot)];
    monster.id = 41 + slot;
    monster.side = 1;
    monster.hp = 80;
    monster.maxHp = 80;
    g_MonsterGroup[0].slots[slot] = MonsterGroupSlot{40 + slot, 0, 99};
  }
  // The field leader borrows party[0] instead of copying it, so the party record and the leader's
  // record are the same object.
  auto* leader = new Actor;
  Actor_Construct(*leader);
  leader->record = game->party[0];
  leader->ownsRecord = 0;
  game->actors = new ActorList;
  ActorList_Construct(*game->actors);
  ActorList_Append(*game->actors, leader);
  game->leader = leader;
  game->drawList = new SpriteList;
  SpriteList_Construct(*game->drawList);
  g_FightTable[0].groups[0] = 1;
  g_FightTable[0].groups[1] = -1;
  g_FightTable[0].backgroundTextId = -1;
  g_FightTable[0].musicTextId = -1;
  g_FightTable[0].scriptTextId = -1;
  game->fightId = 0;
  game->monsterGroupId = 1;
}

// Resets every slot and then gives each one the same usable item with count 3. It runs after
// EnterBattle, so whatever EnterBattle reads from the bag saw the bag as it was before.
void FillBag(Game* game) {
  for (ItemRecord& slot : game->bag) {
    slot = ItemRecord{};
    slot.id = 1;
    slot.type = kBattleItem;
    slot.usable = 1;
    slot.count = 3;
    slot.nameTextId = kItemName;
    slot.effect = -1;
  }
}

// The battle's draw list exists only after EnterBattle. Positions step by 37 and 53 modulo 800 and
// 600, so sprite 3 lands at (111, 159) and the 200 sprites spread out instead of stacking.
void AddEffects(Game* game) {
  for (int i = 0; i < kEffects; ++i) {
    Sprite* sprite = SpriteList_Append(*game->battleDrawList);
    Sprite_Load(*sprite, kEffectPicture, GameScript_Get(kEffectScript));
    sprite->layer = 2;
    Sprite_SetPos(*sprite, (i * 37) % 800, (i * 53) % 600);
  }
}

// Setup runs in this order: the world files, Game_Init, the effect script, the pixel functions and
// hooks, the picture cache, the party, then EnterBattle. Only after that do the effects and the
// bag go in. Teardown at the end runs the other way round.
void RunBattleFrames(benchmark::State& state) {
  const bool itemMenu = state.range(0) == 1;
  BenchGameSession session("bench_battle_frame");
  Game* game = session.game();
  // g_PictureCache points at this local cache until the run ends, when the cache is destructed and
  // the pointer cleared.
  PictureCache cache;
  if (!WriteBattleWorld() || !Game_Init(game, "bench", true) || !SetEffectScript()) {
    state.SkipWithError("the bench battle could not be made");
    return;
  }
  InitPixelFunctions(true);
  InstallGameEngineHooks();
  PictureCache_Construct(cache, &game->textRes, Display_GetDirectDraw(*game->display));
  g_PictureCache = &cache;
  MakeParty(game);
  game->state = GS_BATTLE;
  game->battlePhase = BS_ENTER;
  if (!EnterBattle(game)) {
    state.SkipWithError("the bench battle did not start");
    return;
  }
  AddEffects(game);
  FillBag(game);
  Actor* selected = game->battleActors->head;
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % kSlideFrames == 0) {
      selected->state = AS_READY;
      game->battleSelected = selected;
      OpenBattleCommandRing(game);
    }
    // These fields are forced before every tick, so each frame starts from the same UI state
    // whatever the last tick left. The pointer at (300, 240) is copied into the battle pointer
    // globals too.
    game->commandMenuOpen = itemMenu ? 1 : 0;
    game->battleMenuMode = 0;
    game->actionDone = 1;
    game->mouseX = 300;
    game->mouseY = 240;
    g_BattlePointerX = game->mouseX;
    g_BattlePointerY = game->mouseY;
    BattleTick(game);
    // Cleared before each pass, so the HUD rows are laid out again from the first row for every
    // battle actor.
    g_HudRowCount = 0;
    for (Actor* actor = game->battleActors->head; actor != nullptr; actor = actor->next) {
      DrawBattleActorHud(game, *actor);
      UpdatePartyMarker(game, *actor);
    }
  }
  DeleteBattle(game);
  PictureCache_Destruct(cache);
  g_PictureCache = nullptr;
}

// Split from RunBattleFrames so that the session, a local there, is destroyed before
// FreeGameScripts runs. That holds also when the run was skipped early.
void BM_BattleFrame(benchmark::State& state) {
  RunBattleFrames(state);
  FreeGameScripts();  // once the game that ran them is gone
}
BENCHMARK(BM_BattleFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
