/*
 * Draws one battle frame onto the back surface. With the global light on and all three of its
 * components 0, the background is simply filled with 0. Otherwise it is blitted with the shake
 * offset and tinted when lit. Next come the six slot anim widgets. The draw list's sprites are
 * then copied into a static buffer, stable-sorted by layer and then by a y-then-x key, and each
 * script is run. A sprite whose script ended and that is not a live actor's current sprite leaves
 * the list.
 */
#include "battle/battle_scene.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "battle/battle_statuses.h"
#include "engine/anim_script.h"
#include "engine/anim_script_globals.h"
#include "engine/anim_widget.h"
#include "engine/pic_frame.h"
#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "engine/surface.h"
#include "game/spine/game.h"
#include "game/world/actor.h"
#include "game/world/light_passes.h"

namespace {

constexpr int kSlotMarkers = 6;

// The key is y shifted left 16 plus x, computed unsigned. For example, y 3 and x 10 give 196618,
// so lower rows sort first. Negative coordinates wrap instead of overflowing.
std::int32_t DepthKeyOf(const Sprite& sprite) {
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(sprite.y) << 16) +
                                   static_cast<std::uint32_t>(sprite.x));
}

void DrawBackground(Game* game, Surface& back) {
  const bool lit = g_GlobalLightOn != 0;
  if (lit && g_GlobalLightR == 0 && g_GlobalLightG == 0 && g_GlobalLightB == 0) {
    Surface_Fill(back, 0);
    return;
  }
  const PicFrame* background = game->battleBackground;
  if (background != nullptr && background->surface != nullptr) {
    plat::PixelRect rect{0, 0, GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT};
    Surface_BltRectTo(*background->surface, back, g_ScreenShakeX, g_ScreenShakeY, rect, 0);
  }
  if (lit) {
    TintSurface(back, g_GlobalLightR, g_GlobalLightG, g_GlobalLightB);
  }
}

// The sprite a live actor still shows itself with: an ended pose (a fall
// that ends its script) must not take it from under the actor.
bool IsLiveActorSprite(const Sprite* sprite) {
  const Actor* owner = sprite->owner;
  return owner != nullptr && Actor_IsAlive(owner) && owner->sprite == sprite;
}

}  // namespace

std::int32_t CompareBattleSprites(Sprite* a, Sprite* b) {
  a->depthKey = DepthKeyOf(*a);
  b->depthKey = DepthKeyOf(*b);
  if (a->layer != b->layer) {
    return a->layer < b->layer ? -1 : 1;
  }
  // Equal keys answer 1, so the sort's "< 0" test treats them as unordered and stable_sort keeps
  // their list order.
  return a->depthKey < b->depthKey ? -1 : 1;
}

void DrawBattleScene(Game* game) {
  if (game->backSurface == nullptr) {
    return;
  }
  Surface& back = *game->backSurface;
  DrawBackground(game, back);
  for (int i = 0; i < kSlotMarkers; ++i) {
    if (game->anims[i] != nullptr) {
      AnimWidget_Update(*game->anims[i], back, nullptr);
    }
  }
  SpriteList* list = game->battleDrawList;
  if (list == nullptr) {
    return;
  }
  // Sprites past the buffer's capacity are neither drawn nor removed this frame.
  static std::array<Sprite*, BATTLE_SORT_BUFFER_SIZE> buffer;
  std::size_t count = 0;
  for (Sprite* sprite = list->head; sprite != nullptr && count < buffer.size();
       sprite = sprite->next) {
    buffer[count++] = sprite;
  }
  const auto first = buffer.begin();
  const auto last = buffer.begin() + static_cast<std::ptrdiff_t>(count);
  if (count >= 2) {
    std::stable_sort(first, last,
                     [](Sprite* a, Sprite* b) { return CompareBattleSprites(a, b) < 0; });
  }
  for (auto it = first; it != last; ++it) {
    Sprite* sprite = *it;
    if (Sprite_RunScript(*sprite, back, 0, 0, -1) == 0 && !IsLiveActorSprite(sprite)) {
      // Only a living owner has its status-icon entry for this sprite cleared before the sprite
      // leaves the list.
      if (Actor_IsAlive(sprite->owner)) {
        ForgetStatusIcon(*sprite->owner, sprite);
      }
      // Removal goes through the list's cursor. The buffer slot is not read again after this, so
      // the loop continues safely.
      SpriteList_SetCursor(*list, sprite);
      SpriteList_RemoveCurrent(*list);
    }
  }
}
