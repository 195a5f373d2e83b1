#pragma once
// A small typed builder of event-script banks, and of AI-script banks (the
// same file format with the AI opcodes). Scripts are named by labels,
// numbered when the bank is built (a label may also ask for a fixed number, as
// a character's talk script does), and jump operands take labels. Every
// instruction is written with the operand count of its operation, and an
// operation given the wrong number of operands fails the build, so a script
// made here cannot be malformed by accident.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "battle/ai_opcodes.h"
#include "datakit/script_bank_writer.h"
#include "game/script/event_script_opcodes.h"

namespace datakit {

struct ScriptLabel {
  int id = -1;
};

// An operand: a plain value, or the number of a labelled script.
struct ScriptOperand {
  ScriptOperand(std::int32_t plain) : value(plain) {}  // NOLINT: operands read as numbers
  ScriptOperand(ScriptLabel script) : isLabel(true), label(script.id) {}  // NOLINT
  std::int32_t value = 0;
  bool isLabel = false;
  int label = -1;
};

// The operand of a choice or test that names no script: the run goes on.
inline constexpr std::int32_t NO_SCRIPT = -1;

// The twelve operands shared by the message-box operations.
struct SayBox {
  std::int32_t boxPicture = 0;
  std::int32_t boxX = 0;
  std::int32_t boxY = 0;
  std::int32_t portraitPicture = -1;  // negative: no portrait
  std::int32_t portraitX = 0;
  std::int32_t portraitY = 0;
  std::int32_t portraitScript = -1;  // animation script, negative: none
  std::int32_t textId = 0;
  std::int32_t textX = 0;
  std::int32_t textY = 0;
  std::int32_t typewriter = 1;
  std::int32_t framesPerChar = 1;
};

struct ChoiceAnswer {
  std::int32_t textId = -1;
  std::int32_t x = 0;
  std::int32_t y = 0;
  ScriptOperand target = NO_SCRIPT;
};

struct ItemGift {
  std::int32_t item = -1;  // negative: no item
  std::int32_t count = 0;
};

class ScriptBankBuilder;

// The instructions of one script, appended in order.
class ScriptWriter {
 public:
  // Any operation, with exactly the operands its opcode reads.
  ScriptWriter& Op(EventOpcode opcode, std::initializer_list<ScriptOperand> operands);
  // Any AI operation likewise; its script-number operands may be labels.
  ScriptWriter& AiOp(AiOpcode opcode, std::initializer_list<ScriptOperand> operands);

  ScriptWriter& Say(const SayBox& box);
  ScriptWriter& SayRightClick(const SayBox& box);
  ScriptWriter& SayChoice(const SayBox& box, const std::array<ChoiceAnswer, 4>& answers);
  ScriptWriter& GiveItems(const std::array<ItemGift, 3>& gifts);
  ScriptWriter& SetVar(std::int32_t var, std::int32_t value);
  ScriptWriter& WaitVar(std::int32_t var, std::int32_t value);
  // Tests go on when they hold and jump to `otherwise` when they do not.
  ScriptWriter& IfVarEqual(std::int32_t var, std::int32_t value, ScriptOperand otherwise);
  ScriptWriter& IfVarGreater(std::int32_t var, std::int32_t value, ScriptOperand otherwise);
  ScriptWriter& IfVarLess(std::int32_t var, std::int32_t value, ScriptOperand otherwise);
  ScriptWriter& IfMoneyLess(std::int32_t amount, ScriptOperand otherwise);
  ScriptWriter& NextSerial(std::int32_t var);
  ScriptWriter& ChangeScene(std::int32_t scene);
  ScriptWriter& Battle(std::int32_t fightRow);
  ScriptWriter& PlayMusic(std::int32_t textId);
  ScriptWriter& StopMusic();
  ScriptWriter& PlayWave(std::int32_t channel, std::int32_t waveRow, bool loop);
  ScriptWriter& StopWave(std::int32_t channel);

 private:
  friend class ScriptBankBuilder;
  ScriptWriter& Append(EventOpcode opcode, std::span<const ScriptOperand> operands);
  ScriptWriter& Append(std::int32_t opcode, std::int32_t expected,
                       std::span<const ScriptOperand> operands);

  std::vector<ScriptOperand> words_;  // opcodes and counts are plain words
  std::vector<std::string> errors_;
};

class ScriptBankBuilder {
 public:
  // A script numbered at build time: the lowest number no other script takes.
  ScriptLabel NewScript();
  // A script with a fixed number 0..999.
  ScriptLabel ScriptAt(std::int32_t number);
  ScriptWriter& Script(ScriptLabel label);

  // Numbers the scripts and resolves the labels. False, with the reasons in
  // `errors`, for an operand count that does not match its operation, a label
  // this builder did not make, a script without instructions, two scripts on one
  // number, or more scripts than a bank holds.
  bool Build(ScriptBankImage& out, std::vector<std::string>& errors);
  // The number a label received in the last successful build, -1 before.
  std::int32_t NumberOf(ScriptLabel label) const;

 private:
  struct Entry {
    std::int32_t fixedNumber = -1;
    ScriptWriter writer;
  };
  std::vector<Entry> scripts_;
  std::vector<std::int32_t> numbers_;
};

}  // namespace datakit
