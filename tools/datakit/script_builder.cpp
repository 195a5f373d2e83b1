/*
 * Assembles event scripts as ScriptOperand words and numbers them into a ScriptBankImage.
 * ScriptWriter helpers append each instruction as its opcode, its operand count, and then its
 * operands, and they collect operand-count errors instead of stopping. ScriptBankBuilder hands out
 * labels that index its writers; Build gives those scripts bank numbers, replaces label operands
 * with the numbers, and stores the numbers for NumberOf. Build must therefore succeed before
 * NumberOf returns anything but -1.
 */
#include "datakit/script_builder.h"

#include <string>

namespace datakit {

namespace {

// There are 12 operands in a fixed order, shared by the three say instructions.
std::vector<ScriptOperand> SayOperands(const SayBox& box) {
  return {box.boxPicture, box.boxX,      box.boxY,           box.portraitPicture,
          box.portraitX,  box.portraitY, box.portraitScript, box.textId,
          box.textX,      box.textY,     box.typewriter,     box.framesPerChar};
}

}  // namespace

ScriptWriter& ScriptWriter::Append(EventOpcode opcode, std::span<const ScriptOperand> operands) {
  return Append(opcode, EventOperandCount(opcode), operands);
}

ScriptWriter& ScriptWriter::Append(std::int32_t opcode, std::int32_t expected,
                                   std::span<const ScriptOperand> operands) {
  // A negative expected count is rejected as well. On a mismatch nothing is appended, so the chain
  // continues without that instruction and only the error remains.
  if (expected < 0 || static_cast<std::size_t>(expected) != operands.size()) {
    errors_.push_back("opcode " + std::to_string(opcode) + " takes " + std::to_string(expected) +
                      " operands, given " + std::to_string(operands.size()));
    return *this;
  }
  words_.emplace_back(opcode);
  words_.emplace_back(expected);
  words_.insert(words_.end(), operands.begin(), operands.end());
  return *this;
}

ScriptWriter& ScriptWriter::Op(EventOpcode opcode, std::initializer_list<ScriptOperand> operands) {
  // The span points into the initializer list, which lives only until the call returns, and Append
  // copies the operands before then.
  return Append(opcode, std::span<const ScriptOperand>(operands.begin(), operands.size()));
}

ScriptWriter& ScriptWriter::AiOp(AiOpcode opcode, std::initializer_list<ScriptOperand> operands) {
  return Append(opcode, AiOperandCount(opcode),
                std::span<const ScriptOperand>(operands.begin(), operands.size()));
}

ScriptWriter& ScriptWriter::Say(const SayBox& box) {
  return Append(EV_SAY, SayOperands(box));
}

ScriptWriter& ScriptWriter::SayRightClick(const SayBox& box) {
  return Append(EV_SAY_RIGHT_CLICK, SayOperands(box));
}

ScriptWriter& ScriptWriter::SayChoice(const SayBox& box,
                                      const std::array<ChoiceAnswer, 4>& answers) {
  std::vector<ScriptOperand> operands = SayOperands(box);
  for (const ChoiceAnswer& answer : answers) {
    // Four answers of four operands each make 28 operands in all, after the box's 12.
    operands.insert(operands.end(), {answer.textId, answer.x, answer.y, answer.target});
  }
  return Append(EV_SAY_CHOICE, operands);
}

ScriptWriter& ScriptWriter::GiveItems(const std::array<ItemGift, 3>& gifts) {
  return Op(EV_GIVE_ITEMS, {gifts[0].item, gifts[0].count, gifts[1].item, gifts[1].count,
                            gifts[2].item, gifts[2].count});
}

ScriptWriter& ScriptWriter::SetVar(std::int32_t var, std::int32_t value) {
  return Op(EV_SET_VAR, {var, value});
}

ScriptWriter& ScriptWriter::WaitVar(std::int32_t var, std::int32_t value) {
  return Op(EV_WAIT_VAR, {var, value});
}

ScriptWriter& ScriptWriter::IfVarEqual(std::int32_t var, std::int32_t value,
                                       ScriptOperand otherwise) {
  return Op(EV_IF_VAR_EQUAL, {var, value, otherwise});
}

ScriptWriter& ScriptWriter::IfVarGreater(std::int32_t var, std::int32_t value,
                                         ScriptOperand otherwise) {
  return Op(EV_IF_VAR_GREATER, {var, value, otherwise});
}

ScriptWriter& ScriptWriter::IfVarLess(std::int32_t var, std::int32_t value,
                                      ScriptOperand otherwise) {
  return Op(EV_IF_VAR_LESS, {var, value, otherwise});
}

ScriptWriter& ScriptWriter::IfMoneyLess(std::int32_t amount, ScriptOperand otherwise) {
  return Op(EV_IF_MONEY_LESS, {amount, otherwise});
}

ScriptWriter& ScriptWriter::NextSerial(std::int32_t var) {
  return Op(EV_NEXT_SERIAL, {var});
}

ScriptWriter& ScriptWriter::ChangeScene(std::int32_t scene) {
  return Op(EV_CHANGE_SCENE, {0, scene});
}

ScriptWriter& ScriptWriter::Battle(std::int32_t fightRow) {
  return Op(EV_BATTLE, {fightRow});
}

ScriptWriter& ScriptWriter::PlayMusic(std::int32_t textId) {
  return Op(EV_PLAY_MUSIC, {textId});
}

ScriptWriter& ScriptWriter::StopMusic() {
  return Op(EV_STOP_MUSIC, {});
}

ScriptWriter& ScriptWriter::PlayWave(std::int32_t channel, std::int32_t waveRow, bool loop) {
  return Op(EV_PLAY_WAVE, {channel, waveRow, loop ? 1 : 0});
}

ScriptWriter& ScriptWriter::StopWave(std::int32_t channel) {
  return Op(EV_STOP_WAVE, {channel});
}

ScriptLabel ScriptBankBuilder::NewScript() {
  // A label is the writer's position in creation order, not its bank number; -1 leaves the number
  // to Build.
  return ScriptAt(-1);
}

ScriptLabel ScriptBankBuilder::ScriptAt(std::int32_t number) {
  scripts_.push_back(Entry{number, {}});
  return ScriptLabel{static_cast<int>(scripts_.size()) - 1};
}

ScriptWriter& ScriptBankBuilder::Script(ScriptLabel label) {
  // at() throws for a label id that this builder never returned.
  return scripts_.at(static_cast<std::size_t>(label.id)).writer;
}

bool ScriptBankBuilder::Build(ScriptBankImage& out, std::vector<std::string>& errors) {
  errors.clear();
  std::vector<std::int32_t> numbers(scripts_.size(), -1);
  std::array<bool, BANK_SCRIPTS> taken{};
  // Fixed numbers are claimed first so that automatic numbers fill the gaps around them. For
  // example, fixed 0 and 2 plus two automatic scripts give the automatic ones 1 and 3, in creation
  // order.
  for (std::size_t i = 0; i < scripts_.size(); ++i) {
    const std::int32_t number = scripts_[i].fixedNumber;
    if (number < 0) {
      continue;
    }
    // A duplicate or out-of-range fixed number leaves its script unnumbered (-1), so its words are
    // skipped below.
    if (number >= BANK_SCRIPTS || taken[number]) {
      errors.push_back("script number " + std::to_string(number) + " is outside the bank or taken");
      continue;
    }
    taken[number] = true;
    numbers[i] = number;
  }
  std::int32_t next = 0;
  for (std::int32_t& number : numbers) {
    if (number >= 0) {
      continue;
    }
    while (next < BANK_SCRIPTS && taken[next]) {
      ++next;
    }
    if (next == BANK_SCRIPTS) {
      errors.push_back("more scripts than a bank holds");
      break;
    }
    taken[next] = true;
    number = next;
  }
  ScriptBankImage image;
  for (std::size_t i = 0; i < scripts_.size(); ++i) {
    const ScriptWriter& writer = scripts_[i].writer;
    errors.insert(errors.end(), writer.errors_.begin(), writer.errors_.end());
    if (writer.words_.empty()) {
      // The error names the script by creation index, not by bank number.
      errors.push_back("script " + std::to_string(i) + " has no instructions");
    }
    if (numbers[i] < 0) {
      continue;
    }
    std::vector<std::int32_t>& words = image.scripts[numbers[i]];
    for (const ScriptOperand& operand : writer.words_) {
      if (!operand.isLabel) {
        words.push_back(operand.value);
      } else if (operand.label >= 0 && static_cast<std::size_t>(operand.label) < numbers.size()) {
        words.push_back(numbers[operand.label]);
      } else {
        errors.push_back("a label this builder did not make");
      }
    }
  }
  // Any error leaves both out and the numbers from an earlier Build unchanged.
  if (!errors.empty()) {
    return false;
  }
  out = std::move(image);
  numbers_ = std::move(numbers);
  return true;
}

std::int32_t ScriptBankBuilder::NumberOf(ScriptLabel label) const {
  return label.id >= 0 && static_cast<std::size_t>(label.id) < numbers_.size() ? numbers_[label.id]
                                                                               : -1;
}

}  // namespace datakit
