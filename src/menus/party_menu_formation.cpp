/*
 * Runs the formation tab, where members are moved between formation places by two clicks.
 * FormationPlaceAt hit-tests the pointer against each place's rectangle. ClickFormationPlace keeps
 * the pick in game->formationSwap: a first click picks the member at a place and shows the
 * markers. The second click either cancels or moves the picked member, swapping with any member
 * already standing there. MoveMember keeps each record's formationSlot and its animation's
 * position in step. Each frame, UpdateFormationTab places the hover marker, handles the click,
 * draws the animations, then moves the auto-battle toggles to follow them.
 */
#include "menus/party_menu_formation.h"

#include "engine/anim_widget.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "engine/toggle_button.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "menus/party_menu_globals.h"
#include "menus/party_menu_tabs.h"

namespace {

// Half extents of a place's hit rectangle, measured around its position.
constexpr std::int32_t kHalfWidth = 45;
constexpr std::int32_t kHalfHeight = 25;

// The pick markers around the picked place, as offsets from its position.
struct MarkerOffset {
  std::int32_t anim;
  std::int32_t dx;
  std::int32_t dy;
};
// Each entry gives an anim index and its offset from the picked place. For example, anim 10 shows
// at x - 35, y - 10.
constexpr MarkerOffset kPickMarkers[] = {
    {12, 25, 0}, {8, 0, 0}, {9, -25, 0}, {10, -35, -10}, {11, 35, -10}};

// The auto-battle pair beside a member's animation.
constexpr MenuPoint kAutoOffOffset{-83, -25};
// The off toggle sits left of and above the member's animation, the on toggle right of and above
// it.
constexpr MenuPoint kAutoOnOffset{45, -25};

// Shows the widget even without a sprite. Only the move needs the sprite.
void ShowAnimAt(Game* game, std::int32_t anim, std::int32_t x, std::int32_t y) {
  if (AnimWidget* widget = game->anims[anim]) {
    widget->drawFlag = 1;
    if (widget->sprite != nullptr) {
      Sprite_SetPos(*widget->sprite, x, y);
    }
  }
}

void HideAnim(Game* game, std::int32_t anim) {
  if (AnimWidget* widget = game->anims[anim]) {
    widget->drawFlag = 0;
  }
}

// Hides the picked marker and all five offset markers.
void HidePickMarkers(Game* game) {
  HideAnim(game, MENU_PICKED_MARKER);
  for (const MarkerOffset& marker : kPickMarkers) {
    HideAnim(game, marker.anim);
  }
}

// The five markers follow the place's position. The picked marker uses the place's separate marker
// point.
void ShowPickMarkers(Game* game, std::int32_t place) {
  const MenuPoint at = g_MenuFormationPositions[place];
  for (const MarkerOffset& marker : kPickMarkers) {
    ShowAnimAt(game, marker.anim, at.x + marker.dx, at.y + marker.dy);
  }
  const MenuPoint mark = g_MenuFormationMarkers[place];
  ShowAnimAt(game, MENU_PICKED_MARKER, mark.x, mark.y);
}

// The party slot of the member standing at `place`; -1 for none.
std::int32_t MemberAt(const Game* game, std::int32_t place) {
  // The first matching slot wins if two members report the same place.
  for (std::int32_t k = 0; k < PARTY_SLOT_COUNT; ++k) {
    if (game->party[k] != nullptr && FormationPlaceOf(*game->party[k]) == place) {
      return k;
    }
  }
  return -1;
}

// Clearing SWAP_PICKED makes the next click start a new pick.
void EndPick(Game* game) {
  game->formationSwap[SWAP_PICKED] = 0;
  HidePickMarkers(game);
}

// The record is updated before the animation, so both agree after the call.
void MoveMember(Game* game, std::int32_t slot, std::int32_t place) {
  game->party[slot]->formationSlot = place;
  PlaceMemberAnim(game, slot, place);
}

// Runs every frame, so the toggles track animations that clicks have moved. A member without an
// animation sprite gets no toggles drawn.
void UpdateAutoBattlePairs(Game* game) {
  if (game->backSurface == nullptr) {
    return;
  }
  for (std::int32_t k = 0; k < PARTY_SLOT_COUNT; ++k) {
    const AnimWidget* anim = game->anims[MENU_MEMBER_ANIM + k];
    if (anim == nullptr || anim->sprite == nullptr) {
      continue;
    }
    const MenuPoint offsets[] = {kAutoOffOffset, kAutoOnOffset};
    const std::int32_t toggles[] = {MENU_AUTO_OFF_TOGGLE + k, MENU_AUTO_ON_TOGGLE + k};
    for (int i = 0; i < 2; ++i) {
      if (ToggleButton* toggle = game->toggles[toggles[i]]) {
        ToggleButton_Move(*toggle, anim->sprite->x + offsets[i].x, anim->sprite->y + offsets[i].y);
        ToggleButton_Update(*toggle, *game->backSurface, game->mouseX, game->mouseY, 0, 0,
                            game->inputBits);
      }
    }
  }
}

}  // namespace

// Bounds are strict. For a place at (200, 150), x must be 156 to 244 and y 126 to 174. The first
// place in index order wins where rectangles overlap.
std::int32_t FormationPlaceAt(std::int32_t x, std::int32_t y) {
  for (std::int32_t p = 0; p < FORMATION_PLACE_COUNT; ++p) {
    const MenuPoint at = g_MenuFormationPositions[p];
    if (at.x - kHalfWidth < x && x < at.x + kHalfWidth && at.y - kHalfHeight < y &&
        y < at.y + kHalfHeight) {
      return p;
    }
  }
  return -1;
}

void PlaceMemberAnim(Game* game, std::int32_t slot, std::int32_t place) {
  const AnimWidget* anim = game->anims[MENU_MEMBER_ANIM + slot];
  if (anim != nullptr && anim->sprite != nullptr) {
    const MenuPoint at = g_MenuFormationPositions[place];
    Sprite_SetPos(*anim->sprite, at.x, at.y);
  }
}

// With no pick active, a click on an empty place does nothing.
void ClickFormationPlace(Game* game, std::int32_t place) {
  std::int32_t* swap = game->formationSwap;
  if (swap[SWAP_PICKED] == 0) {
    const std::int32_t slot = MemberAt(game, place);
    if (slot < 0) {
      return;
    }
    swap[SWAP_PICKED_SLOT] = slot;
    swap[SWAP_PICKED_PLACE] = place;
    swap[SWAP_PICKED] = 1;
    ShowPickMarkers(game, place);
    return;
  }
  const std::int32_t picked = swap[SWAP_PICKED_SLOT];
  // A click on the picked place, or on a pick whose member has left the party, cancels the pick.
  if (place == swap[SWAP_PICKED_PLACE] || game->party[picked] == nullptr) {
    EndPick(game);
    return;
  }
  const std::int32_t other = MemberAt(game, place);
  swap[SWAP_TARGET_SLOT] = other;
  swap[SWAP_TARGET_PLACE] = place;
  // The occupant first takes the picked member's old place, then the picked member moves. If the
  // place was empty, only the picked member moves.
  if (other >= 0) {
    MoveMember(game, other, swap[SWAP_PICKED_PLACE]);
  }
  MoveMember(game, picked, place);
  EndPick(game);
}

// The hover marker is hidden and shown again each frame, so it disappears when the pointer leaves
// all places.
void UpdateFormationTab(Game* game) {
  RunMenuPageFrame(game, MENU_FORMATION_SPRITE);
  HideAnim(game, MENU_HOVER_MARKER);
  const std::int32_t place = FormationPlaceAt(game->mouseX, game->mouseY);
  if (place >= 0) {
    const MenuPoint mark = g_MenuFormationMarkers[place];
    ShowAnimAt(game, MENU_HOVER_MARKER, mark.x, mark.y);
    // The click is handled before the animations are drawn, so a move shows in this same frame.
    if ((game->inputBits & MB_LEFT_CLICK) != 0) {
      ClickFormationPlace(game, place);
    }
  }
  if (game->backSurface != nullptr) {
    for (std::int32_t i = 0; i < MENU_ANIM_COUNT; ++i) {
      if (AnimWidget* anim = game->anims[i]) {
        AnimWidget_Update(*anim, *game->backSurface, nullptr);
      }
    }
  }
  UpdateAutoBattlePairs(game);
}
