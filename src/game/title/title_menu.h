#pragma once
// The title menu (GS_TITLE): the screen built by script 0 of the bank named by
// text 50, with five buttons (0 new game, 1 load, 2 options, 3 quit, 4 the
// opening movie) and animation widgets 0 (the backdrop's) and 1 + i (button
// i's hover animation). Any widget the script did not make is left out.
class Game;

inline constexpr int TITLE_MENU_BANK_TEXT = 50;
inline constexpr int TITLE_BUTTON_COUNT = 5;

enum TitleButton : int {
  TITLE_NEW_GAME = 0,
  TITLE_LOAD = 1,
  TITLE_OPTIONS = 2,
  TITLE_QUIT = 3,
  TITLE_MOVIE = 4,
};

// Builds the menu; sprite and button slots 0-9 start empty. The caller sets
// GS_TITLE.
void EnterTitleMenu(Game* game);

// One frame: the backdrop, the buttons (a hovered button plays its animation
// forward and holds its last frame, the others run theirs back to frame 0, a
// pressed one shows its own pressed frame), the cursor; presented.
void DrawTitleMenu(Game* game);

// Handler of GS_TITLE: draws, then acts on the first released button in the
// order 0-4. A menu whose script made none of the five buttons (logged) quits
// at once, unpresented, as the quit button does.
bool UpdateTitleMenu(Game* game);

// Redraws the title (backdrop, the other buttons' hover animations run back,
// the cursor; each frame presented) until animation widget 6 + button, a
// once-animation, has played to its end (AWM_DONE). Returns at once when that
// widget is missing or is not one that finishes.
void WaitTitleButtonAnim(Game* game, int button);

// Fades out and deletes what EnterTitleMenu made.
void LeaveTitleMenu(Game* game);

// The way back from the title's options and load screens: `leave` (the
// screen's own leave step), then the menu built and GS_TITLE.
void BackToTitleMenu(Game* game, void (*leave)(Game*));

// Handler of GS_RETURN_TO_TITLE: fades out, unloads the scene, builds the menu
// and enters GS_TITLE.
bool ReturnToTitle(Game* game);
