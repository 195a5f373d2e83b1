#pragma once
// The field's state handlers, and a stand-in for the party menu, which the
// field opens before it is built: it gives the game straight back, deleting
// the field's snapshot as closing the menu will.
class Game;

// GS_FIELD UpdateField, GS_START_PICTURE_SHOW StartPictureShow,
// GS_PICTURE_SHOW UpdatePictureShow, and the stand-in of GS_ENTER_PARTY_MENU.
void RegisterFieldStateHandlers();
