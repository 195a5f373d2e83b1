#pragma once
// What the title screens share: each is built by script 0 of its own bank and
// owns, while it runs, that bank (in Game.sceneScript), the current picture
// cache and the cursor sprite.
class Game;

// The title screens' pointer picture, in its first shape.
inline constexpr int TITLE_CURSOR_PICTURE = 1;

// A new bank of the file named by text `bankTextId`, a new picture cache and
// cursor sprite; script 0 run from its start (it builds the widgets); the
// cursor on its picture and first shape.
void TitleScreen_Enter(Game* game, int bankTextId);

// Fades to black, then deletes the cursor sprite, the widgets of every pool,
// the picture cache and the bank, in that order (widgets give their pictures
// back to the cache, so they go before it).
void TitleScreen_Leave(Game* game);

// The same deletions without the fade, and the options' volume control: for
// the game's teardown, which may come while a title screen is up (the window
// closed). Nothing up, nothing done.
void TitleScreen_Free(Game* game);

// One frame of the sprites of slots 0-9 on the back surface, unlit and without
// camera.
void TitleScreen_DrawSprites(Game* game);

// The title's look under the load and options screens: the sprites as above,
// then labels 0-4 offset by the pointer.
void TitleScreen_DrawBackdrop(Game* game);

// The cursor sprite at the pointer, then the frame presented.
void TitleScreen_DrawCursorAndPresent(Game* game);
