#pragma once
// Who may use a piece of gear: the panel that follows the pointer over a
// filled row of the buy list's first three categories, one line for each of
// the item's user codes whose character is with the party.
#include <cstdint>

class Game;

// One of the six party records or the fifty roster records has this id
// (empty slots skipped).
bool IsCharacterInParty(const Game* game, std::int32_t id);

// The text of a user code's line, -1 when the code writes none now: codes 1-9
// name a character of g_RestrictionTable (1 and 2 both character 1), shown
// only while that character is in party or roster; codes 10-12 always show.
std::int32_t ShopUsers_LineText(const Game* game, std::int32_t code);

// Label 17 at x 270 and the pointer's y (150 higher below y 450), drawn, and
// the lines of item `id`'s user codes on it, one under the other.
void Shop_DrawUsersPanel(Game* game, std::int32_t id);
