#pragma once
// The party menu's frame: opening (GS_ENTER_PARTY_MENU), the per-frame
// dispatch (GS_PARTY_MENU) and closing. Field play opens it with
// Game.returnState the field's state and Game.stateArg the bank's text (52).
class Game;

// Builds the menu from its bank and enters GS_PARTY_MENU. The menu opens on
// the first filled party slot (slot 0 with the craft button disabled when
// the party is empty). A bank that made no close button (button 0; logged)
// leaves at once as that button does.
bool OpenPartyMenu(Game* game);

// One frame: the cursor to the pointer, the tab's update, then the first of:
// close (button 0: back to Game.returnState, the music of the opening again),
// quit (5), title (6), options (4), load (3), save (2); else the frame is
// presented, as long as the state is still GS_PARTY_MENU.
bool RunPartyMenu(Game* game);

// Deletes the effect sprite and the field's snapshot and preview surfaces,
// fades to black (when `fade`), then deletes the item sprite, the portrait,
// the widgets of every pool and the menu's bank, each pointer cleared. The
// menu must be built.
void ClosePartyMenu(Game* game, bool fade = true);

// The game's teardown while the menu (or a page of it) is still built: the
// closing's deletions without the fade, and the options' volume control.
// Nothing when no menu is built.
void FreePartyMenuOnTeardown(Game* game);
