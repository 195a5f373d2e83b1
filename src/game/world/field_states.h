#pragma once
// The field's state handlers, and stand-ins for the screens the field opens
// that are not built yet, each of which gives the game straight back: the
// party menu (deleting the field's snapshot as closing the menu will), the
// shop, and the battle (which ends at once; a script held on its battle goes
// on, variable 1 untouched).
class Game;

// GS_FIELD UpdateField, GS_START_PICTURE_SHOW StartPictureShow,
// GS_PICTURE_SHOW UpdatePictureShow, and the stand-ins of GS_ENTER_PARTY_MENU,
// GS_ENTER_SHOP and GS_BATTLE.
void RegisterFieldStateHandlers();
