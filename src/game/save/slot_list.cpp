/*
 * Draws the slot list shared by the save and load screens, once per frame. Each slot button, then
 * the action and back buttons, is updated against the mouse and input and then captioned. Slot
 * clicks change g_SaveSlot and read that slot's image. The header block is drawn from g_SaveHeader
 * only while it is valid, and the preview is copied in last at a fixed point. Captions and header
 * lines are each drawn twice, a pixel apart, as colour-coded text.
 */
#include "game/save/slot_list.h"

#include <cstdio>

#include "engine/button.h"
#include "engine/sprite.h"
#include "engine/surface.h"
#include "engine/text_res.h"
#include "engine/text_surface.h"
#include "game/save/save_load.h"
#include "game/save/save_slot.h"
#include "game/spine/game.h"
#include "game/tables/game_tables.h"

namespace {

// These are text ids: slot k's caption is kSlotCaption + k, so slots 0-9 use 480-489.
constexpr int kSlotCaption = 480;
constexpr int kActionCaption = 495;
constexpr int kBackCaption = 496;
constexpr int kHeaderCaption = 497;
constexpr int kPreviewX = 57;
constexpr int kPreviewY = 58;
// DrawCoded puts these colour codes before the text. kSelected marks the chosen slot and kRed the
// header lines.
constexpr const char* kWhite = "-c255255255";
constexpr const char* kBlack = "-c000000000";
constexpr const char* kSelected = "-c255128000";
constexpr const char* kRed = "-c255000000";

void DrawCoded(Game* game, const char* colour, const char* text, int x, int y, int charSpacing,
               int lineSpacing) {
  // The colour prefix and the text together are cut at 1023 bytes.
  char coded[1024];
  std::snprintf(coded, sizeof coded, "%s%s", colour, text);
  DrawFormattedTextRows(coded, x, y, *game->backSurface, charSpacing, lineSpacing, {0});
}

// A button's caption: white one pixel right of and `drop` pixels below the
// sprite, then in `colour` a pixel up and left of that.
void DrawButtonCaption(Game* game, const Button& button, int textId, const char* colour, int drop) {
  const char* text = TextRes_GetString(&game->textRes, textId);
  if (text == nullptr || button.sprite == nullptr) {
    return;
  }
  // A pressed button's caption is shifted right and down by BUTTON_PRESSED_CAPTION_SHIFT.
  const int d = button.state == BTN_PRESSED ? BUTTON_PRESSED_CAPTION_SHIFT : 0;
  const int x = button.sprite->x + d;
  const int y = button.sprite->y + d + drop;
  DrawCoded(game, kWhite, text, x + 1, y, 2, 6);
  DrawCoded(game, colour, text, x, y - 1, 2, 6);
}

// A header line: white at the point, then red a pixel up and left.
void DrawHeaderLine(Game* game, const char* text, int x, int y, int charSpacing, int lineSpacing) {
  DrawCoded(game, kWhite, text, x, y, charSpacing, lineSpacing);
  DrawCoded(game, kRed, text, x - 1, y - 1, charSpacing, lineSpacing);
}

void DrawHeader(Game* game) {
  const SaveHeader& header = g_SaveHeader;
  if (const char* caption = TextRes_GetString(&game->textRes, kHeaderCaption)) {
    DrawHeaderLine(game, caption, 62, 451, 1, 0);
  }
  char line[64];
  const SaveTime& at = header.savedAt;
  // Backslashes separate the parts and there is no zero padding, so month 3, day 5 end as "\3\5".
  std::snprintf(line, sizeof line, "%d\\%d\\%d", at.year, at.month, at.day);
  DrawHeaderLine(game, line, 152, 451, 2, 6);
  std::snprintf(line, sizeof line, "%d:%d:%d", at.hour, at.minute, at.second);
  DrawHeaderLine(game, line, 152, 471, 2, 6);
  // A scene number outside the table, which an image whose version is never checked can hold,
  // draws no name line and does not index past g_SceneTable.
  if (header.scene >= 0 && header.scene < SCENE_TABLE_CAPACITY) {
    const std::int32_t name = g_SceneTable[static_cast<std::size_t>(header.scene)].nameTextId;
    if (const char* text = TextRes_GetString(&game->textRes, name)) {
      DrawHeaderLine(game, text, 152, 491, 2, 6);
    }
  }
  std::snprintf(line, sizeof line, "%d", header.money);
  DrawHeaderLine(game, line, 152, 511, 2, 6);
}

// Returns null for a missing pool button, and the callers skip it.
Button* UpdateButton(Game* game, int index) {
  Button* button = game->buttons[index];
  if (button != nullptr) {
    Button_Update(*button, *game->backSurface, game->mouseX, game->mouseY, 0, 0, game->inputBits);
  }
  return button;
}

}  // namespace

bool SlotButtonIs(const Game* game, int index, int state) {
  return game->buttons[index] != nullptr && game->buttons[index]->state == state;
}

void DrawSaveSlotList(Game* game, const SlotScreenButtons& buttons) {
  if (game->backSurface == nullptr) {
    return;
  }
  for (int k = 0; k < SAVE_SLOT_COUNT; ++k) {
    Button* button = UpdateButton(game, buttons.firstSlot + k);
    if (button == nullptr) {
      continue;
    }
    // A click both selects the slot and reads its image, which refreshes the header and the
    // preview. A press only moves the highlight.
    if (button->state == BTN_CLICKED) {
      g_SaveSlot = k;
      LoadSaveSlotImage(game, k);
    } else if (button->state == BTN_PRESSED) {
      g_SaveSlot = k;
    }
    // The colour is chosen after the state change, so a slot clicked this frame is already drawn
    // highlighted.
    DrawButtonCaption(game, *button, kSlotCaption + k, k == g_SaveSlot ? kSelected : kBlack, 8);
  }
  if (Button* action = UpdateButton(game, buttons.action)) {
    DrawButtonCaption(game, *action, kActionCaption, kBlack, 10);
  }
  if (Button* back = UpdateButton(game, buttons.back)) {
    DrawButtonCaption(game, *back, kBackCaption, kBlack, 10);
  }
  // Opening the save screen clears the validity, so no header shows there until slot 0's image
  // reads whole, a slot is clicked or a save succeeds.
  if (g_SaveHeaderValid != 0) {
    DrawHeader(game);
  }
  if (game->previewSurface != nullptr) {
    Surface_BltTo(*game->previewSurface, *game->backSurface, kPreviewX, kPreviewY, 0);
  }
}
