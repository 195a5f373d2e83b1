// Event scripts: the bank parsed, then each of its first scripts started from
// pc 0 on the fixture's scene over the whole opcode table (screen building
// too), and resumed a few frames while it holds, clicking every other frame.
// The instruction budget bounds a script that jumps to itself.
#include <string>

#include "datakit/script_builder.h"
#include "engine/input.h"
#include "game/script/event_script.h"
#include "game/script/event_script_opcodes.h"
#include "game/script/script_bank.h"
#include "game/spine/game.h"
#include "targets/fuzz_game.h"
#include "targets/fuzz_target.h"

namespace {

constexpr int kEventScriptsRun = 8;
constexpr int kResumes = 4;
constexpr std::int32_t kInstructionBudget = 20000;

void RunWithResumes(Game* game, ScriptBank& bank, std::int32_t index) {
  bank.pc = 0;
  g_CurrentScriptIndex = index;
  int result = RunEventScript(game, &bank, index, false);
  for (int frame = 0; frame < kResumes && result == 1; ++frame) {
    game->inputBits = frame % 2 == 0 ? MB_LEFT_CLICK : 0;
    FuzzGame_DrawFrame(game);
    result = RunEventScript(game, &bank, g_CurrentScriptIndex, false);
  }
}

bool RunEventScriptBank(std::span<const std::uint8_t> input) {
  Game* game = FuzzGame_Begin();
  g_EventScriptInstructionBudget = kInstructionBudget;
  ScriptBank bank;
  ScriptBank_Construct(&bank);
  const bool accepted = ScriptBank_Parse(&bank, input);
  int run = 0;
  for (std::int32_t index = 0; index < SCRIPT_BANK_SIZE && run < kEventScriptsRun; ++index) {
    if (!ScriptBank_Script(&bank, index).empty()) {
      RunWithResumes(game, bank, index);
      ++run;
    }
  }
  ScriptBank_Destruct(&bank);
  FuzzGame_End(game);
  return accepted;
}

std::vector<FuzzSeed> EventScriptSeeds() {
  datakit::ScriptBankBuilder builder;
  const datakit::ScriptLabel start = builder.ScriptAt(0);
  const datakit::ScriptLabel talk = builder.ScriptAt(3);
  const datakit::ScriptLabel screen = builder.ScriptAt(7);
  datakit::SayBox box;
  box.boxPicture = FUZZ_BOX_PICTURE;
  box.portraitPicture = FUZZ_FACE_PICTURE;
  box.textId = FUZZ_TEXT;
  builder.Script(start).SetVar(20, 1).IfVarEqual(20, 1, talk).NextSerial(21).WaitVar(22, 1);
  builder.Script(talk).Say(box).SayChoice(
      box, {{{FUZZ_TEXT, 0, 0, start}, {FUZZ_TEXT, 0, 20, datakit::NO_SCRIPT}, {}, {}}});
  builder.Script(screen)
      .Op(EV_NEW_SPRITE_WIDGET, {FUZZ_BOX_PICTURE, 10, 10, 0})
      .Op(EV_NEW_BUTTON, {FUZZ_BOX_PICTURE, 20, 20, 0, 1, 2, 3, 0})
      .Op(EV_PRELOAD_PICTURE, {FUZZ_FACE_PICTURE})
      .PlayWave(0, 1, false);
  datakit::ScriptBankImage image;
  std::vector<std::string> errors;
  if (!builder.Build(image, errors)) {
    return {};  // the seed test names the target
  }
  return {datakit::EncodeScriptBank(image)};
}

}  // namespace

extern const FuzzTarget FUZZ_EVENT_SCRIPT{"event_script", FuzzGame_Initialize, RunEventScriptBank,
                                          EventScriptSeeds};
