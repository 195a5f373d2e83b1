// The reward panel and the level-up panels, drawn over the battle scene.
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "battle/battle_flow.h"
#include "battle/battle_globals.h"
#include "battle/battle_level_ups.h"
#include "battle/battle_popups.h"
#include "battle/battle_recruits.h"
#include "battle/battle_rewards.h"
#include "battle/battle_scene.h"
#include "engine/anim_script.h"
#include "engine/display.h"
#include "engine/formatted_text.h"
#include "engine/input.h"
#include "engine/script_vars.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/text_surface.h"
#include "game/party/bag.h"
#include "game/party/money.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"

namespace {

// Every panel text starts with this code; its copy one pixel right and down
// replaces it with its own colour.
constexpr const char* kShadowColour = "-c000000000";
// "-c" plus nine digits, the length of every colour constant here. DrawShadowed swaps exactly this
// many leading characters, so each text it gets must start with a full code.
constexpr std::size_t kColourCodeLength = 11;
constexpr const char* kWhite = "-c255255255";
constexpr const char* kYellow = "-c255255000";

// The %d is filled by CodedNumber. The leading black code is what DrawShadowed replaces for the
// second pass.
constexpr const char* kMoneyLine =
    "-c000000000\xC0\xF2\xB1\x6F\xAA\xF7\xBF\xFA" /* 獲得金錢 */ ":%d";
constexpr const char* kExpLine = "-c000000000\xC0\xF2\xB1\x6F\xB8\x67\xC5\xE7" /* 獲得經驗 */ ":%d";
// The offsets below are added to the panel origin that DrawPanel returns.
constexpr std::int32_t kRewardTextX = 10;
constexpr std::int32_t kMoneyY = 220;
constexpr std::int32_t kExpY = 245;
constexpr std::int32_t kItemX = 15;
constexpr std::int32_t kItemY = 90;
// Only names that are actually drawn advance the row. For example, two drops and one recruit sit
// at origin y + 90, + 110 and + 130.
constexpr std::int32_t kItemSpacing = 20;

constexpr std::int32_t kPortraitX = 61;
constexpr std::int32_t kLevelUpNameCentreX = 90;
constexpr std::int32_t kLevelUpNameY = 65;
constexpr std::int32_t kTitleX = 140;
constexpr std::int32_t kStatsX = 205;
constexpr std::int32_t kTopTextY = 20;

// The snprintf buffer size; longer output is cut off.
constexpr std::size_t kLineSize = 512;

struct PanelOrigin {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// Draws the label (when the screen's script made it) and answers where its
// picture is; (0, 0) without one.
PanelOrigin DrawPanel(Game* game, int index) {
  // A missing label or back surface yields origin (0, 0), so the texts are then placed from the
  // screen corner.
  TextLabel* label = game->labels[index];
  if (label == nullptr || game->backSurface == nullptr) {
    return {};
  }
  TextLabel_Draw(*label, *game->backSurface, 0, 0);
  // Without a sprite, the label's own position stands in for the picture's.
  if (label->sprite == nullptr) {
    return {label->x, label->y};
  }
  return {label->sprite->x, label->sprite->y};
}

// `text` in black at (x, y), then the same with `colour` one pixel right and
// down.
void DrawShadowed(Game* game, std::string text, std::int32_t x, std::int32_t y, const char* colour,
                  std::initializer_list<int> textIds = {}) {
  if (game->backSurface == nullptr) {
    return;
  }
  // Black is drawn first at (x, y), then the coloured copy over it one pixel right and down. This
  // leaves the black peeking out as a shadow. Both passes get the same textIds so any "-x" codes
  // expand alike.
  DrawFormattedTextRows(text.c_str(), x, y, *game->backSurface, 0, 0, textIds);
  text.replace(0, kColourCodeLength, colour);
  DrawFormattedTextRows(text.c_str(), x + 1, y + 1, *game->backSurface, 0, 0, textIds);
}

std::string Coded(const std::string& body) {
  return kShadowColour + body;
}

std::string CodedNumber(const char* format, std::int32_t value) {
  char line[kLineSize];
  // The value is cast to int to match the %d of the format.
  std::snprintf(line, sizeof line, format, static_cast<int>(value));
  return line;
}

void RunCursorAt(Game* game, std::int32_t x, std::int32_t y) {
  if (game->cursorSprite != nullptr && game->backSurface != nullptr) {
    Sprite_RunScript(*game->cursorSprite, *game->backSurface, -x, -y, -1);
  }
  // The frame is presented last, after the cursor has been drawn onto the back surface.
  if (game->display != nullptr) {
    Display_Present(*game->display);
  }
}

// The money, then one of each drop and recruit shown, into the bag.
void PayRewards(Game* game) {
  // DrawBattleRewards sets the shown sum from g_BattleMoneySum in the same frame before calling
  // here, so the money paid is the money shown.
  ChangeMoney(game, g_BattleMoneyShown);
  for (int i = 0; i < BATTLE_KEPT_REWARDS; ++i) {
    // FindItemRow yields null for an id it cannot find, so such drops are skipped here just as
    // DrawRewardNames skips them.
    if (const ItemRecord* drop = FindItemRow(g_DropList[static_cast<std::size_t>(i)])) {
      AddInventoryItem(game->bag, *drop, 1);
    }
  }
  for (int i = 0; i < BATTLE_KEPT_REWARDS; ++i) {
    // Each recruit starts from a fresh blank copy, so the fields that BuildRecruitItem leaves hold
    // the blank row's values rather than a previous recruit's.
    ItemRecord recruit{};
    CopyBlankItemRecord(&recruit);
    if (BuildRecruitItem(g_RecruitList[static_cast<std::size_t>(i)], &recruit)) {
      AddInventoryItem(game->bag, recruit, 1);
    }
  }
}

void DrawRewardNames(Game* game, PanelOrigin at) {
  std::int32_t y = at.y + kItemY;
  for (int i = 0; i < BATTLE_KEPT_REWARDS; ++i) {
    if (const ItemRecord* drop = FindItemRow(g_DropList[static_cast<std::size_t>(i)])) {
      DrawShadowed(game, Coded(PopupText(drop->nameTextId)), at.x + kItemX, y, kWhite);
      y += kItemSpacing;
    }
  }
  for (int i = 0; i < BATTLE_KEPT_REWARDS; ++i) {
    if (const CharacterRecord* recruit =
            FindRecruitTemplate(g_RecruitList[static_cast<std::size_t>(i)])) {
      DrawShadowed(game, Coded(JoinedName(*recruit)), at.x + kItemX, y, kWhite);
      y += kItemSpacing;
    }
  }
}

}  // namespace

// Left-aligned widths (2 for the level, 4 for the stats) and fixed spacing line up three columns
// over three rows. A value wider than its field pushes the rest of its row right.
std::string LevelUpStatGrid(const CharacterRecord& r) {
  char grid[kLineSize];
  std::snprintf(grid, sizeof grid,
                "-c000000000%-2d            %-4d          %-4d\n%-4d          %-4d          "
                "%-4d\n%-4d          %-4d          %-4d",
                r.level, r.baseAttack, r.baseSkill, r.maxHp, r.baseDefence, r.baseSpeed, r.maxMp,
                r.baseMagic, r.baseAgility);
  return grid;
}

void DrawBattleRewards(Game* game) {
  DrawBattleScene(game);
  // The shown money is refreshed every frame, before a right click can pay it.
  g_BattleMoneyShown = g_BattleMoneySum;
  const PanelOrigin at = DrawPanel(game, BATTLE_REWARD_PANEL_LABEL);
  // The click is handled before the texts are drawn, so the panel still appears in the frame that
  // pays and changes phase.
  if ((game->inputBits & MB_RIGHT_CLICK) != 0) {
    PayRewards(game);
    game->battlePhase = BS_LEVEL_UP;
  }
  g_ScriptVars[SCRIPT_VAR_BATTLE_OUTCOME] = 1;
  DrawShadowed(game, CodedNumber(kMoneyLine, g_BattleMoneyShown), at.x + kRewardTextX,
               at.y + kMoneyY, kWhite);
  DrawShadowed(game, CodedNumber(kExpLine, g_BattleExpShown), at.x + kRewardTextX, at.y + kExpY,
               kWhite);
  DrawRewardNames(game, at);
  RunCursorAt(game, game->mouseX, game->mouseY);
}

void DrawLevelUpPanel(Game* game) {
  DrawBattleScene(game);
  // With no member left to show, the phase moves on, but the cursor is still drawn below.
  Actor* member = FindLevelledUpMember(game);
  if (member == nullptr) {
    game->battlePhase = BS_LEAVE;
  } else {
    CharacterRecord& record = *member->record;
    const PanelOrigin at = DrawPanel(game, BATTLE_LEVEL_UP_PANEL_LABEL);
    if (TextLabel* portrait = game->labels[BATTLE_LEVEL_UP_PORTRAIT_LABEL]) {
      portrait->frame = record.battlePortraitFrame;
      TextLabel_Move(*portrait, at.x + kPortraitX, at.y);
      DrawPanel(game, BATTLE_LEVEL_UP_PORTRAIT_LABEL);
    }
    // Each "-x" is filled from the ids listed, in order, so the two name parts appear joined. The
    // width is measured with the same ids. For example, a width of 60 starts the name at origin x
    // + 90 - 30.
    const std::string name = Coded("-x-x");
    const int width =
        MeasureFormattedText(name.c_str(), 0, {record.namePart1TextId, record.namePart2TextId});
    DrawShadowed(game, name, at.x + kLevelUpNameCentreX - width / 2, at.y + kLevelUpNameY, kYellow,
                 {record.namePart1TextId, record.namePart2TextId});
    DrawShadowed(game, Coded(PopupText(BATTLE_LEVEL_UP_TITLE_TEXT)), at.x + kTitleX,
                 at.y + kTopTextY, kWhite,
                 {WrappingAdd(BATTLE_TITLE_NAME_TEXTS, record.titleIndex)});
    DrawShadowed(game, LevelUpStatGrid(record), at.x + kStatsX, at.y + kTopTextY, kWhite);
    if ((game->inputBits & MB_RIGHT_CLICK) != 0) {
      // The right click records the current level as levelBeforeBattle. Per the panel's contract,
      // the next frame then shows the next member who rose.
      record.levelBeforeBattle = record.level;
    }
  }
  // This panel places the cursor at the battle pointer, whereas the reward panel uses the mouse
  // position.
  RunCursorAt(game, g_BattlePointerX, g_BattlePointerY);
}
