/*
 * Draws one party panel for each formation slot that has a party-side actor. DrawPartyPanels pairs
 * label i with the first side-0 actor whose battleSlot is i. It skips slots with no label, no
 * label sprite or no actor. Each panel is placed at its label sprite's current position, and the
 * status, portrait and name are offset from that point. The name is drawn as a shadow first, then
 * in colour one pixel down and to the right.
 */
#include "battle/battle_panels.h"

#include <string>

#include "battle/battle_globals.h"
#include "battle/battle_hud.h"
#include "battle/battle_menu_lines.h"
#include "engine/formatted_text.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/text_surface.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"

namespace {

constexpr const char* kNameShadow = "-c000000000";
constexpr const char* kNameColour = "-c111128255";
constexpr std::int32_t kNameCentreX = 30;
constexpr std::int32_t kNameY = 58;

// Matches on the actor's own side field and battleSlot, not the record's side; if two actors share
// a slot, the first in the list wins.
const Actor* PartyActorInSlot(const Game* game, std::int32_t slot) {
  if (game->battleActors == nullptr) {
    return nullptr;
  }
  for (const Actor* actor = game->battleActors->head; actor != nullptr; actor = actor->next) {
    if (actor->side == 0 && actor->record != nullptr && actor->battleSlot == slot) {
      return actor;
    }
  }
  return nullptr;
}

// A name centred on x: a summoned creature's own name, else the two texts.
void DrawName(Surface& back, const CharacterRecord& record, const char* colour, std::int32_t x,
              std::int32_t y) {
  std::string line = colour;
  // A negative id marks a summoned creature, whose name comes from its record. Other actors get
  // the "-x-x" codes, formatted with the two name text ids passed below.
  if (record.id < 0) {
    line += BoundedText(RecordText(record.summonName));
  } else {
    line += "-x-x";
  }
  const std::initializer_list<int> names = {record.namePart1TextId, record.namePart2TextId};
  // The width is measured with the same text ids so that x - width / 2 centres the line. Example:
  // a width of 40 centred on panel x + 30 starts at panel x + 10.
  const int width = MeasureFormattedText(line.c_str(), 0, names);
  DrawFormattedText(line.c_str(), x - width / 2, y, back, 0, 0, names);
}

void DrawPartyPanel(Game* game, TextLabel& panel, const CharacterRecord& record, Surface& back) {
  const std::int32_t x = panel.sprite->x;
  const std::int32_t y = panel.sprite->y;
  TextLabel_Draw(panel, back, 0, 0);
  DrawBattleActorStatus(game, x, y, record);
  // A summoned creature (negative id) uses the shared summon portrait frame instead of its
  // record's frame.
  DrawSpriteFrameAt(game->panelPortraitSprite,
                    record.id < 0 ? HUD_SUMMON_PORTRAIT : record.battlePortraitFrame, x, y, back);
  DrawName(back, record, kNameShadow, x + kNameCentreX, y + kNameY);
  DrawName(back, record, kNameColour, x + kNameCentreX + 1, y + kNameY + 1);
}

}  // namespace

void DrawPartyPanels(Game* game) {
  if (game->backSurface == nullptr) {
    return;
  }
  // Label indices 0 up to BATTLE_SLOT_COUNT double as formation slots.
  for (int i = 0; i < BATTLE_SLOT_COUNT; ++i) {
    TextLabel* panel = game->labels[i];
    if (panel == nullptr || panel->sprite == nullptr) {
      continue;
    }
    if (const Actor* actor = PartyActorInSlot(game, i)) {
      DrawPartyPanel(game, *panel, *actor->record, *game->backSurface);
    }
  }
}
