#pragma once
// The field's state handlers, and a stand-in for the shop, which the field
// opens and which is not built yet: it gives the game straight back.
class Game;

// GS_FIELD UpdateField, GS_START_PICTURE_SHOW StartPictureShow,
// GS_PICTURE_SHOW UpdatePictureShow, and the stand-in of GS_ENTER_SHOP.
void RegisterFieldStateHandlers();
