/*
 * Rebuilds the journal list from the script variables on every frame and draws one entry of it.
 * CollectJournalLines matches g_EventTable against g_ScriptVars. UpdateJournalTab runs the shared
 * page frame, sizes scroll bar 1 to the list and draws the entry at the bar's position, so a
 * variable change shows on the next frame.
 */
#include "menus/party_menu_journal.h"

#include <utility>

#include "engine/script_vars.h"
#include "engine/scroll_bar.h"
#include "engine/text_surface.h"
#include "game/spine/game.h"
#include "game/tables/game_tables.h"
#include "menus/party_menu_globals.h"
#include "menus/party_menu_tabs.h"

namespace {

constexpr std::int32_t kTextX = 100;
constexpr std::int32_t kTextY = 140;

}  // namespace

std::vector<JournalLine> CollectJournalLines() {
  std::vector<JournalLine> lines;
  for (const JournalEntry& entry : g_EventTable) {
    if (entry.variable < 0 || entry.variable >= SCRIPT_VAR_COUNT) {
      continue;
    }
    const std::int32_t value = g_ScriptVars[entry.variable];
    // Zero and negative values leave the entry out.
    if (value > 0) {
      lines.push_back({value, entry.textId});
    }
  }
  // Example: values 3, 5a, 5b in table order. With i = 0, 3 and 5a swap (5a, 3, 5b) and 5b does
  // not beat 5a. With i = 1, 3 and 5b swap, giving 5a, 5b, 3.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    for (std::size_t j = i + 1; j < lines.size(); ++j) {
      if (lines[i].value < lines[j].value) {
        std::swap(lines[i], lines[j]);
      }
    }
  }
  return lines;
}

void UpdateJournalTab(Game* game) {
  RunMenuPageFrame(game, MENU_JOURNAL_SPRITE);
  const std::vector<JournalLine> lines = CollectJournalLines();
  ScrollBar* bar = game->scrollBars[MENU_JOURNAL_BAR];
  if (bar != nullptr) {
    ScrollBar_SetRange(*bar, static_cast<std::int32_t>(lines.size()) - 1);
    if (game->backSurface != nullptr) {
      ScrollBar_UpdateV(*bar, *game->backSurface, game->mouseX, game->mouseY, game->inputBits);
    }
  }
  // With nothing listed the bar is still updated, but no text is drawn.
  if (lines.empty() || game->backSurface == nullptr) {
    return;
  }
  // Without a bar the first entry is shown. The bound check keeps the bar's position from indexing
  // past the list.
  const std::size_t shown = bar != nullptr ? static_cast<std::size_t>(bar->position) : 0;
  if (shown < lines.size()) {
    DrawFormattedResTextRows(lines[shown].textId, kTextX, kTextY, *game->backSurface, 2, 6);
  }
}
