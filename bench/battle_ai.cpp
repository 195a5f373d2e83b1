// Two computer turns (AiTakeTurn), a member's and a monster's, each reading
// its bank from disk: a scan of the other side for its reachable weakest
// actor, a magic test over its 22 magics, then the item test, which for the
// member walks all 9,999 bag slots (full, none of the class), and the pass.
// The frame budget is 30 ms; a turn should stay under 3 % of it (0.9 ms).
#include "battle/battle_ai.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/ai_opcodes.h"
#include "battle/battle_globals.h"
#include "bench_game_session.h"
#include "datakit/script_bank_writer.h"
#include "datakit/script_builder.h"
#include "datakit/str_res_writer.h"
#include "engine/text_res.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"
#include "platform/backend.h"
#include "platform/file.h"

namespace {

constexpr std::int32_t kBankText = 10;

bool WriteBank() {
  datakit::ScriptBankBuilder builder;
  const datakit::ScriptLabel entry = builder.ScriptAt(0);
  const datakit::ScriptLabel items = builder.NewScript();
  const datakit::ScriptLabel pass = builder.NewScript();
  builder.Script(entry)
      .AiOp(AI_SELECT_REACHABLE_TARGET, {AI_SIDE_OPPOSING, AI_PICK_LOWEST_HP, items})
      .AiOp(AI_IF_KNOWS_MAGIC_CLASS, {AI_CLASS_POISON, AI_ANY_PATTERN, items})
      .AiOp(AI_PASS, {});
  builder.Script(items)
      .AiOp(AI_IF_HAS_ITEM_CLASS, {AI_CLASS_MP_RECOVERY, 0, pass})
      .AiOp(AI_PASS, {});
  builder.Script(pass).AiOp(AI_PASS, {});
  datakit::ScriptBankImage image;
  std::vector<std::string> errors;
  datakit::StrResFile texts;
  texts.Set(kBankText, "ai.scr");
  return builder.Build(image, errors) &&
         plat::WriteWholeFile("ai.scr", datakit::EncodeScriptBank(image)) &&
         datakit::WriteStrRes("StrRes.bin", texts);
}

Actor* AddActor(Game* game, std::int32_t side, std::int32_t slot) {
  auto* actor = new Actor;
  Actor_Construct(*actor);
  actor->side = side;
  actor->record = new CharacterRecord{};
  actor->record->side = side;
  actor->record->formationSlot = slot;
  actor->record->hp = actor->record->maxHp = 100 + slot;
  actor->record->aiScriptTextId = -1;
  for (std::int32_t& magic : actor->record->magics) {
    magic = 0;  // the heal of row 0: never poison
  }
  ActorList_Append(*game->battleActors, actor);
  return actor;
}

void BM_AiTurn(benchmark::State& state) {
  BenchGameSession session("bench_battle_ai");
  Game* game = session.game();
  if (!WriteBank() || !TextRes_Load(&game->textRes, "StrRes.bin")) {
    state.SkipWithError("the bench bank could not be made");
    return;
  }
  for (ItemRecord& slot : game->bag) {
    slot.count = 1;
    slot.usable = 1;
    slot.hpRestore = 5;
  }
  game->battleActors = new ActorList;
  ActorList_Construct(*game->battleActors);
  Actor* monster = nullptr;
  for (std::int32_t slot = 0; slot < 6; ++slot) {
    AddActor(game, 0, slot);
    Actor* added = AddActor(game, 1, slot);
    monster = slot == 0 ? added : monster;
  }
  monster->record->aiScriptTextId = kBankText;
  g_LivingPartyMembers = 6;
  g_LivingMonsters = 6;
  // A member of the party runs the bank too, so the bag is walked.
  Actor* member = game->battleActors->head;
  member->record->aiScriptTextId = kBankText;
  for (auto _ : state) {
    AiTakeTurn(game, *member);
    AiTakeTurn(game, *monster);
  }
  state.SetLabel("two turns per iteration");
  ActorList_Clear(*game->battleActors);
  delete game->battleActors;
  game->battleActors = nullptr;
}
BENCHMARK(BM_AiTurn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
