// RunEventScript over long runs: straight-line variable writes, and a loop of
// jumps that counts a serial up, the two shapes a story script's work takes.
#include "game/script/event_script.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "game/script/event_script_opcodes.h"
#include "game/script/script_bank.h"
#include "game/spine/game.h"

namespace {

constexpr int kInstructions = 100000;

void BM_StraightRun(benchmark::State& state) {
  Game* game = new Game;
  ScriptBank bank;
  ScriptBank_Construct(&bank);
  for (int i = 0; i < kInstructions; ++i) {
    bank.code[0].insert(bank.code[0].end(), {EV_SET_VAR, 2, i % 100, i});
  }
  for (auto _ : state) {
    bank.pc = 0;
    benchmark::DoNotOptimize(RunEventScript(game, &bank, 0, false));
  }
  state.SetItemsProcessed(state.iterations() * kInstructions);
  ScriptBank_Destruct(&bank);
  delete game;
}
BENCHMARK(BM_StraightRun);

// Each pass: one serial step and one test that jumps back to the start.
void BM_JumpLoop(benchmark::State& state) {
  Game* game = new Game;
  ScriptBank bank;
  ScriptBank_Construct(&bank);
  bank.code[3] = {EV_NEXT_SERIAL, 1, 5, EV_IF_VAR_GREATER, 3, 5, kInstructions / 2 - 1, 3};
  for (auto _ : state) {
    game->eventSerial = 0;
    bank.pc = 0;
    benchmark::DoNotOptimize(RunEventScript(game, &bank, 3, false));
  }
  state.SetItemsProcessed(state.iterations() * kInstructions);
  ScriptBank_Destruct(&bank);
  delete game;
}
BENCHMARK(BM_JumpLoop);

}  // namespace

BENCHMARK_MAIN();
