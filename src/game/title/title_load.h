#pragma once
// The title's load screen (GS_ENTER_TITLE_LOAD, GS_TITLE_LOAD): built by
// script 0 of the bank named by text 158, with backdrop sprites 0-9, labels
// 0-4, slot buttons 0-9, button 10 (load) and 11 (back), and the slot list
// and preview the in-game screens draw too.
class Game;

inline constexpr int TITLE_LOAD_BANK_TEXT = 158;

// Handler of GS_ENTER_TITLE_LOAD: builds the screen, makes Game.previewSurface
// and shows slot 0; enters GS_TITLE_LOAD. A bank that made no back button
// (logged) sends the screen straight back to the title menu, before the
// preview is made or a slot read.
bool EnterLoadGameScreen(Game* game);
// Handler of GS_TITLE_LOAD: one frame; back returns to the title menu, load
// (while the slot has a header) resumes the saved game.
bool UpdateLoadGameScreen(Game* game);
// Deletes the preview surface, then fades out and deletes the screen.
void LeaveLoadGameScreen(Game* game);
