#include "battle/battle_escape_label.h"

#include <cstdio>
#include <string>

#include "battle/battle_menu_lines.h"
#include "engine/formatted_text.h"
#include "engine/game_script.h"
#include "engine/sprite.h"
#include "engine/text_surface.h"
#include "game/spine/game.h"
#include "game/world/actor.h"

namespace {

constexpr std::int32_t kTextScript = 20000;
constexpr std::int32_t kShadowScript = 20001;
constexpr std::int32_t kTextLayer = 4;
constexpr std::int32_t kShadowLayer = 3;

void SpawnLabelSprite(std::int32_t x, std::int32_t y, std::int32_t layer, std::int32_t script) {
  Sprite* sprite = SpawnDrawListSprite();
  if (sprite == nullptr) {
    return;
  }
  sprite->script = GameScript_Get(script);
  sprite->pc = 0;
  sprite->layer = layer;
  Sprite_SetPos(*sprite, x, y);
  sprite->onFrameEnd = DrawEscapeFailedLabel;
}

}  // namespace

void ShowEscapeFailedLabel(std::int32_t x, std::int32_t y) {
  SpawnLabelSprite(x + 1, y + 1, kShadowLayer, kShadowScript);
  SpawnLabelSprite(x, y, kTextLayer, kTextScript);
}

std::int32_t DrawEscapeFailedLabel(Sprite* sprite) {
  if (g_Game == nullptr || g_Game->backSurface == nullptr) {
    return 1;
  }
  char colour[16];
  std::snprintf(colour, sizeof colour, "-c%03d%03d%03d", sprite->tintR & 0xFF, sprite->tintG & 0xFF,
                sprite->tintB & 0xFF);
  const std::string line =
      std::string(colour) + std::string(BoundedText(BattleText(ESCAPE_FAILED_TEXT)));
  const int width = MeasureFormattedText(line.c_str(), 0);
  DrawBattleLine(*g_Game->backSurface, line, sprite->x - width / 2, sprite->y);
  return 1;
}
