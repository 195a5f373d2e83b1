#pragma once
// The still picture shown while a scene or a saved game loads: text
// Game.loadingPictureBase + 60 names its file.
class Game;

inline constexpr int LOADING_PICTURE_TEXT = 60;

// Loads the picture and shows its frame 0 at the screen's top-left; a picture
// that does not load is dropped (after the loader's box).
void ShowLoadingPicture(Game* game);
// Deletes the picture; nothing when none is held.
void HideLoadingPicture();
