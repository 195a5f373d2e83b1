#pragma once
// The field's state handlers, and stand-ins for the screens the field opens
// that are not built yet, each of which gives the game straight back: the
// party menu (deleting the field's snapshot as closing the menu will) and the
// shop.
class Game;

// GS_FIELD UpdateField, GS_START_PICTURE_SHOW StartPictureShow,
// GS_PICTURE_SHOW UpdatePictureShow, and the stand-ins of GS_ENTER_PARTY_MENU
// and GS_ENTER_SHOP.
void RegisterFieldStateHandlers();
