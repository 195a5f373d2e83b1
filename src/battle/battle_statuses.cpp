/*
 * Builds and tracks the small status icon sprites drawn over a battle actor. An icon index picks
 * both the actor field that records its sprite and the art row (picture text and script) it is
 * drawn from. The four seal indexes share one field and one art row. ShowStatusIcon fills a field
 * only while it is empty, and ForgetStatusIcon clears any field still pointing at a sprite the
 * draw list is deleting.
 */
#include "battle/battle_statuses.h"

#include <array>

#include "battle/battle_popups.h"
#include "engine/game_script.h"
#include "engine/sprite.h"
#include "game/spine/game.h"
#include "game/world/actor.h"

namespace {

struct IconArt {
  std::int32_t picture;  // text holding the picture file
  std::int32_t script;
};

// Rows are read through ArtIndex: indexes 0..3 are their own rows, and every seal index uses row
// 4.
constexpr std::array<IconArt, 5> kIconArt = {{
    {4210, 1510},  // poison
    {4211, 1511},  // confusion
    {4214, 1514},  // unruliness
    {4212, 1512},  // stun
    {4213, 1513},  // the seals
}};

// For example, icon 6 (item seal) gives row 4 and icon 2 gives row 2.
constexpr std::size_t ArtIndex(std::int32_t icon) {
  return icon >= STATUS_ICON_ATTACK_SEAL ? 4 : static_cast<std::size_t>(icon);
}

}  // namespace

Sprite** StatusIconField(Actor& actor, std::int32_t icon) {
  switch (icon) {
    case STATUS_ICON_POISON:
      return &actor.poisonIcon;
    case STATUS_ICON_CONFUSION:
      return &actor.confusionIcon;
    case STATUS_ICON_UNRULY:
      return &actor.unrulyIcon;
    case STATUS_ICON_STUN:
      return &actor.stunIcon;
    case STATUS_ICON_ATTACK_SEAL:
    case STATUS_ICON_MAGIC_SEAL:
    case STATUS_ICON_ITEM_SEAL:
    case STATUS_ICON_ESCAPE_SEAL:
      return &actor.sealIcon;
    default:
      return nullptr;
  }
}

std::array<Sprite**, 5> StatusIconFields(Actor& actor) {
  return {&actor.poisonIcon, &actor.confusionIcon, &actor.unrulyIcon, &actor.stunIcon,
          &actor.sealIcon};
}

void ForgetStatusIcon(Actor& actor, const Sprite* sprite) {
  for (Sprite** field : StatusIconFields(actor)) {
    if (*field == sprite) {
      *field = nullptr;
    }
  }
}

void ShowStatusIcon(Game* game, Actor& actor, std::int32_t icon) {
  Sprite** field = StatusIconField(actor, icon);
  // An unknown index has no field, and a filled field means the icon is already shown. Showing a
  // second seal therefore adds no second sprite.
  if (field == nullptr || *field != nullptr || game == nullptr || game->drawList == nullptr) {
    return;
  }
  Sprite* sprite = SpawnDrawListSprite();
  if (sprite == nullptr) {
    return;
  }
  const IconArt& art = kIconArt[ArtIndex(icon)];
  Sprite_Load(*sprite, art.picture, GameScript_Get(art.script));
  sprite->onFrameEnd = FollowActorCallback;
  sprite->owner = &actor;
  sprite->layer = STATUS_ICON_SPRITE_LAYER;
  *field = sprite;
  // Placing the icon once now puts it over the actor before its first drawn frame; onFrameEnd
  // keeps it there afterwards.
  FollowActorCallback(sprite);
}
