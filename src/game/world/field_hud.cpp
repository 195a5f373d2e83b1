/*
 * Draws the field's heads-up layer onto the game's back surface and runs the leader's vigor each
 * frame. DrawFieldHud repeats the HUD button and label, prints the money and ends with
 * DrawGameClock, so later parts paint over earlier ones. UpdateVigorGauge works only outdoors. It
 * draws the gauge and its fill from the vigor-table row of the leader's level, and only then
 * changes the stored vigor, so the gauge shows the value from before this frame's drain or refill.
 */
#include "game/world/field_hud.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "engine/button.h"
#include "engine/picture.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/text_res.h"
#include "engine/text_surface.h"
#include "game/party/game_clock.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"
#include "game/world/field.h"

namespace {

constexpr std::int32_t kMoneyX = 142;
constexpr std::int32_t kMoneyY = 6;
constexpr std::int32_t kMoneySpacing = 2;
constexpr std::int32_t kGaugeFillX = 782;
constexpr std::int32_t kGaugeFillY = 464;
constexpr std::int32_t kGaugeRows = 128;
constexpr std::int32_t kClockFaceX = 9;
constexpr std::int32_t kClockFaceY = 6;
constexpr std::int32_t kClockHandFrame = 3;
constexpr std::int32_t kClockMarkerFrame = 1;

void DrawMoney(Game* game, Surface& back) {
  const char* unit = TextRes_GetString(&game->textRes, FIELD_MONEY_UNIT_TEXT);
  char text[96];
  // The amount and unit follow the leading formatted-text code. A null unit prints the amount
  // alone, and snprintf truncates rather than overflows the 96-byte buffer.
  std::snprintf(text, sizeof text, "-c255255255%d%s", game->money, unit != nullptr ? unit : "");
  DrawFormattedText(text, kMoneyX, kMoneyY, back, kMoneySpacing, 0);
}

const VigorRecord* LeaderVigor(const CharacterRecord& record) {
  // Records are found by level minus one, so level 1 reads record 0. A level below 1 has no
  // record, and the gauge is then skipped.
  return record.level >= 1 ? FindVigorRecord(record.level - 1) : nullptr;
}

void DrawGaugeFill(Game* game, Surface& back, std::int32_t row) {
  Sprite* sprite = game->vigorGauge->sprite;
  if (sprite == nullptr || sprite->picture == nullptr) {
    return;
  }
  const PicFrame* fill = Picture_Frame(*sprite->picture, 0);
  if (fill == nullptr) {
    return;
  }
  // The source rectangle starts `row` rows into the fill frame and is drawn that many rows lower
  // on screen. The rows above stay unfilled, so the fill rises from the gauge's bottom as vigor
  // grows.
  FrameRect rect{0, row, fill->width, fill->height};
  Picture_DrawFrameRectAlpha(*sprite->picture, 0, back, kGaugeFillX, kGaugeFillY + row, rect);
}

// Worked in 64 bits so the sum or difference cannot overflow before the clamp. With vigor 10 and
// drain 4, running gives 6, then 2, then 0, and it stays 0. Walking refills by `refill` up to
// maxVigor. A value already at or above maxVigor is left unchanged.
void ChangeVigor(CharacterRecord& record, const VigorRecord& vigor, bool running) {
  std::int64_t value = record.vigor;
  if (running) {
    if (value != 0) {
      value = std::max<std::int64_t>(value - vigor.drain, 0);
    }
  } else if (value < vigor.maxVigor) {
    value = std::min<std::int64_t>(value + vigor.refill, vigor.maxVigor);
  }
  record.vigor = static_cast<std::int32_t>(value);
}

}  // namespace

void DrawFieldHud(Game* game) {
  if (game->backSurface == nullptr) {
    return;
  }
  Surface& back = *game->backSurface;
  if (game->hudButton != nullptr) {
    Button_UpdateRepeat(*game->hudButton, back, game->mouseX, game->mouseY, 0, 0, game->inputBits);
  }
  if (game->hudLabel != nullptr) {
    TextLabel_Draw(*game->hudLabel, back, 0, 0);
  }
  DrawMoney(game, back);
  DrawGameClock(game);
}

std::int32_t VigorFillRow(std::int64_t vigor, std::int64_t maxVigor) {
  // This is vigor * 128 / maxVigor with integer truncation. With vigor 50 of 200: 640000 / 200 =
  // 3200, and / 100 = 32 rows shown, so row 96 is the first filled. Vigor above the maximum gives
  // a negative row, clamped to 0. A maxVigor of 0 or less gives 128, an empty gauge.
  const std::int64_t shown = maxVigor > 0 ? vigor * 12800 / maxVigor / 100 : 0;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(kGaugeRows - shown, 0, kGaugeRows));
}

void UpdateVigorGauge(Game* game) {
  Actor* leader = game->leader;
  if (CurrentSceneOutdoor() == 0 || leader == nullptr || leader->record == nullptr ||
      game->backSurface == nullptr) {
    return;
  }
  CharacterRecord& record = *leader->record;
  const VigorRecord* vigor = LeaderVigor(record);
  if (vigor == nullptr || vigor->maxVigor <= 0) {
    return;
  }
  if (game->vigorGauge != nullptr) {
    TextLabel_Draw(*game->vigorGauge, *game->backSurface, 0, 0);
    DrawGaugeFill(game, *game->backSurface, VigorFillRow(record.vigor, vigor->maxVigor));
  }
  // Running is judged by the leader's current action. The change comes after drawing, so the gauge
  // lags the stored value by one frame.
  ChangeVigor(record, *vigor, leader->action == ACTOR_ACTION_RUN);
}

void DrawGameClock(Game* game) {
  Sprite* clock = game->clockSprite;
  if (clock == nullptr || clock->picture == nullptr || game->backSurface == nullptr) {
    return;
  }
  Picture& picture = *clock->picture;
  Surface& back = *game->backSurface;
  Picture_DrawFrameAlpha(picture, 0, back, kClockFaceX, kClockFaceY);
  // An hour outside 0..HOURS_PER_DAY-1, such as from negative ticks, leaves the face drawn alone.
  const std::int32_t hour = game->dayTicks / TICKS_PER_HOUR;
  if (hour < 0 || hour >= HOURS_PER_DAY) {
    return;
  }
  const auto position = static_cast<std::size_t>(hour % CLOCK_POSITIONS);
  const ScreenPoint hand = g_ClockHandPositions[position];
  // Hours below CLOCK_POSITIONS take the morning marker table and the rest the afternoon one. The
  // hand frame is kClockHandFrame plus the hour within its half, and the marker frame is
  // kClockMarkerFrame plus the half's number.
  const bool morning = hour < CLOCK_POSITIONS;
  const ScreenPoint marker =
      morning ? g_ClockMarkerMorning[position] : g_ClockMarkerAfternoon[position];
  Picture_DrawFrameAlpha(picture, kClockHandFrame + hour % CLOCK_POSITIONS, back, hand.x, hand.y);
  Picture_DrawFrameAlpha(picture, kClockMarkerFrame + hour / CLOCK_POSITIONS, back, marker.x,
                         marker.y);
}
