#pragma once
// The party menu's tab updates that RunPartyMenu calls by Game.menuTab, and
// the pieces every tab's frame shares. Formation and journal have files of
// their own.
#include <cstdint>
#include <initializer_list>

class Game;

using MenuTabUpdate = void (*)(Game* game);

// The update of tab `tab` (0-6); the status tab's for any other number.
MenuTabUpdate MenuTabUpdateOf(std::int32_t tab);

// System tab: sprites 0, 1 and 9; tab toggles 0-6; buttons 0 and 2-6 with
// repeat, whose releases RunPartyMenu acts on.
void UpdateSystemTab(Game* game);

// One frame of the pool sprites given, unlit, without camera.
void RunMenuSprites(Game* game, std::initializer_list<std::int32_t> sprites);
// Toggles first..last updated (drawn, clicked).
void UpdateMenuToggles(Game* game, std::int32_t first, std::int32_t last);
// Button `i` updated with repeat.
void UpdateMenuButton(Game* game, std::int32_t i);
// Whether button `i` exists and reports its release this frame.
bool MenuButtonReleased(const Game* game, std::int32_t i);
// Sprites 0, 1 and `page`, tab toggles 0-6 and button 0: the start of the
// formation, journal and system tabs' frames.
void RunMenuPageFrame(Game* game, std::int32_t page);
