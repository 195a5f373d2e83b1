/*
 * Composes the field picture each frame. DrawFieldWorld sorts the draw list's sprites into layers
 * 0-4, stable-sorts each layer with CompareSpriteDepth, draws the map, and runs each sprite's
 * script through Run, which queues the sprites whose scripts return 0. Before layers 1 and 2 are
 * drawn, their character sprites are gathered, so overlay decorations are drawn only where
 * IsSpriteOverActor finds them touching a character. RemoveFinished then takes the queued sprites
 * out of the draw list, sparing actors' sprites and keeping the list's cursor where it can.
 */
#include "game/world/field_draw.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "engine/anim_script.h"
#include "engine/pic_frame.h"
#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "game/spine/game.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"
#include "game/world/field.h"
#include "game/world/map_view.h"
#include "game/world/scene.h"

namespace {

// The frame's arrays, kept between frames so they grow only once.
struct DrawArrays {
  // One bucket of sprite pointers per draw layer, refilled every frame.
  std::array<std::vector<Sprite*>, FIELD_DRAW_LAYERS> layers;
  // Gathered over layers 1 and 2 in turn, so layer 2's overlays are tested against layer 1's
  // characters too.
  std::vector<Sprite*> characters;
  // Sprites whose script ended this frame; they are removed only after every layer is drawn, so
  // the buckets' pointers stay valid while drawing.
  std::vector<Sprite*> finished;
};

DrawArrays& Arrays() {
  // A function-local static: it lives for the whole program, and the vectors keep their capacity
  // between frames.
  static DrawArrays arrays;
  return arrays;
}

struct Box {
  std::int64_t left;
  std::int64_t top;
  std::int64_t width;
  std::int64_t height;
};

// False without a current frame, and such a sprite never counts as overlapping.
bool FrameBox(const Sprite& sprite, Box& box) {
  const PicFrame* frame = Sprite_GetCurrentFrame(sprite);
  if (frame == nullptr) {
    return false;
  }
  // Position minus hot spot plus frame offset: x 100, hotX 16, offsetX 2 give left 86. 64-bit so
  // the sums cannot overflow.
  box = {std::int64_t{sprite.x} - frame->hotX + frame->offsetX,
         std::int64_t{sprite.y} - frame->hotY + frame->offsetY, frame->width, frame->height};
  return true;
}

bool IsCharacter(const Sprite& sprite) {
  return (sprite.drawMode & SCENE_ACTOR_SPRITE_FLAG) != 0;
}

bool IsOverlay(const Sprite& sprite) {
  return (sprite.drawMode & MAP_OVERLAY_FLAG) != 0;
}

struct Camera {
  std::int32_t x;
  std::int32_t y;
};

void Run(Sprite* sprite, Surface& back, Camera camera, std::int32_t lightRow, DrawArrays& arrays) {
  // A return of 0 means the sprite's script has ended.
  if (Sprite_RunScript(*sprite, back, camera.x, camera.y, lightRow) == 0) {
    arrays.finished.push_back(sprite);
  }
}

// Layers 1 and 2: decorations only where they cover a character, lit.
void DrawCharacterLayer(const std::vector<Sprite*>& layer, Surface& back, Camera camera,
                        std::int32_t lightRow, DrawArrays& arrays) {
  for (Sprite* sprite : layer) {
    // Non-overlay sprites on these layers are drawn unlit; an overlay is drawn lit, and only when
    // it covers a character.
    if (!IsOverlay(*sprite)) {
      Run(sprite, back, camera, ANIM_UNLIT, arrays);
    } else if (IsSpriteOverActor(*sprite, arrays.characters)) {
      Run(sprite, back, camera, lightRow, arrays);
    }
  }
}

void CollectCharacters(const std::vector<Sprite*>& layer, std::vector<Sprite*>& characters) {
  for (Sprite* sprite : layer) {
    if (IsCharacter(*sprite)) {
      characters.push_back(sprite);
    }
  }
}

// A character's sprite belongs to its actor, whatever its script or draw mode
// did: it goes when the actor goes.
bool IsActorSprite(const Game* game, const Sprite* sprite) {
  // A linear scan of the actor list for each finished sprite.
  if (game->actors == nullptr) {
    return false;
  }
  for (const Actor* actor = game->actors->head; actor != nullptr; actor = actor->next) {
    if (actor->sprite == sprite) {
      return true;
    }
  }
  return false;
}

void RemoveFinished(Game* game, DrawArrays& arrays) {
  SpriteList& list = *game->drawList;
  // The cursor is saved because removal goes through it; it is dropped if the sprite it points at
  // is removed.
  Sprite* cursor = list.cursor;
  for (Sprite* sprite : arrays.finished) {
    if (IsActorSprite(game, sprite)) {
      continue;
    }
    // Keeps Game.sayPortraitSprite from pointing at a removed sprite.
    if (sprite == game->sayPortraitSprite) {
      game->sayPortraitSprite = nullptr;
    }
    if (sprite == cursor) {
      cursor = nullptr;
    }
    // The list removes through its cursor, so the cursor is first placed on the sprite.
    SpriteList_SetCursor(list, sprite);
    SpriteList_RemoveCurrent(list);
  }
  // A cursor whose sprite was removed stays where the removal left it.
  if (cursor != nullptr) {
    SpriteList_SetCursor(list, cursor);
  }
  // Cleared so the next frame starts with an empty queue.
  arrays.finished.clear();
}

}  // namespace

// Compares rather than subtracts, so extreme keys cannot overflow. With equal depth keys, sort
// keys 0x30005 and 0x30006 give -1.
std::int32_t CompareSpriteDepth(const Sprite& a, const Sprite& b) {
  if (a.depthKey != b.depthKey) {
    return a.depthKey < b.depthKey ? -1 : 1;
  }
  if (a.sortKey != b.sortKey) {
    return a.sortKey < b.sortKey ? -1 : 1;
  }
  return 0;
}

bool IsSpriteOverActor(const Sprite& sprite, std::span<Sprite* const> characters) {
  Box box{};
  if (!FrameBox(sprite, box)) {
    return false;
  }
  for (const Sprite* character : characters) {
    Box other{};
    // The edges are inclusive: a box spanning 0..10 and one starting at 10 touch, which counts as
    // over.
    if (FrameBox(*character, other) && box.left <= other.left + other.width &&
        other.left <= box.left + box.width && box.top <= other.top + other.height &&
        other.top <= box.top + box.height) {
      return true;
    }
  }
  return false;
}

std::int32_t FieldLightRow(const Game* game) {
  // Both the day tint and the scene's lighting must be on.
  if (game->timeTintOn == 0 || game->sceneLit == 0) {
    return ANIM_UNLIT;
  }
  // A day period outside the table falls back to period 0.
  const std::int32_t period =
      game->dayPeriod >= 0 && game->dayPeriod < DAY_PERIOD_COUNT ? game->dayPeriod : 0;
  return g_DayPeriodTable[static_cast<std::size_t>(period)].lightRow;
}

bool DrawFieldWorld(Game* game) {
  if (game->backSurface == nullptr || game->drawList == nullptr) {
    return true;
  }
  DrawArrays& arrays = Arrays();
  for (std::vector<Sprite*>& layer : arrays.layers) {
    layer.clear();
  }
  arrays.characters.clear();
  for (Sprite* sprite = game->drawList->head; sprite != nullptr; sprite = sprite->next) {
    // Sprites on any other layer are neither drawn nor removed.
    if (sprite->layer >= 0 && sprite->layer < FIELD_DRAW_LAYERS) {
      arrays.layers[static_cast<std::size_t>(sprite->layer)].push_back(sprite);
    }
  }
  for (std::vector<Sprite*>& layer : arrays.layers) {
    // stable_sort keeps the list order among equal keys, so a frame repeats exactly.
    std::stable_sort(layer.begin(), layer.end(), [](const Sprite* a, const Sprite* b) {
      return CompareSpriteDepth(*a, *b) < 0;
    });
  }
  Surface& back = *game->backSurface;
  const std::int32_t lightRow = FieldLightRow(game);
  // Without a map view, sprites are drawn as if the camera were at 0, 0.
  const Camera camera = game->mapView != nullptr
                            ? Camera{game->mapView->cameraX, game->mapView->cameraY}
                            : Camera{0, 0};
  if (game->mapView != nullptr) {
    // The map is tinted only when a light row applies.
    if (lightRow != ANIM_UNLIT) {
      MapView_DrawTinted(*game->mapView, back, lightRow);
    } else {
      MapView_Draw(*game->mapView, back);
    }
  }
  for (Sprite* sprite : arrays.layers[0]) {
    Run(sprite, back, camera, lightRow, arrays);
  }
  // Characters are gathered before the layer is drawn, so their decorations can be tested against
  // them.
  CollectCharacters(arrays.layers[1], arrays.characters);
  DrawCharacterLayer(arrays.layers[1], back, camera, lightRow, arrays);
  CollectCharacters(arrays.layers[2], arrays.characters);
  DrawCharacterLayer(arrays.layers[2], back, camera, lightRow, arrays);
  // Layer 3 is drawn in map space but unlit.
  for (Sprite* sprite : arrays.layers[3]) {
    Run(sprite, back, camera, ANIM_UNLIT, arrays);
  }
  // The screen layer ignores the camera.
  for (Sprite* sprite : arrays.layers[FIELD_SCREEN_LAYER]) {
    Run(sprite, back, Camera{0, 0}, ANIM_UNLIT, arrays);
  }
  // Runs after all layers, because removing a sprite earlier would leave a dangling pointer in the
  // buckets.
  RemoveFinished(game, arrays);
  return true;
}
