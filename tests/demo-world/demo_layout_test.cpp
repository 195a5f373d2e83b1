// The built demo world's art sits where the game writes over it: every
// widget's caption in the middle of its art, each gift line on a band of its
// own, a slot under each equipment row, and the shop's quantity digits each
// in the middle of the button that steps it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "demo-world/built_world_art.h"
#include "demo-world/built_world_banks.h"
#include "demo-world/content/demo_lettering.h"
#include "demo-world/content/demo_menu_tabs.h"
#include "engine/text_res.h"
#include "game/script/event_script_opcodes.h"
#include "platform/text_encoding.h"

namespace {
namespace QUORVEL_UNITY_FILE {

class DemoLayout : public BuiltWorldArt {};

// Where the game writes a widget's caption: from its corner (a toggle's or a
// button's own), or in from it by the screen that draws it (the party menu's
// system tab; the options screen, whose widgets carry no caption and whose
// captions it writes itself, 2 pixels between characters).
struct CaptionPlace {
  int dx, dy, gap;
  std::int32_t text;
};

std::optional<CaptionPlace> CaptionPlaceOf(const BankInstruction& op, int& optionButtons,
                                           int& optionToggles) {
  constexpr std::int32_t kOptionButtonPicture = 5212;
  constexpr std::int32_t kOptionTogglePicture = 5213;
  constexpr std::int32_t kOptionButtonCaptions[] = {652, 654, 650};
  constexpr std::int32_t kOptionToggleCaptions[] = {656, 658};
  const bool button = op.opcode == EV_NEW_BUTTON;
  if (op.operands[0] == kOptionButtonPicture && button) {
    return CaptionPlace{18, 15, 2, kOptionButtonCaptions[optionButtons++ % 3]};
  }
  if (op.operands[0] == kOptionTogglePicture && !button) {
    return CaptionPlace{16, 11, 2, kOptionToggleCaptions[optionToggles++ % 2]};
  }
  const std::int32_t caption = op.operands[button ? 6 : 7];
  if (caption < 0) {
    return std::nullopt;
  }
  const std::int32_t slot = op.operands[5 + (button ? 0 : 1)];
  const bool systemTab = button && op.where.starts_with("menu.scr") && slot >= 2 && slot <= 6;
  return systemTab ? CaptionPlace{52, 12, 0, caption} : CaptionPlace{0, 0, 0, caption};
}

// Where a caption's glyphs lie across, from its pen: past its leading spaces
// to its last glyph (Chinese 16 pixels wide, others 8, `gap` after each).
std::pair<int, int> GlyphSpan(const std::string& text, int gap) {
  int pen = 0;
  int first = -1;
  int last = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool wide = static_cast<std::uint8_t>(text[i]) >= 0x80;
    if (first < 0 && text[i] != ' ') {
      first = pen;
    }
    pen += wide ? 16 : 8;
    if (text[i] != ' ') {
      last = pen;
    }
    pen += gap;
    i += wide ? 1 : 0;
  }
  return {std::max(first, 0), last};
}

// Every caption of the built world's screens sits in the middle of the art
// of its widget's normal look, across and down (within 2 pixels).
TEST_F(DemoLayout, EveryCaptionSitsInTheMiddleOfItsWidget) {
  int captions = 0;
  for (const auto& entry : std::filesystem::directory_iterator(BuiltDemoWorld() / "script")) {
    const std::string bank = entry.path().filename().string();
    if (bank.starts_with("ai_")) {
      continue;
    }
    int optionButtons = 0;
    int optionToggles = 0;
    for (const BankInstruction& op : InstructionsOf(bank)) {
      if (op.opcode != EV_NEW_BUTTON && op.opcode != EV_NEW_TOGGLE) {
        continue;
      }
      const std::optional<CaptionPlace> place = CaptionPlaceOf(op, optionButtons, optionToggles);
      if (!place) {
        continue;
      }
      const char* text = TextRes_GetString(&texts_, place->text);
      ASSERT_NE(text, nullptr) << op.where << ": caption " << place->text;
      SCOPED_TRACE(op.where + ": " + plat::Big5ToUtf8(text));
      const Frame art = FrameOf(op.operands[0], op.operands[op.opcode == EV_NEW_BUTTON ? 3 : 4]);
      const auto [first, last] = GlyphSpan(text, place->gap);
      EXPECT_LE(std::abs((2 * place->dx + first + last) - (2 * art.left + art.width)), 4)
          << "across: glyphs " << place->dx + first << " to " << place->dx + last << ", art "
          << art.left << " to " << art.left + art.width;
      EXPECT_LE(std::abs((2 * place->dy + 16) - (2 * art.top + art.height)), 4)
          << "down: glyphs " << place->dy << " to " << place->dy + 16 << ", art " << art.top
          << " to " << art.top + art.height;
      ++captions;
    }
  }
  EXPECT_GT(captions, 30);
}

int Brightness(std::uint16_t p) {
  return ((p >> 11) << 3) + (((p >> 5) & 0x3F) << 2) + ((p & 0x1F) << 3);
}

// The game writes a gift box's lines from (368, 270), 16 pixels apart and
// with no space between them, on picture 139 at (350, 230): the paper under
// each line is one shade along the line, and a shade other than the next
// line's.
TEST_F(DemoLayout, EachGiftLineHasABandOfItsOwn) {
  const Frame box = FrameOf(139, 0);
  ASSERT_GE(box.height, 270 - 230 + 3 * 16);
  std::uint16_t previous = 0;
  for (int line = 0; line < 3; ++line) {
    const int top = 270 - 230 + 16 * line;
    const std::uint16_t band = box.At(368 - 350, top);
    for (int y = top; y < top + 16; ++y) {
      for (int x = 368 - 350; x < 368 - 350 + 14 * 8; x += 4) {
        ASSERT_EQ(box.At(x, y), band) << "line " << line << " at " << x << ", " << y;
      }
    }
    if (line > 0) {
      EXPECT_NE(band, previous) << "lines " << line - 1 << " and " << line << " share a band";
    }
    previous = band;
  }
}

// The equipment tab lists what is worn on seven rows (the game's row r:
// 298 < x < 424, 344 + 29 r < y < 370 + 29 r); the tab's page (sprite 6)
// gives each row a light slot, named in letters left of it, so that the
// rows show when nothing is worn.
TEST_F(DemoLayout, EachEquipmentRowHasANamedSlot) {
  const Frame page = FrameOf(7603, 0);
  const int left = datakit::DEMO_BAG_PAGE_X + page.left;
  const int top = datakit::DEMO_BAG_PAGE_Y + page.top;
  ASSERT_GE(page.height, 370 + 29 * 6 - top);
  for (int row = 0; row < 7; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    const int y0 = 345 + 29 * row;
    int dark = 0;
    for (int y = y0; y < y0 + 24; ++y) {
      for (int x = 299; x < 424; ++x) {
        dark += Brightness(page.At(x - left, y - top)) > 3 * 200 ? 0 : 1;
      }
    }
    EXPECT_EQ(dark, 0) << "pixels of the slot that are not light";
    int letters = 0;
    for (int y = y0; y < y0 + 24; ++y) {
      for (int x = 256; x < 296; ++x) {
        letters += page.At(x - left, y - top) == datakit::DEMO_LETTER_COLOUR ? 1 : 0;
      }
    }
    EXPECT_GT(letters, 20) << "the slot's name";
  }
}

// The shop writes a row's quantity as two digits 20 pixels apart, the tens
// at (290, 173 + 30 v), 8 by 16 with its dark copy one pixel right and down;
// buttons 4 + v and 16 + v step the tens and the ones. Each button's art is
// a cell around its digit, the digit in its middle.
TEST_F(DemoLayout, TheShopsQuantityDigitsSitInTheirStepButtons) {
  int cells = 0;
  for (const BankInstruction& op : InstructionsOf("shop.scr")) {
    const std::int32_t slot = op.operands.size() > 5 ? op.operands[5] : -1;
    if (op.opcode != EV_NEW_BUTTON || slot < 4 || slot > 27) {
      continue;
    }
    SCOPED_TRACE("button " + std::to_string(slot));
    const int row = (slot - 4) % 12;
    const int digitX = 290 + (slot >= 16 ? 20 : 0);
    const int digitY = 173 + 30 * row;
    const Frame cell = FrameOf(op.operands[0], op.operands[3]);
    const int x0 = op.operands[1] + cell.left;
    const int y0 = op.operands[2] + cell.top;
    EXPECT_LE(x0, digitX);
    EXPECT_LE(y0, digitY);
    EXPECT_GE(x0 + cell.width, digitX + 9);
    EXPECT_GE(y0 + cell.height, digitY + 17);
    EXPECT_LE(std::abs((2 * x0 + cell.width) - (2 * digitX + 9)), 4) << "across";
    EXPECT_LE(std::abs((2 * y0 + cell.height) - (2 * digitY + 17)), 4) << "down";
    ++cells;
  }
  EXPECT_EQ(cells, 24);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
