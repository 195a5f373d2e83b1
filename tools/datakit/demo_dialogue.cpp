/*
 * Builds the demo village's dialogue. A fixed talk script branches on the quest variable to three
 * further scripts that show lines by text id in a shared message box, and the accepting branch
 * sets the variable to 1. WriteDemoDialogue compiles these scripts into a bank and writes it
 * beside the box picture; kTexts supplies the strings behind each id. The layout constants place
 * the box, its text and the answer rows.
 */
#include "datakit/demo_dialogue.h"

#include <array>
#include <vector>

#include "datakit/picture_writer.h"
#include "engine/pixel_funcs.h"
#include "platform/file.h"

namespace datakit {

namespace {

// The ids count up from 5300, so kTextGreeting is 5301 and kTextReminder 5307; kTexts pairs each
// one with its text.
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

// The box picture's entry holds the picture's file path rather than words to show, under the same
// kind of id as the lines.
constexpr std::array kTexts = {
    DemoText{kTextBoxPicture, "pic\\msgbox.pic"},
    DemoText{kTextGreeting, "Welcome, traveller. Our smith has run out of iron."},
    DemoText{kTextQuestion, "Will you bring him some iron ore?"},
    DemoText{kTextYes, "Yes, gladly."},
    DemoText{kTextNo, "Not now."},
    DemoText{kTextThanks, "Thank you! Look for ore near the old mine."},
    DemoText{kTextLater, "Come back if you change your mind."},
    DemoText{kTextReminder, "The smith is waiting for the iron ore."},
};

// The box along the bottom of the screen, the text inside its top-left.
constexpr std::int32_t kBoxX = 150;
constexpr std::int32_t kBoxY = 450;
constexpr std::int32_t kBoxWidth = 500;
constexpr std::int32_t kBoxHeight = 120;
// The text starts at (166, 464); answers are indented to x 190, the first at y 504 and the next 22
// lower, at 526.
constexpr std::int32_t kTextX = kBoxX + 16;
constexpr std::int32_t kTextY = kBoxY + 14;
constexpr std::int32_t kAnswerX = kTextX + 24;
constexpr std::int32_t kFirstAnswerY = kTextY + 40;
constexpr std::int32_t kAnswerStep = 22;

// Every line uses the same box picture and place, with typewriter set to 1 and two frames per
// character.
SayBox Line(std::int32_t textId) {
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

// A pale parchment panel with a dark frame, slightly see-through.
std::vector<PictureFrame> BoxFrames() {
  PictureFrame frame;
  frame.width = kBoxWidth;
  frame.height = kBoxHeight;
  for (std::int32_t y = 0; y < kBoxHeight; ++y) {
    for (std::int32_t x = 0; x < kBoxWidth; ++x) {
      // A three-pixel border on each side of the 500x120 panel.
      const bool edge = x < 3 || y < 3 || x >= kBoxWidth - 3 || y >= kBoxHeight - 3;
      // The inside darkens downwards, from 230 on the top row to 201 on the bottom one (119 / 4 =
      // 29); edges are alpha 128, the inside 116.
      const std::int32_t shade = 230 - y / 4;
      frame.pixels.push_back(edge ? PackRgb565(70, 50, 30) : PackRgb565(shade, shade - 12, 190));
      frame.alpha.push_back(edge ? 128 : 116);
    }
  }
  return {frame};
}

}  // namespace

std::span<const DemoText> DemoDialogueTexts() {
  return kTexts;
}

void AddDemoDialogue(ScriptBankBuilder& bank) {
  // The talk script is bound to the fixed kDemoTalkScript number; the other three get fresh
  // labels.
  const ScriptLabel talk = bank.ScriptAt(kDemoTalkScript);
  const ScriptLabel reminder = bank.NewScript();
  const ScriptLabel accept = bank.NewScript();
  const ScriptLabel later = bank.NewScript();
  // The choice takes four answer slots; only two are used and the last two stay
  // default-constructed.
  bank.Script(talk)
      .IfVarEqual(kDemoQuestVar, 0, reminder)
      .Say(Line(kTextGreeting))
      .SayChoice(Line(kTextQuestion),
                 {ChoiceAnswer{kTextYes, kAnswerX, kFirstAnswerY, accept},
                  ChoiceAnswer{kTextNo, kAnswerX, kFirstAnswerY + kAnswerStep, later},
                  ChoiceAnswer{}, ChoiceAnswer{}});
  bank.Script(reminder).Say(Line(kTextReminder));
  // The quest variable is set to 1 before the thanks line is shown.
  bank.Script(accept).SetVar(kDemoQuestVar, 1).Say(Line(kTextThanks));
  bank.Script(later).Say(Line(kTextLater));
}

bool WriteDemoDialogue(const std::string& outDir) {
  ScriptBankBuilder builder;
  AddDemoDialogue(builder);
  ScriptBankImage bank;
  std::vector<std::string> errors;
  // On a failed build the collected errors are dropped and nothing is written.
  if (!builder.Build(bank, errors)) {
    return false;
  }
  // The folders are made before either file is written; if the script bank fails to write, &&
  // skips the picture.
  plat::MakeFolder(outDir);
  plat::MakeFolder(outDir + "\\script");
  plat::MakeFolder(outDir + "\\pic");
  return plat::WriteWholeFile(outDir + "\\script\\village.scr", EncodeScriptBank(bank)) &&
         WritePictureFile(outDir + "\\pic\\msgbox.pic", BoxFrames());
}

}  // namespace datakit
