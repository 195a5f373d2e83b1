// Animation scripts: "GameScript.dat", built from the input's lengths and
// bytes (targets/anim_script_input.h), parsed, then the first scripts it holds
// run a few frames each on a sprite of the fixture's box picture, with the
// game's engine hooks, together with any sprite they spawn into the draw list.
// A frame is already bounded (10,000 instructions).
#include <string>
#include <vector>

#include "datakit/anim_script_assembler.h"
#include "datakit/tables/game_script_writer.h"
#include "engine/anim_script.h"
#include "engine/sprite.h"
#include "game/spine/game.h"
#include "game/tables/table_loaders.h"
#include "targets/anim_script_input.h"
#include "targets/fuzz_game.h"
#include "targets/fuzz_target.h"

namespace {

constexpr int kAnimScriptsRun = 6;
constexpr int kFramesEach = 8;

void RunOnSprite(Game* game, const GameScript* script) {
  Sprite sprite;
  Sprite_Construct(sprite);
  if (Sprite_Load(sprite, FUZZ_BOX_PICTURE, script)) {
    Sprite_SetPos(sprite, 40, 30);
    for (int frame = 0; frame < kFramesEach; ++frame) {
      Sprite_RunScript(sprite, *game->backSurface, 0, 0, frame % 2 == 0 ? ANIM_UNLIT : 1);
      FuzzGame_DrawFrame(game);
    }
  }
  Sprite_Destruct(sprite);
}

AnimScriptFileBuilder g_FileBuilder;

bool RunAnimScript(std::span<const std::uint8_t> input) {
  const std::span<const std::uint8_t> file = g_FileBuilder.Build(input);
  Game* game = FuzzGame_Begin();
  const bool accepted = ParseGameScript(file);
  int run = 0;
  for (const std::int32_t number : g_FileBuilder.Placed()) {
    if (run == kAnimScriptsRun) {
      break;
    }
    if (const GameScript* script = GameScript_Get(number)) {
      if (game->backSurface != nullptr) {
        RunOnSprite(game, script);
      }
      ++run;
    }
  }
  FuzzGame_End(game);
  return accepted;
}

std::vector<FuzzSeed> AnimScriptSeeds() {
  const char* const sources[] = {
      "Play 0 3 1 2 0 Wait 2 Alpha 64 Show 1 2 End",
      "Label 3 Pos 4 -2 Light 10 20 30 Loop Move 1 1 Jump End",
      "DrawMode 2 Shadow SetFlag 1 Call 0 1 2 3 PlayWave 0 1 Wait 1 End",
  };
  datakit::GameScriptFile file;
  std::int32_t number = 0;
  for (const char* source : sources) {
    std::vector<std::int32_t> words;
    std::string error;
    if (!datakit::AssembleAnimScript(source, words, error)) {
      return {};  // the seed test names the target
    }
    file.SetWords(number, words);
    number += 4;
  }
  const std::uint8_t odd[] = {17, 0, 0, 0, 3};  // a length that is no multiple of 4
  file.SetBytes(12, odd);
  // High numbers, and lengths the loader skips, among them.
  datakit::GameScriptFile high;
  high.SetWords(GAME_SCRIPT_COUNT - 1,
                std::vector<std::int32_t>{AOP_PUSH, 70000, AOP_WAIT, 1, AOP_END});
  high.SetWords(70000,
                std::vector<std::int32_t>{AOP_SHOW, 1, 2, AOP_CHANGE, GAME_SCRIPT_COUNT - 1});
  high.SetLength(50000, -4);
  high.SetLength(60000, 0);
  return {AnimScriptInputOf(file.Bytes()), AnimScriptInputOf(high.Bytes())};
}

}  // namespace

extern const FuzzTarget FUZZ_ANIM_SCRIPT{"anim_script", FuzzGame_Initialize, RunAnimScript,
                                         AnimScriptSeeds};
