#pragma once
// The picture show that closes the game or follows a defeat: the first
// picture fades in and gives way to the second, which stays until a left
// click returns to the title. A picture that did not load, or is not
// 800 x 600, shows black where it has no pixels.
class Game;

// Handler of GS_START_PICTURE_SHOW: the cross-fade of the two pictures, then
// GS_PICTURE_SHOW.
bool StartPictureShow(Game* game);
// Handler of GS_PICTURE_SHOW: the second picture each frame; a left click
// deletes both pictures, unloads the scene and opens the title menu.
bool UpdatePictureShow(Game* game);
