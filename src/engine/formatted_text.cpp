/*
 * Expands formatted text into the shared g_TextBuffer and then draws or measures it.
 * ExpandFormattedText walks the source one character at a time through TextBufferWriter, which
 * copies single bytes or lead-plus-trail pairs and refuses anything that would pass
 * TEXT_BUFFER_SIZE - 1 bytes. Each "-x" pulls the next id's string through GetFontText. The draw
 * forms expand, draw in g_DefaultTextColour with the plain or row drawer, and then report the call
 * to the observer whether or not anything was drawn. The resource forms first copy their resource
 * into a local string.
 */
#include "engine/formatted_text.h"

#include <cstring>
#include <string>
#include <string_view>

#include "engine/fonts.h"
#include "engine/text_draw.h"
#include "engine/text_measure.h"
#include "engine/text_observer.h"

char g_TextBuffer[TEXT_BUFFER_SIZE] = {};
std::uint32_t g_DefaultTextColour = DEFAULT_TEXT_COLOUR;

namespace {

// Writes from the start of g_TextBuffer. used_ counts the bytes written so far, and keeping it at
// most TEXT_BUFFER_SIZE - 1 leaves room for Terminate's 0.
class TextBufferWriter {
 public:
  // Appends the character at `text` (one byte, or two for a lead byte) and
  // moves past it. False when the text ends there, when the character is a
  // lone lead byte, or when it does not fit.
  bool AppendCharacter(const unsigned char*& text) {
    // A byte of 0x80 or more starts a two-byte character. With used_ at 1022, a pair gives 1022 +
    // 2 > 1023 and is refused, while a single byte still fits and brings used_ to 1023.
    const std::size_t length = text[0] >= 0x80 ? 2 : 1;
    // Testing text[length - 1] catches a lead byte followed by the terminator before anything is
    // copied, so a pair is never read past the string's end.
    if (text[0] == 0 || text[length - 1] == 0 || used_ + length > TEXT_BUFFER_SIZE - 1) {
      return false;
    }
    std::memcpy(g_TextBuffer + used_, text, length);
    used_ += length;
    text += length;
    return true;
  }

  // Appends a whole inserted text; false when it did not fit.
  bool AppendText(const char* inserted) {
    const auto* cursor = reinterpret_cast<const unsigned char*>(inserted);
    while (*cursor != 0) {
      // A refusal means either a full buffer, reported as false so expansion stops, or a lone lead
      // byte at the end of the inserted string, which is dropped while the rest of the text goes
      // on.
      if (!AppendCharacter(cursor)) {
        return cursor[0] >= 0x80 && cursor[1] == 0;  // a lone lead byte at the end is dropped
      }
    }
    return true;
  }

  void Terminate() { g_TextBuffer[used_] = 0; }

 private:
  std::size_t used_ = 0;
};

using StringDraw = void (*)(const char*, int, int, const PixelTarget&, std::uint32_t, int, int);

bool DrawExpanded(StringDraw draw, const char* text, int x, int y, const PixelTarget& target,
                  int charSpacing, int lineSpacing, std::initializer_list<int> textIds) {
  // Expansion fails only for a null text; nothing is then drawn, and the observer gets an empty
  // expansion.
  if (!ExpandFormattedText(text, textIds)) {
    return false;
  }
  draw(g_TextBuffer, x, y, target, g_DefaultTextColour, charSpacing, lineSpacing);
  return true;
}

// Shows a call (`text` null for the resource `textId`) to the observer, with
// the expansion when something was drawn.
void Observe(const char* text, int textId, bool drawn, int x, int y, int charSpacing,
             int lineSpacing, bool rows) {
  ObserveFormattedText(
      {text, textId, drawn ? g_TextBuffer : "", x, y, charSpacing, lineSpacing, rows});
}

// A text resource is copied before expanding: fetching the inserted strings
// may reuse the buffer that holds it.
bool FetchResText(int textId, std::string& out) {
  const char* text = GetFontText(textId);
  if (text == nullptr) {
    return false;
  }
  // At most TEXT_BUFFER_SIZE - 1 bytes of the resource are kept.
  out.assign(std::string_view(text).substr(0, TEXT_BUFFER_SIZE - 1));
  return true;
}

}  // namespace

// Returns true for any non-null text, even when the expansion was cut short: room turns false at
// the first refusal, and the loop ends with what fit. For example, "HP -x/-x" with ids {7}, where
// resource 7 is "12", gives "HP 12/", because the second -x has no id.
bool ExpandFormattedText(const char* text, std::span<const int> textIds) {
  TextBufferWriter writer;
  if (text == nullptr) {
    writer.Terminate();
    return false;
  }
  const auto* cursor = reinterpret_cast<const unsigned char*>(text);
  std::size_t nextId = 0;
  bool room = true;
  while (room && *cursor != 0) {
    if (cursor[0] == '-' && cursor[1] == 'x') {
      cursor += 2;
      // nextId advances even when the lookup finds nothing, so a missing resource does not shift
      // later ids onto earlier codes.
      const char* inserted = nextId < textIds.size() ? GetFontText(textIds[nextId]) : nullptr;
      ++nextId;
      // A missing string inserts nothing, and expansion continues.
      room = inserted == nullptr || writer.AppendText(inserted);
    } else {
      room = writer.AppendCharacter(cursor);
    }
  }
  writer.Terminate();
  return true;
}

void DrawFormattedTextToPixels(const char* text, int x, int y, const PixelTarget& target,
                               int charSpacing, int lineSpacing,
                               std::initializer_list<int> textIds) {
  const bool drawn =
      DrawExpanded(DrawStringToPixels, text, x, y, target, charSpacing, lineSpacing, textIds);
  // -1 marks a call on literal text; the resource forms pass a null text with their id instead.
  Observe(text, -1, drawn, x, y, charSpacing, lineSpacing, false);
}

void DrawFormattedResTextToPixels(int textId, int x, int y, const PixelTarget& target,
                                  int charSpacing, int lineSpacing,
                                  std::initializer_list<int> textIds) {
  std::string text;
  const bool drawn =
      FetchResText(textId, text) && DrawExpanded(DrawStringToPixels, text.c_str(), x, y, target,
                                                 charSpacing, lineSpacing, textIds);
  Observe(nullptr, textId, drawn, x, y, charSpacing, lineSpacing, false);
}

void DrawFormattedTextRowsToPixels(const char* text, int x, int y, const PixelTarget& target,
                                   int charSpacing, int lineSpacing,
                                   std::initializer_list<int> textIds) {
  const bool drawn =
      DrawExpanded(DrawStringRowsToPixels, text, x, y, target, charSpacing, lineSpacing, textIds);
  Observe(text, -1, drawn, x, y, charSpacing, lineSpacing, true);
}

void DrawFormattedResTextRowsToPixels(int textId, int x, int y, const PixelTarget& target,
                                      int charSpacing, int lineSpacing,
                                      std::initializer_list<int> textIds) {
  std::string text;
  const bool drawn =
      FetchResText(textId, text) && DrawExpanded(DrawStringRowsToPixels, text.c_str(), x, y, target,
                                                 charSpacing, lineSpacing, textIds);
  Observe(nullptr, textId, drawn, x, y, charSpacing, lineSpacing, true);
}

int MeasureFormattedText(const char* text, int charSpacing, std::initializer_list<int> textIds) {
  // Measures the expansion, so a "-x" counts as the width of its inserted string rather than two
  // characters; a null text measures 0.
  return ExpandFormattedText(text, textIds) ? MeasureStringWidth(g_TextBuffer, charSpacing) : 0;
}

int MeasureFormattedResText(int textId, int charSpacing, std::initializer_list<int> textIds) {
  std::string text;
  return FetchResText(textId, text) ? MeasureFormattedText(text.c_str(), charSpacing, textIds) : 0;
}

void ResetFormattedText() {
  std::memset(g_TextBuffer, 0, sizeof g_TextBuffer);
  g_DefaultTextColour = DEFAULT_TEXT_COLOUR;
}
