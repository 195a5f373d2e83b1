/*
 * Builds the demo's first conversation: a table of its texts (the box picture's path and the
 * lines), the scripts that branch on DEMO_QUEST_VAR, and the box picture. Every line the scripts
 * say goes through DemoLine, so all of them share kTextBoxPicture and one placement.
 * AddDemoDialogue writes the talk script at the fixed number DEMO_TALK_SCRIPT and three branch
 * scripts at labels the builder chooses. WriteDemoDialogue paints the box with BoxFrames and
 * writes it to the same relative path that the picture's text entry holds, so the two must be
 * changed together.
 */
#include "demo-world/content/demo_dialogue.h"

#include <array>
#include <vector>

#include "datakit/picture_writer.h"
#include "demo-world/content/demo_village.h"
#include "engine/pixel_funcs.h"
#include "platform/file.h"

namespace datakit {

namespace {

// Each id is one more than the one before it: kTextGreeting is 5301 and kTextReminder is 5307. An
// entry inserted in the middle shifts every id after it.
enum : std::int32_t {
  kTextBoxPicture = 5300,
  kTextGreeting,
  kTextQuestion,
  kTextYes,
  kTextNo,
  kTextThanks,
  kTextLater,
  kTextReminder,
};

// DemoDialogueTexts hands out this table, so ids not listed here have no text.
constexpr std::array kDialogueTexts = {
    DemoText{kTextBoxPicture, "pic\\msgbox.pic"},
    DemoText{kTextGreeting, "\xC5\x77\xAA\xEF\xA7\x41\xA1\x41\xAE\xC8\xA4\x48\xA1\x43\xA7\xDA\xAC\x4F\xC5\x4B\xA6\x4B\xA1\x41\xA5\x69\xAC\x4F\xC5\x4B\xA5\xCE\xA7\xB9\xA4\x46\xA1\x43" /* 歡迎你，旅人。我是鐵匠，可是鐵用完了。 */},
    DemoText{kTextQuestion, "\xA7\x41\xC4\x40\xB7\x4E\xC0\xB0\xA7\xDA\xB1\x61\xA8\xC7\xC5\x4B\xC4\x71\xA8\xD3\xB6\xDC\xA1\x48" /* 你願意幫我帶些鐵礦來嗎？ */},
    DemoText{kTextYes, "\xA6\x6E\xA1\x41\xBC\xD6\xB7\x4E\xA4\xA7\xA6\xDC\xA1\x43" /* 好，樂意之至。 */},
    DemoText{kTextNo, "\xB2\x7B\xA6\x62\xA4\xA3\xA6\xE6\xA1\x43" /* 現在不行。 */},
    DemoText{kTextThanks, "\xC1\xC2\xC1\xC2\xA7\x41\xA1\x49\xC2\xC2\xC4\x71\xA7\x7C\xAA\xFE\xAA\xF1\xA5\x69\xA5\x48\xA7\xE4\xA8\xEC\xC4\x71\xA5\xDB\xA1\x43" /* 謝謝你！舊礦坑附近可以找到礦石。 */},
    DemoText{kTextLater, "\xA7\xEF\xC5\xDC\xA5\x44\xB7\x4E\xAA\xBA\xB8\xDC\xA6\x41\xA8\xD3\xA7\x61\xA1\x43" /* 改變主意的話再來吧。 */},
    DemoText{kTextReminder, "\xA7\xDA\xC1\xD9\xA6\x62\xB5\xA5\xC5\x4B\xC4\x71\xA1\x43" /* 我還在等鐵礦。 */},
};

// The box along the bottom of the screen, the text inside its top-left.
constexpr std::int32_t kBoxX = 150;
constexpr std::int32_t kBoxY = 450;
constexpr std::int32_t kBoxWidth = 500;
constexpr std::int32_t kBoxHeight = 120;
// The text starts 16 pixels in and 14 pixels down, at (166, 464).
constexpr std::int32_t kTextX = kBoxX + 16;
constexpr std::int32_t kTextY = kBoxY + 14;
// The answers are indented 24 past the text and start 40 below it: x 190, with y 504 for the first
// answer and 526 for the second.
constexpr std::int32_t kAnswerX = kTextX + 24;
constexpr std::int32_t kFirstAnswerY = kTextY + 40;
constexpr std::int32_t kAnswerStep = 22;

}  // namespace

// The typewriter flag is on at 2 frames per character. Callers may change the copy they get back;
// the experts' again line turns the typewriter off.
SayBox DemoLine(std::int32_t textId) {
  SayBox box;
  box.boxPicture = kTextBoxPicture;
  box.boxX = kBoxX;
  box.boxY = kBoxY;
  box.textId = textId;
  box.textX = kTextX;
  box.textY = kTextY;
  box.typewriter = 1;
  box.framesPerChar = 2;
  return box;
}

namespace {

// A pale parchment panel with a dark frame, slightly see-through.
std::vector<PictureFrame> BoxFrames() {
  // Pixels are pushed row by row, so entry y * kBoxWidth + x holds pixel (x, y).
  PictureFrame frame;
  frame.width = kBoxWidth;
  frame.height = kBoxHeight;
  for (std::int32_t y = 0; y < kBoxHeight; ++y) {
    for (std::int32_t x = 0; x < kBoxWidth; ++x) {
      // A 3-pixel frame on every side.
      const bool edge = x < 3 || y < 3 || x >= kBoxWidth - 3 || y >= kBoxHeight - 3;
      // The shade falls from 230 on the top row to 230 - 119 / 4 = 201 on the bottom row. Green
      // stays 12 below red, and blue is fixed at 190.
      const std::int32_t shade = 230 - y / 4;
      frame.pixels.push_back(edge ? PackRgb565(70, 50, 30) : PackRgb565(shade, shade - 12, 190));
      // 128 is the opaque value used by the other pictures, so the frame is solid and the inside,
      // at 116, lets a little show through.
      frame.alpha.push_back(edge ? 128 : 116);
    }
  }
  return {frame};
}

}  // namespace

std::span<const DemoText> DemoDialogueTexts() {
  return kDialogueTexts;
}

void AddDemoDialogue(ScriptBankBuilder& bank) {
  const ScriptLabel talk = bank.ScriptAt(DEMO_TALK_SCRIPT);
  const ScriptLabel reminder = bank.NewScript();
  const ScriptLabel accept = bank.NewScript();
  // In the chain below, IfVarEqual goes on when its test holds and jumps when it fails. A quest
  // variable of 0 therefore hears the greeting and the question, and any other value goes to
  // reminder. The two empty answers fill the choice's unused slots.
  const ScriptLabel later = bank.NewScript();
  // The smith is named while he talks; every way out hides the name again.
  bank.Script(talk)
      .Op(EV_SHOW_ACTOR_LABEL, {DEMO_SMITH_ID, DEMO_SMITH_NAME_TEXT})
      .IfVarEqual(DEMO_QUEST_VAR, 0, reminder)
      .Say(DemoLine(kTextGreeting))
      .SayChoice(DemoLine(kTextQuestion),
                 {ChoiceAnswer{kTextYes, kAnswerX, kFirstAnswerY, accept},
                  ChoiceAnswer{kTextNo, kAnswerX, kFirstAnswerY + kAnswerStep, later},
                  ChoiceAnswer{}, ChoiceAnswer{}});
  const auto hideName = [](ScriptWriter& script) {
    script.Op(EV_HIDE_ACTOR_LABEL, {DEMO_SMITH_ID});
  };
  hideName(bank.Script(reminder).Say(DemoLine(kTextReminder)));
  // The variable is set before the thanks, so the next talk takes the reminder branch. The smith's
  // gift ops land between the thanks and the hiding of the name.
  ScriptWriter& yes = bank.Script(accept).SetVar(DEMO_QUEST_VAR, 1).Say(DemoLine(kTextThanks));
  AddDemoSmithGift(yes);
  hideName(yes);
  hideName(bank.Script(later).Say(DemoLine(kTextLater)));
}

bool WriteDemoDialogue(const std::string& outDir) {
  // MakeFolder's result is not checked; a folder that cannot be made shows up as WritePictureFile
  // returning false.
  plat::MakeFolder(outDir);
  plat::MakeFolder(outDir + "\\pic");
  return WritePictureFile(outDir + "\\pic\\msgbox.pic", BoxFrames());
}

}  // namespace datakit
