#pragma once
// Reading a save slot: its image for the slot screens' preview, its body to
// resume the game.
class Game;

// Reads the slot's header into g_SaveHeader (valid only once all 256 bytes
// are read) and its thumbnail into Game.previewSurface when that exists (a
// short thumbnail leaves the rest black). A missing or short image: not
// valid, a black preview, false. The magic and the version are not looked at.
bool LoadSaveSlotImage(Game* game, int slot);

// What a load leaves before it builds the saved scene: the screen that
// started it (the title's load screen, or in the game the party menu and the
// scene). The screens above this room pass their own.
using LeaveScreenForLoad = void (*)(Game* game);

// Resumes the game saved in g_SaveSlot with the header in g_SaveHeader. The
// body is read whole and checked first: a missing or bad body, one longer
// than SAVE_BODY_MAX_BYTES (refused unread), or a header that cannot be
// loaded (SaveHeader_IsLoadable), is logged and changes nothing (false). Then `leaveScreen` leaves
// the screen it came from (and whatever of a scene is still up goes), the scene is built from the
// save and the game enters GS_FIELD.
bool LoadSaveBody(Game* game, LeaveScreenForLoad leaveScreen);
