/*
 * Draws the party-menu panels for the chosen member and runs the member buttons that the status,
 * magic, equipment and items tabs share. StatsPanelText formats every stat of a CharacterRecord
 * into one formatted-text string. DrawStatsPanel draws that string twice: a dark pass, then a
 * coloured pass one pixel up and to the left. DrawMemberPanels combines the title line, the header
 * texts, the stats, the status list and the equipment list, and places the last three from the
 * kPlaces row of the layout. All drawing goes to game->backSurface, which is dereferenced without
 * a check, so callers must have one.
 */
#include "menus/menu_member_panels.h"

#include <cstdio>
#include <string>

#include "engine/button.h"
#include "engine/formatted_text.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/text_surface.h"
#include "engine/toggle_button.h"
#include "game/party/bag_draw.h"
#include "game/spine/game.h"
#include "menus/party_menu_callbacks.h"
#include "menus/party_menu_tabs.h"

namespace {

// Text resource ids. The title line and its shade pass come first. The title names start at 450
// and are picked by titleIndex. The header has its own shade pass. The five status names start at
// 500 and are picked by the status's position in DrawStatusList.
constexpr std::int32_t kTitleText = 400;
constexpr std::int32_t kTitleShadeText = 401;
constexpr std::int32_t kTitleNameBase = 450;
constexpr std::int32_t kHeaderText = 410;
constexpr std::int32_t kHeaderShadeText = 411;
constexpr std::int32_t kStatusTextBase = 500;
constexpr std::int32_t kStatusCount = 5;
// RunMemberTabCommon draws this label last, after the close button, so it appears on top of the
// earlier widgets.
constexpr std::int32_t kMemberLabel = 18;

// Lines long enough for any text the panels hold.
constexpr std::size_t kLineSize = TEXT_BUFFER_SIZE;

// Per-layout positions: the y and row gap of the header text, the y of the first status row, and
// the y of equipment slot 1 with the step between slots.
struct PanelPlaces {
  std::int32_t headerY;
  std::int32_t headerLineGap;
  std::int32_t statusY;
  std::int32_t equipY;
  std::int32_t equipStep;
};
// Indexed by MemberPanelLayout: row 0 is the status tab and row 1 is the magic layout. For
// example, in the status layout equipment slot 3 lands at y = 375 + 26 * 2 = 427.
constexpr PanelPlaces kPlaces[] = {{349, 6, 297, 375, 26}, {315, 9, 262, 344, 29}};

// Both formats take the same 21 arguments in the same order. These are two name parts, level,
// experience, next-level experience, HP and max HP, MP and max MP, then six base/effective pairs.
constexpr const char* kDarkPanel =
    "-c000000000%s%s\n-c000000000%d\n%d\n%d\n%4d  %4d\n%4d  %4d\n%d %d\n%d %d\n%d %d\n%d %d\n"
    "%d %d\n%d %d";
// Same lines as kDarkPanel, but each base and effective value gets its own prefix, so the two
// numbers in a pair can differ in colour.
constexpr const char* kColouredPanel =
    "-c111128255%s%s\n-c255000000%d\n%d\n%d\n%4d  %4d\n%4d  %4d\n"
    "-c255000000%d-c000000255 %d\n-c255000000%d-c000000255 %d\n-c255000000%d-c000000255 %d\n"
    "-c255000000%d-c000000255 %d\n-c255000000%d-c000000255 %d\n-c255000000%d-c000000255 %d";

}  // namespace

// Formats into a fixed stack buffer; snprintf truncates anything past kLineSize. A missing name
// text comes through MenuText as an empty string.
std::string StatsPanelText(Game* game, const CharacterRecord& m, bool coloured) {
  char line[kLineSize];
  std::snprintf(line, sizeof line, coloured ? kColouredPanel : kDarkPanel,
                MenuText(game, m.namePart1TextId), MenuText(game, m.namePart2TextId), m.level,
                m.experience, m.nextLevelExp, m.hp, m.maxHp, m.mp, m.maxMp, m.baseAttack, m.attack,
                m.baseDefence, m.defence, m.baseMagic, m.magic, m.baseSkill, m.skill, m.baseSpeed,
                m.speed, m.baseAgility, m.agility);
  // Returned as std::string, so the text outlives the local buffer.
  return line;
}

namespace {

// Text 400 takes the title name (450 + titleIndex, so titleIndex 3 gives 453) as its argument.
// Text 401 draws the same title one pixel up and to the left.
void DrawTitleLine(Game* game, const CharacterRecord& member) {
  const int title = kTitleNameBase + member.titleIndex;
  DrawFormattedResTextRows(kTitleText, 54, 240, *game->backSurface, 2, 6, {title});
  DrawFormattedResTextRows(kTitleShadeText, 53, 239, *game->backSurface, 2, 6, {title});
}

// Each of the five statuses counts as active when its value is above zero. Active statuses fill a
// grid three wide in order, so a status's cell depends on how many active ones come before it, not
// on its index. For example, with only confused and stunned active, confused goes at (263,
// originY) and stunned at (313, originY). A fourth active status would wrap to (263, originY +
// 25).
void DrawStatusList(Game* game, const CharacterRecord& m, std::int32_t originY) {
  const std::int32_t active[kStatusCount] = {m.poisoned, m.confused, m.unruly, m.stunned,
                                             m.attackSealed};
  std::int32_t n = 0;
  for (std::int32_t s = 0; s < kStatusCount; ++s) {
    if (active[s] <= 0) {
      continue;
    }
    const std::int32_t x = 263 + 50 * (n % 3);
    const std::int32_t y = originY + 25 * (n / 3);
    ++n;
    // The name comes from text 500 + s. It is drawn twice, the second pass one pixel up and to the
    // left.
    DrawMenuTextPair(game, MenuText(game, kStatusTextBase + s), x, y, "-c000000000", "-c255255255",
                     -1, 1, 0);
  }
}

// Reads equipment indices 1 to 7 only. Each slot's y comes from its slot number, so an empty slot
// leaves a gap instead of pulling the later ones up.
void DrawEquipmentList(Game* game, const CharacterRecord& m, const PanelPlaces& places) {
  for (std::int32_t slot = 1; slot <= 7; ++slot) {
    const ItemRecord& item = m.equipment[slot];
    if (item.count <= 0) {
      continue;
    }
    const std::string_view name = ItemDisplayName(&game->textRes, item);
    char text[kLineSize];
    // Copies the string_view, which need not be null-terminated, into a terminated buffer. The
    // precision bounds the read, and the copy is cut at kLineSize - 1 characters.
    std::snprintf(text, sizeof text, "%.*s", static_cast<int>(name.size()), name.data());
    DrawMenuTextPair(game, text, 302, places.equipY + places.equipStep * (slot - 1), "-c000000000",
                     "-c176113056", 1, 0, 0);
  }
}

}  // namespace

// Returns null when menuMember is outside 0 to PARTY_SLOT_COUNT - 1. Inside that range it returns
// whatever the slot holds, which is null for an empty slot.
CharacterRecord* MenuMemberOf(Game* game) {
  if (game->menuMember < 0 || game->menuMember >= PARTY_SLOT_COUNT) {
    return nullptr;
  }
  return game->party[static_cast<std::size_t>(game->menuMember)];
}

// Maps a missing text to "", so callers can hand the result straight to %s or the formatting
// calls.
const char* MenuText(Game* game, std::int32_t textId) {
  const char* text = TextRes_GetString(&game->textRes, textId);
  return text == nullptr ? "" : text;
}

// Both passes reuse one buffer, one after the other. The first is drawn before the buffer is
// overwritten with the second prefix.
void DrawMenuTextPair(Game* game, const char* text, std::int32_t x, std::int32_t y,
                      const char* first, const char* second, std::int32_t shift,
                      std::int32_t charGap, std::int32_t lineGap) {
  char line[kLineSize];
  std::snprintf(line, sizeof line, "%s%s", first, text);
  DrawFormattedText(line, x, y, *game->backSurface, charGap, lineGap);
  std::snprintf(line, sizeof line, "%s%s", second, text);
  DrawFormattedText(line, x + shift, y + shift, *game->backSurface, charGap, lineGap);
}

// The first eleven entries stack at x = 455, 25 pixels apart. For example, n = 13 gives column 13
// / 11 = 1 and row 13 % 11 = 2, so the point is (615, 329).
MenuPoint LearnedMagicPlace(std::int32_t n) {
  return {455 + 160 * (n / 11), 279 + 25 * (n % 11)};
}

// The dark pass is drawn first, so the coloured pass at (129, 239) lies over it and the dark one
// shows as an offset shade.
void DrawStatsPanel(Game* game, const CharacterRecord& member) {
  Surface& back = *game->backSurface;
  DrawFormattedText(StatsPanelText(game, member, false).c_str(), 130, 240, back, 2, 6);
  DrawFormattedText(StatsPanelText(game, member, true).c_str(), 129, 239, back, 2, 6);
}

// The layout indexes kPlaces directly, so only 0 and 1 are valid. The header's second pass sits at
// x 263 and y headerY - 1.
void DrawMemberPanels(Game* game, const CharacterRecord& member, MemberPanelLayout layout) {
  const PanelPlaces& places = kPlaces[layout];
  Surface& back = *game->backSurface;
  DrawTitleLine(game, member);
  DrawFormattedResTextRows(kHeaderText, 264, places.headerY, back, 2, places.headerLineGap);
  DrawFormattedResTextRows(kHeaderShadeText, 263, places.headerY - 1, back, 2,
                           places.headerLineGap);
  DrawStatsPanel(game, member);
  DrawStatusList(game, member, places.statusY);
  DrawEquipmentList(game, member, places);
}

// The button is updated even when its party slot is empty, but the name is drawn, and true
// returned, only for a filled slot. A missing sprite puts the name relative to (0, 0).
bool UpdateMemberButton(Game* game, std::int32_t k) {
  Button* button = game->buttons[MENU_MEMBER_BUTTON + k];
  if (button == nullptr) {
    return false;
  }
  Button_Update(*button, *game->backSurface, game->mouseX, game->mouseY, 0, 0, game->inputBits);
  const CharacterRecord* member = game->party[static_cast<std::size_t>(k)];
  if (member == nullptr) {
    return false;
  }
  const std::int32_t x = button->sprite == nullptr ? 0 : button->sprite->x;
  const std::int32_t y = button->sprite == nullptr ? 0 : button->sprite->y;
  const bool pressed = button->state == BTN_PRESSED;
  // The two name text ids are passed as arguments to the format. A pressed button shifts the name
  // 2 pixels right and down, following the pressed look.
  DrawFormattedText("-c255000000-x-x", x + (pressed ? 22 : 20), y + (pressed ? 5 : 3),
                    *game->backSurface, 2, 6, {member->namePart1TextId, member->namePart2TextId});
  return button->state == BTN_RELEASED;
}

// A release on slot k calls ShowMenuMember. That updates menuMember and the toggles before the
// remaining slots are updated in this same pass.
void UpdateMemberButtons(Game* game) {
  for (std::int32_t k = 0; k < PARTY_SLOT_COUNT; ++k) {
    if (UpdateMemberButton(game, k)) {
      ShowMenuMember(game, k);
    }
  }
}

// Updates only the tab toggles, not the member toggles. After the close button it draws label 18.
void RunMemberTabCommon(Game* game, std::int32_t page) {
  RunMenuSprites(game, {0, 1, 2, page});
  UpdateMenuToggles(game, MENU_TAB_TOGGLE, MENU_TAB_TOGGLE + PARTY_MENU_TAB_COUNT - 1);
  if (game->menuPortrait != nullptr) {
    ToggleButton_Update(*game->menuPortrait, *game->backSurface, game->mouseX, game->mouseY, 0, 0,
                        game->inputBits);
  }
  DrawMenuLabels(game, {1, 2, 3});
  UpdateMenuButton(game, MENU_CLOSE_BUTTON);
  DrawMenuLabels(game, {kMemberLabel});
}

// Entries that are null in game->labels are skipped. Each label is drawn at its own sprite's
// place.
void DrawMenuLabels(Game* game, std::initializer_list<std::int32_t> labels) {
  for (const std::int32_t i : labels) {
    if (TextLabel* label = game->labels[i]) {
      TextLabel_Draw(*label, *game->backSurface, 0, 0);
    }
  }
}
