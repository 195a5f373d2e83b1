#include "engine/msg_text.h"

#include <algorithm>
#include <cstddef>

#include "engine/pixel_target.h"
#include "engine/surface.h"
#include "engine/surface_target.h"
#include "engine/text_draw.h"
#include "engine/text_measure.h"

namespace {

constexpr std::size_t kColourCodeBytes = 11;  // "-c" and nine digits

std::int32_t Length(const MsgText& box) {
  return static_cast<std::int32_t>(box.text.size());
}

bool ColourCodeAt(const MsgText& box, std::int32_t pos) {
  return box.text.compare(static_cast<std::size_t>(pos), 2, "-c") == 0;
}

// Colour codes are revealed whole, so a code is never drawn half. A code cut
// short by the end of the text reveals the rest of it.
void SkipColourCodes(MsgText& box) {
  while (box.revealPos < Length(box) && ColourCodeAt(box, box.revealPos)) {
    box.revealPos = static_cast<std::int32_t>(
        std::min<std::size_t>(box.revealPos + kColourCodeBytes, box.text.size()));
  }
}

// One character on: a Big5 lead byte takes its trail byte with it.
void RevealOneCharacter(MsgText& box) {
  if (box.revealPos >= Length(box)) {
    return;
  }
  const auto lead = static_cast<unsigned char>(box.text[box.revealPos]);
  box.revealPos = std::min(box.revealPos + (lead >= 0x80 ? 2 : 1), Length(box));
}

void Advance(MsgText& box, bool fast) {
  if (fast) {
    RevealOneCharacter(box);
    return;
  }
  box.frameCounter = (box.frameCounter + 1) % box.framesPerChar;
  if (box.frameCounter == 0) {
    RevealOneCharacter(box);
  }
}

void DrawRevealed(MsgText& box, const PixelTarget& target, bool showAll) {
  if (showAll) {
    box.revealPos = Length(box);
  }
  SkipColourCodes(box);
  box.line.assign(box.text, 0, static_cast<std::size_t>(box.revealPos));
  DrawStringToPixels(box.line.c_str(), box.x, box.y, target, MSG_TEXT_COLOUR, 0, 0);
}

bool Complete(const MsgText& box) {
  return box.revealPos >= Length(box);
}

int DrawChoices(const MsgText& box, const PixelTarget& target) {
  int hovered = 0;
  for (int i = 0; i < box.choiceCount; ++i) {
    const char* choice = box.choices[i].c_str();
    const bool over = IsMouseOverString(choice, box.choiceX[i], box.choiceY[i], 0, 0);
    if (over) {
      hovered = i + 1;
    }
    DrawStringToPixels(choice, box.choiceX[i], box.choiceY[i], target,
                       over ? MSG_CHOICE_HOVER_COLOUR : MSG_CHOICE_COLOUR, 0, 0);
  }
  return hovered;
}

}  // namespace

void MsgText_Construct(MsgText* box, std::int32_t x, std::int32_t y, std::int32_t framesPerChar,
                       const char* text, std::int32_t typewriter) {
  *box = MsgText{};
  box->x = x;
  box->y = y;
  box->text = text != nullptr ? text : "";
  box->line.reserve(box->text.size());
  box->framesPerChar = std::max(framesPerChar, 1);
  box->typewriter = typewriter;
  if (typewriter == 0) {
    box->revealPos = Length(*box);
  }
}

void MsgText_ConstructWithChoices(MsgText* box, std::int32_t x, std::int32_t y,
                                  std::int32_t framesPerChar, const char* text,
                                  const MsgTextChoice (&choices)[MSG_TEXT_CHOICE_COUNT],
                                  std::int32_t typewriter) {
  // A question is built typing; its flag is only stored, as the event script
  // stores it after building the box, and no step of the drawing reads it.
  MsgText_Construct(box, x, y, framesPerChar, text, 1);
  box->typewriter = typewriter;
  for (const MsgTextChoice& choice : choices) {
    if (choice.text == nullptr) {
      break;
    }
    box->choiceX[box->choiceCount] = choice.x;
    box->choiceY[box->choiceCount] = choice.y;
    box->choices[box->choiceCount] = choice.text;
    ++box->choiceCount;
  }
}

void MsgText_Destruct(MsgText* box) {
  *box = MsgText{};
}

bool MsgText_Draw(MsgText* box, const PixelTarget& target, bool fast, bool showAll) {
  DrawRevealed(*box, target, showAll);
  Advance(*box, fast);
  if (!Complete(*box)) {
    return false;
  }
  box->done = 1;
  return true;
}

int MsgText_DrawWithChoices(MsgText* box, const PixelTarget& target, bool fast, bool showAll) {
  // The answers appear once the text was complete before this frame's reveal.
  const bool wasComplete = Complete(*box);
  DrawRevealed(*box, target, showAll);
  const int hovered = wasComplete ? DrawChoices(*box, target) : 0;
  Advance(*box, fast);
  return hovered;
}

bool MsgText_Draw(MsgText* box, Surface& surface, bool fast, bool showAll) {
  return WithSurfaceTarget(
      surface, [&](const PixelTarget& target) { return MsgText_Draw(box, target, fast, showAll); });
}

int MsgText_DrawWithChoices(MsgText* box, Surface& surface, bool fast, bool showAll) {
  return WithSurfaceTarget(surface, [&](const PixelTarget& target) {
    return MsgText_DrawWithChoices(box, target, fast, showAll);
  });
}
