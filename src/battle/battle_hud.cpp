/*
 * Draws each party member's battle HUD onto the back surface: a row of the sliding gauge panel,
 * the HP and MP bars above its body, the bars and numbers of a party panel, and the marker of its
 * slot while it waits for a command. The pictures come from fixed entries of Game.battleLabels,
 * and a missing label or picture draws nothing. The panel's slide and row position come from
 * g_HudSlide and g_HudRowCount. DrawGaugeRow advances these as each actor is drawn: while no row
 * has been counted yet, the slide moves forward, and any party actor outside the HUD states sets
 * it back to 0. Bar lengths are computed in 64 bits with the value held to 0..max.
 */
#include "battle/battle_hud.h"

#include <algorithm>
#include <cstdio>

#include "battle/actor_update.h"
#include "battle/battle_globals.h"
#include "battle/battle_menu_lines.h"
#include "engine/anim_widget.h"
#include "engine/pic_frame.h"
#include "engine/picture.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/world/actor.h"

namespace {

constexpr int kPortraitLabel = 1;  // picture 190
constexpr int kMarkerLabel = 2;    // picture 191
constexpr int kBarLabel = 3;       // picture 16
constexpr int kPanelBarLabel = 4;  // picture 311
// The blink counter cycles through 0..7. Bit 4 selects marker frame 1 for 4..7 and frame 2 for
// 0..3, so the marker alternates every four frames.
constexpr std::uint32_t kBlinkPeriodMask = 7;
constexpr std::int32_t kBlinkBit = 4;
constexpr const char* kModifierColour = "-c255255255";
constexpr const char* kNumberShadow = "-c000000000";
constexpr const char* kNumberColour = "-c241235207";

Sprite* LabelSprite(const Game* game, int entry) {
  const TextLabel* label = game->battleLabels[entry];
  return label == nullptr ? nullptr : label->sprite;
}

const PicFrame* FrameOf(const Sprite* sprite, std::int32_t frame) {
  return sprite == nullptr || sprite->picture == nullptr ? nullptr
                                                         : Picture_Frame(*sprite->picture, frame);
}

// The rectangle `rect` of the frame, its top-left where the frame's would be.
void DrawFramePart(Sprite* sprite, std::int32_t frame, std::int32_t x, std::int32_t y,
                   FrameRect rect, Surface& surface) {
  if (FrameOf(sprite, frame) != nullptr) {
    Picture_DrawFrameRectAlpha(*sprite->picture, frame, surface, x, y, rect);
  }
}

bool IsHudState(std::int32_t state) {
  return state == AS_CHARGING || state == AS_READY || state == AS_TARGETING;
}

// The shadow is drawn at (x, y) and the coloured number one pixel right and down over it.
void DrawNumber(Surface& surface, std::int32_t value, std::int32_t x, std::int32_t y) {
  char line[32];
  std::snprintf(line, sizeof line, "%s%d", kNumberShadow, static_cast<int>(value));
  DrawBattleLine(surface, line, x, y);
  std::snprintf(line, sizeof line, "%s%d", kNumberColour, static_cast<int>(value));
  DrawBattleLine(surface, line, x + 1, y + 1);
}

void DrawGaugeRow(Game* game, Actor& actor, Surface& back) {
  const CharacterRecord& record = *actor.record;
  const std::int32_t g = HudGaugeValue(actor.gauge);
  if (g_HudRowCount == 0) {
    // The slide grows by 30 a frame up to 300, so it is full after ten frames.
    g_HudSlide = std::min(g_HudSlide + HUD_SLIDE_STEP, HUD_SLIDE_MAX);
  }
  // Each row trails the one above by 20 px, and every row stops at 200. With a slide of 90, row 2
  // sits at 50. With a slide of 300, rows 0..5 all reach 200.
  const std::int32_t x0 = std::min(g_HudSlide - HUD_ROW_LAG * g_HudRowCount, HUD_ROW_OFFSET_MAX);
  const std::int32_t rowY = HUD_FIRST_ROW_Y + HUD_ROW_HEIGHT * g_HudRowCount;
  // A negative record id marks a summoned creature. It gets portrait frame 10, drawn 15 px further
  // right.
  const bool summoned = record.id < 0;
  const std::int32_t portrait = summoned ? HUD_SUMMON_PORTRAIT : record.battlePortraitFrame;
  const bool ready = g >= HUD_GAUGE_FULL;
  std::int32_t markerFrame = 0;
  std::int32_t markerX = x0 - 130 + g;
  std::int32_t textX = x0 - 129;
  std::int32_t portraitX = summoned ? x0 - 185 : x0 - 200;
  // A full gauge moves the marker and the text 15 px right, puts any portrait at the summoned
  // position, and makes the marker blink.
  if (ready) {
    // The add is done unsigned and then masked, which keeps the counter in 0..7 even if it starts
    // negative.
    actor.hudBlink = static_cast<std::int32_t>((static_cast<std::uint32_t>(actor.hudBlink) + 1) &
                                               kBlinkPeriodMask);
    markerFrame = (actor.hudBlink & kBlinkBit) != 0 ? 1 : 2;
    markerX = x0 - 115 + g;
    textX = x0 - 114;
    portraitX = x0 - 185;
  }
  DrawSpriteFrameAt(LabelSprite(game, kPortraitLabel), portrait, portraitX, rowY, back);
  std::int32_t textY = rowY - 29;
  // A stunned member draws no marker and does not advance the row count, so the next member takes
  // the same row. Its modifier line is drawn 29 px above the row.
  if (record.stunned < 1) {
    ++g_HudRowCount;
    DrawSpriteFrameAt(LabelSprite(game, kMarkerLabel), markerFrame, markerX, rowY + 20, back);
    textY = rowY + 5;
  }
  DrawBattleLine(back, HudModifierLine(record), textX, textY);
}

void DrawBarsOverActor(Game* game, const Actor& actor, Surface& back) {
  if (actor.battleSlot < 0 || actor.battleSlot >= BATTLE_SLOT_COUNT) {
    return;
  }
  const CharacterRecord& record = *actor.record;
  const BattlePoint centre = BattleSlotCentre(0, actor.battleSlot);
  const PicFrame* body = FrameOf(actor.sprite, 0);
  // The body frame's offset minus its hot spot shifts the bars to line up with the drawn body.
  // Without that frame, the slot centre is used.
  const std::int32_t x =
      body == nullptr ? centre.x : WrappingAdd(centre.x, WrappingAdd(body->offsetX, -body->hotX));
  const std::int32_t y = centre.y;
  Sprite* bars = LabelSprite(game, kBarLabel);
  // Two bar backgrounds are drawn 10 px apart. The HP and MP fills go 2 px inside each of them.
  DrawSpriteFrameAt(bars, 0, x - 32, y - 62, back);
  DrawSpriteFrameAt(bars, 0, x - 22, y - 62, back);
  const auto drawBar = [&](std::int32_t frame, std::int32_t value, std::int32_t max,
                           std::int32_t barX) {
    const PicFrame* bar = FrameOf(bars, frame);
    // A max of 0 or below draws no fill and never divides by zero.
    if (max <= 0 || bar == nullptr) {
      return;
    }
    // The part drawn starts `cut` rows down, both in the frame and on screen, so the bar empties
    // from the top.
    const std::int32_t cut = HudBarCut(bar->height, value, max);
    DrawFramePart(bars, frame, barX, y - 60 + cut, FrameRect{0, cut, bar->width, bar->height},
                  back);
  };
  drawBar(1, record.hp, record.maxHp, x - 30);
  drawBar(2, record.mp, record.maxMp, x - 20);
}

}  // namespace

std::int32_t HudBarCut(std::int32_t height, std::int32_t value, std::int32_t max) {
  const std::int64_t held = std::clamp<std::int64_t>(value, 0, max);
  // A height of 40 with 30 of 120 HP cuts 40 - 10 = 30 rows. A value above max cuts nothing, and a
  // negative value cuts the whole bar.
  return static_cast<std::int32_t>(height - std::int64_t{height} * held / max);
}

std::int32_t HudBarWidth(std::int32_t width, std::int32_t value, std::int32_t max) {
  const std::int64_t held = std::clamp<std::int64_t>(value, 0, max);
  // A width of 100 with 25 of 50 MP gives 50.
  return static_cast<std::int32_t>(std::int64_t{width} * held / max);
}

std::int32_t HudGaugeValue(float gauge) {
  // The negated comparison reads NaN, as well as any value of 168 or more, as full.
  if (!(gauge < static_cast<float>(HUD_GAUGE_FULL))) {
    return HUD_GAUGE_FULL;
  }
  // Very negative gauges are held at -1e9, so the cast to int stays in range.
  return gauge > -1.0e9F ? static_cast<std::int32_t>(gauge) : -1000000000;
}

std::string HudModifierLine(const CharacterRecord& record) {
  std::string line = kModifierColour;
  const std::int32_t modifiers[] = {record.attackMod, record.defenceMod, record.magicMod,
                                    record.speedMod, record.agilityMod};
  for (int i = 0; i < 5; ++i) {
    // Zero modifiers are skipped. Attack +5 and speed -2 produce the colour code, text 710
    // followed by "+5", then text 713 followed by "-2".
    if (modifiers[i] == 0) {
      continue;
    }
    char value[16];
    std::snprintf(value, sizeof value, "%+d", static_cast<int>(modifiers[i]));
    line += BoundedText(BattleText(HUD_MODIFIER_TEXT + i));
    line += value;
  }
  return line;
}

void DrawSpriteFrameAt(Sprite* sprite, std::int32_t frame, std::int32_t x, std::int32_t y,
                       Surface& surface) {
  if (sprite != nullptr) {
    Sprite_DrawFrame(*sprite, frame, surface, WrappingAdd(sprite->x, -x),
                     WrappingAdd(sprite->y, -y));
  }
}

void DrawBattleActorHud(Game* game, Actor& actor) {
  if (actor.side != 0) {
    return;
  }
  // With no action done yet, a state other than charging, ready or targeting, or no record, the
  // slide is reset so the panel slides in again later.
  if (game->actionDone == 0 || !IsHudState(actor.state) || actor.record == nullptr) {
    g_HudSlide = 0;
    return;
  }
  if (game->backSurface == nullptr) {
    return;
  }
  DrawGaugeRow(game, actor, *game->backSurface);
  DrawBarsOverActor(game, actor, *game->backSurface);
}

void DrawBattleActorStatus(Game* game, std::int32_t x, std::int32_t y,
                           const CharacterRecord& record) {
  if (game->backSurface == nullptr) {
    return;
  }
  Surface& back = *game->backSurface;
  Sprite* bars = LabelSprite(game, kPanelBarLabel);
  const PicFrame* frame0 = FrameOf(bars, 0);
  const PicFrame* frame1 = FrameOf(bars, 1);
  // A member with no maximum HP gets neither an HP bar nor an HP number. The same rule holds for
  // MP below.
  if (record.maxHp > 0) {
    if (frame0 != nullptr) {
      // The HP fill uses frame 1, clipped to frame 0's width and height. The MP fill uses frame 0,
      // clipped to frame 0's width and frame 1's height.
      DrawFramePart(
          bars, 1, x + 63, y + 30,
          FrameRect{0, 0, HudBarWidth(frame0->width, record.hp, record.maxHp), frame0->height},
          back);
    }
    // Negative HP or MP is shown as 0.
    DrawNumber(back, std::max(record.hp, 0), x + 84, y + 6);
  }
  if (record.maxMp > 0) {
    if (frame0 != nullptr && frame1 != nullptr) {
      DrawFramePart(
          bars, 0, x + 63, y + 62,
          FrameRect{0, 0, HudBarWidth(frame0->width, record.mp, record.maxMp), frame1->height},
          back);
    }
    DrawNumber(back, std::max(record.mp, 0), x + 84, y + 38);
  }
}

void UpdatePartyMarker(Game* game, Actor& actor) {
  // Monsters (side 1), actors without a record and slots outside 0..5 leave their marker as it is.
  if (actor.record == nullptr || actor.side == 1 || actor.battleSlot < 0 ||
      actor.battleSlot >= BATTLE_SLOT_COUNT) {
    return;
  }
  AnimWidget* marker = game->anims[actor.battleSlot];
  if (marker == nullptr) {
    return;
  }
  // Members with autoBattle set never show the marker, and neither do fallen members.
  const bool waiting = actor.record->autoBattle == 0 &&
                       (actor.state == AS_READY || actor.state == AS_TARGETING) &&
                       actor.record->hp > 0;
  marker->drawFlag = waiting ? 1 : 0;
  if (waiting && marker->sprite != nullptr) {
    // Only the actor that is game->battleSelected is tinted. Other waiting markers are drawn with
    // alpha.
    marker->sprite->drawMode = game->battleSelected == &actor ? SDM_TINT : SDM_ALPHA;
  }
}
