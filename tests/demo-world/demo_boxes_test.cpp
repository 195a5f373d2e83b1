// Every box the built demo world opens closes by the button the README's
// "How to play" names for its kind: a spoken box (a talk, a battle's words,
// a duel's outcome) on a left click, a sign's words and a gift box on a right
// click, a question on a left click on one of its answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "demo-world/built_world_banks.h"
#include "engine/text_res.h"
#include "game/script/event_script_opcodes.h"
#include "platform/file.h"
#include "platform/text_encoding.h"

namespace {
namespace QUORVEL_UNITY_FILE {

enum class Kind { Spoken, SignWords, Question, Gift };
enum class Closing { LeftClick, RightClick, LeftClickOnAnAnswer };

// The README's rule, and the sentence of it that says so.
struct Rule {
  Closing closing;
  const char* readme;
};
const std::map<Kind, Rule> kReadmeRule = {
    {Kind::Spoken,
     {Closing::LeftClick,
      "a spoken box (a talk, a battle's words, a duel's outcome) closes on a left click"}},
    {Kind::SignWords, {Closing::RightClick, "a gift box or a sign's words on a right click"}},
    {Kind::Gift, {Closing::RightClick, "a gift box or a sign's words on a right click"}},
    {Kind::Question,
     {Closing::LeftClickOnAnAnswer, "a question waits for a left click on one of its answers"}},
};

const char* NameOf(Closing closing) {
  switch (closing) {
    case Closing::LeftClick:
      return "a left click";
    case Closing::RightClick:
      return "a right click";
    default:
      return "a left click on an answer";
  }
}

// What closes the box an operation opens.
Closing ClosingOf(std::int32_t opcode) {
  switch (opcode) {
    case EV_SAY:
      return Closing::LeftClick;
    case EV_SAY_CHOICE:
      return Closing::LeftClickOnAnAnswer;
    default:
      return Closing::RightClick;  // EV_SAY_RIGHT_CLICK, EV_GIVE_ITEMS
  }
}

// The demo's lines by words of theirs, and what each is.
struct Line {
  const char* words;  // UTF-8
  Kind kind;
};
constexpr Line kLines[] = {
    // the smith's talk
    {"歡迎你，旅人。", Kind::Spoken},
    {"你願意幫我帶些鐵礦來嗎？", Kind::Question},
    {"謝謝你！", Kind::Spoken},
    {"改變主意的話再來吧。", Kind::Spoken},
    {"我還在等鐵礦。", Kind::Spoken},
    // the other people's talks
    {"井邊很滑", Kind::Spoken},
    {"我也想去看看外面的世界", Kind::Spoken},
    {"我能召喚精靈", Kind::Spoken},
    {"精靈們也想念你們了", Kind::Spoken},
    {"我會釀藥也會打鐵", Kind::Spoken},
    {"好，藥箱我背著", Kind::Spoken},
    {"行商在外靠朋友", Kind::Spoken},
    {"生意晚點再做", Kind::Spoken},
    // the sign by the start
    {"往南是市集", Kind::SignWords},
    // the fighter, his duel's words in the battle and its outcomes
    {"我是村裡的武者。", Kind::Spoken},
    {"來比試一下吧？", Kind::Question},
    {"切磋就要打到底", Kind::Spoken},
    {"你贏了", Kind::Spoken},
    {"居然跑了？", Kind::Spoken},
    {"你輸了，先去休息吧。", Kind::Spoken},
};

std::string HowToPlay() {
  const char* source = std::getenv("QUORVEL_SOURCE_DIR");
  std::vector<std::uint8_t> bytes;
  if (source == nullptr ||
      !plat::ReadWholeFile((std::filesystem::path(source) / "README.md").string(), bytes)) {
    return "";
  }
  const std::string readme(bytes.begin(), bytes.end());
  const std::size_t start = readme.find("## How to play");
  const std::size_t end = readme.find("\n## ", start + 1);
  if (start == std::string::npos) {
    return "";
  }
  // One line, as it reads.
  std::string paragraph = readme.substr(start, end - start);
  std::replace(paragraph.begin(), paragraph.end(), '\n', ' ');
  return paragraph;
}

// The operand of a box's text id, the same in every box but the gift's.
constexpr std::size_t kTextOperand = 7;

bool OpensABox(std::int32_t opcode) {
  return opcode == EV_SAY || opcode == EV_SAY_RIGHT_CLICK || opcode == EV_SAY_CHOICE ||
         opcode == EV_GIVE_ITEMS;
}

TEST(DemoBoxes, EveryBoxClosesByTheButtonTheReadmeNames) {
  const std::string howToPlay = HowToPlay();
  ASSERT_FALSE(howToPlay.empty());
  for (const auto& [kind, rule] : kReadmeRule) {
    EXPECT_NE(howToPlay.find(rule.readme), std::string::npos) << rule.readme;
  }
  const std::filesystem::path world = BuiltDemoWorld();
  TextRes texts;
  TextRes_Construct(&texts);
  ASSERT_TRUE(TextRes_Load(&texts, (world / "StrRes.bin").string().c_str())) << world;
  std::set<std::string> seen;
  int gifts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(world / "script")) {
    const std::string bank = entry.path().filename().string();
    // The computer-controlled characters' banks run opcodes of their own.
    if (bank.starts_with("ai_")) {
      continue;
    }
    for (const BankInstruction& box : InstructionsOf(bank)) {
      if (!OpensABox(box.opcode)) {
        continue;
      }
      Kind kind = Kind::Gift;
      if (box.opcode == EV_GIVE_ITEMS) {
        ++gifts;
      } else {
        const char* big5 = TextRes_GetString(&texts, box.operands[kTextOperand]);
        const std::string text = big5 != nullptr ? plat::Big5ToUtf8(big5) : "(no text)";
        SCOPED_TRACE(box.where + ": " + text);
        const Line* line = nullptr;
        for (const Line& candidate : kLines) {
          if (text.find(candidate.words) != std::string::npos) {
            line = &candidate;
          }
        }
        if (line == nullptr) {
          ADD_FAILURE() << "a line the table does not know";
          continue;
        }
        kind = line->kind;
        seen.insert(line->words);
      }
      EXPECT_STREQ(NameOf(ClosingOf(box.opcode)), NameOf(kReadmeRule.at(kind).closing))
          << box.where;
    }
  }
  TextRes_Destruct(&texts);
  EXPECT_GT(gifts, 0);
  for (const Line& line : kLines) {
    EXPECT_EQ(seen.count(line.words), 1u) << "no box says " << line.words;
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
