#pragma once
// The formation tab: each member's field animation at its formation place.
// A click on a member picks it (markers shown); a click on its own place
// cancels, on another member's place swaps the two, on an empty place moves
// it there. The auto-battle pairs stand beside the animations.
#include <cstdint>

class Game;

// The place under the pointer: strictly within 45 pixels across and 25 down
// of a place's position; -1 over none.
std::int32_t FormationPlaceAt(std::int32_t x, std::int32_t y);

// A left click on place `place`, as the tab takes it.
void ClickFormationPlace(Game* game, std::int32_t place);

// Member animation 2 + slot to the position of formation place `place`.
void PlaceMemberAnim(Game* game, std::int32_t slot, std::int32_t place);

// Sprites 0, 1 and 7, tab toggles 0-6 and button 0; the hover marker over
// the place under the pointer and the click on it; anims 0-12; the
// auto-battle pairs.
void UpdateFormationTab(Game* game);
