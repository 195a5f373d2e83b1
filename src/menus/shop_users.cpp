/*
 * Shows which characters may use an item in a panel that follows the pointer. Shop_DrawUsersPanel
 * moves and draws the label first, then asks ShopUsers_LineText for each of the item's user codes.
 * ShopUsers_LineText turns a code into a text id and, for codes inside the restriction table, uses
 * IsCharacterInParty to check that the code's character is present. Each line that gets a text is
 * drawn twice: a dark copy one pixel up and left, then a white copy on top.
 */
#include "menus/shop_users.h"

#include <cstdio>
#include <cstring>

#include "game/party/bag.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "menus/shop_stock.h"
#include "menus/shop_text.h"
#include "menus/shop_widgets.h"

namespace {

constexpr std::int32_t kPanelX = 270;
constexpr std::int32_t kLowestPanelY = 450;
constexpr std::int32_t kPanelLift = 150;
constexpr std::int32_t kLineX = 332;
constexpr std::int32_t kLineY = 38;
constexpr std::int32_t kLinePitch = 20;
constexpr std::int32_t kUsersCharGap = 2;
constexpr std::int32_t kUsersLineGap = 6;
// Codes 1 and 2 show text 680, code c of 3-12 text 678 + c.
constexpr std::int32_t kFirstUserText = 680;
constexpr std::int32_t kUserTextBase = 678;
constexpr std::int32_t kLastUserCode = USERS_GROUP_0;

// Empty slots are null pointers and never match.
bool HasId(const CharacterRecord* record, std::int32_t id) {
  return record != nullptr && record->id == id;
}

}  // namespace

bool IsCharacterInParty(const Game* game, std::int32_t id) {
  for (const CharacterRecord* record : game->party) {
    if (HasId(record, id)) {
      return true;
    }
  }
  for (const CharacterRecord* record : game->roster) {
    if (HasId(record, id)) {
      return true;
    }
  }
  return false;
}

std::int32_t ShopUsers_LineText(const Game* game, std::int32_t code) {
  // Codes outside 1 to USERS_GROUP_0 never write a line.
  if (code < 1 || code > kLastUserCode) {
    return -1;
  }
  // Codes at or beyond the table's size skip the presence check and always get a text.
  if (code < RESTRICTION_TABLE_SIZE &&
      !IsCharacterInParty(game, g_RestrictionTable[static_cast<std::size_t>(code)])) {
    return -1;
  }
  // For example, code 2 gives 680 and code 5 gives 678 + 5 = 683.
  return code <= 2 ? kFirstUserText : kUserTextBase + code;
}

void Shop_DrawUsersPanel(Game* game, std::int32_t id) {
  const ItemRecord* item = Shop_Template(id);
  if (item == nullptr) {
    return;
  }
  const std::int32_t panelY =
      game->mouseY > kLowestPanelY ? game->mouseY - kPanelLift : game->mouseY;
  ShopLabel_Move(game, SHOP_LABEL_USERS, kPanelX, panelY);
  ShopLabel_Draw(game, SHOP_LABEL_USERS);
  std::int32_t line = 0;
  for (const std::int32_t code : item->allowedUsers) {
    const std::int32_t textId = ShopUsers_LineText(game, code);
    const char* text = textId < 0 ? nullptr : TextRes_GetString(&game->textRes, textId);
    if (text == nullptr) {
      continue;
    }
    char coded[SHOP_LINE_SIZE];
    std::snprintf(coded, sizeof coded, "%s%s", SHOP_DARK, text);
    // `line` counts only the lines that were drawn, so a skipped code leaves no gap. The third
    // drawn line on a panel at 350 lands at 350 + 38 + 40 = 428.
    const std::int32_t y = panelY + kLineY + kLinePitch * line;
    ShopText_Draw(game, coded, kLineX - 1, y - 1, kUsersCharGap, kUsersLineGap);
    // The white code is as long as the dark one, so overwriting the prefix keeps the text that
    // follows it.
    std::memcpy(coded, SHOP_WHITE, SHOP_COLOUR_CODE_BYTES);
    ShopText_Draw(game, coded, kLineX, y, kUsersCharGap, kUsersLineGap);
    ++line;
  }
}
