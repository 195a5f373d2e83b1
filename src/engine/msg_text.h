#pragma once
// The text of a dialogue box: a Big5 string revealed character by character
// (the typewriter), optionally followed by up to four answers picked with the
// mouse. The owner draws it once a frame; holding the left button speeds the
// reveal, a right click shows the whole text at once.
#include <cstdint>
#include <string>

struct Surface;
struct PixelTarget;

inline constexpr int MSG_TEXT_CHOICE_COUNT = 4;

// Colours (0x00BBGGRR): the text, the answers, and the answer under the pointer.
inline constexpr std::uint32_t MSG_TEXT_COLOUR = 0x000000FF;
inline constexpr std::uint32_t MSG_CHOICE_COLOUR = 0x00FF0000;
inline constexpr std::uint32_t MSG_CHOICE_HOVER_COLOUR = 0x00FF00FF;

struct MsgText {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t choiceX[MSG_TEXT_CHOICE_COUNT] = {};
  std::int32_t choiceY[MSG_TEXT_CHOICE_COUNT] = {};
  std::int32_t revealPos = 0;  // bytes of the text revealed, never above its length
  std::string text;
  std::string choices[MSG_TEXT_CHOICE_COUNT];
  std::int32_t choiceCount = 0;  // the answers present come first
  std::int32_t frameCounter = 0;
  std::int32_t framesPerChar = 1;  // at least 1
  std::uint8_t done = 0;           // the whole text has been revealed (plain boxes)
  std::int32_t typewriter = 0;     // 0 shows a plain box's text at once
  std::string line;                // the revealed part, rebuilt each frame without allocating
};

struct MsgTextChoice {
  std::int32_t x = 0;
  std::int32_t y = 0;
  const char* text = nullptr;  // null: absent
};

// Copies the text (null counts as empty). Frames per character below 1 count
// as 1. With typewriter 0 the whole text is revealed at once.
void MsgText_Construct(MsgText* box, std::int32_t x, std::int32_t y, std::int32_t framesPerChar,
                       const char* text, std::int32_t typewriter);
// The same with answers: an absent one ends them (the answers after it are
// absent too); without a first answer the box has none. A question always
// types its text out: `typewriter` is stored in the box and nothing more
// (the event script sets it after building the box; the drawing never reads
// it).
void MsgText_ConstructWithChoices(MsgText* box, std::int32_t x, std::int32_t y,
                                  std::int32_t framesPerChar, const char* text,
                                  const MsgTextChoice (&choices)[MSG_TEXT_CHOICE_COUNT],
                                  std::int32_t typewriter);
void MsgText_Destruct(MsgText* box);

// One frame: draws the revealed part and advances the reveal; true once the
// whole text has been revealed. The reveal moves after the drawing, so the
// frame that reveals the last character reports completion and the complete
// text is drawn from the next frame.
bool MsgText_Draw(MsgText* box, const PixelTarget& target, bool fast, bool showAll);
bool MsgText_Draw(MsgText* box, Surface& surface, bool fast, bool showAll);

// The same, and once the text was complete at the frame's start, the answers;
// the number 1-4 of the answer under the pointer (the last one hovered wins),
// or 0.
int MsgText_DrawWithChoices(MsgText* box, const PixelTarget& target, bool fast, bool showAll);
int MsgText_DrawWithChoices(MsgText* box, Surface& surface, bool fast, bool showAll);
