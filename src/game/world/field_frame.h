#pragma once
// One frame of field play (the handler of GS_FIELD), its screen shake and its
// day clock. The frame: shake (a shaking frame is nothing else), camera, HUD
// button, the characters, the pointer's cursor, objects, triggers and talk,
// the leader's walk or the waiting script, the idle poses, the exit under the
// leader, the world, clock, encounters and vigor, the HUD, the snapshot for
// the party menu, the auto-save count, the cursor, and the present.
#include <cstdint>

class Game;

// Field frames between auto-saves.
inline constexpr std::int32_t FIELD_AUTO_SAVE_FRAMES = 9000;
// The party menu's thumbnail of the screen.
inline constexpr std::int32_t FIELD_SNAPSHOT_WIDTH = 480;
inline constexpr std::int32_t FIELD_SNAPSHOT_HEIGHT = 360;

// The handler of GS_FIELD. Always true.
bool UpdateField(Game* game);

// While screen-shake frames are left: the back surface's last frame shown
// shifted by the pattern's next offset, one frame fewer left; true then (the
// field frame is only that).
bool UpdateScreenShake(Game* game);

// g_HourChanged cleared; the clock advanced while it runs; the hour taken
// from the day's ticks, raising g_HourChanged when it changed.
void TickGameClock(Game* game);

// Replaces Game.snapshotSurface and Game.previewSurface with new 480 x 360
// surfaces, the snapshot holding the back surface scaled down.
void TakeFieldSnapshot(Game* game);
// Deletes both surfaces; the pointers become null.
void DeleteFieldSnapshot(Game* game);

// Ends the scene visit's record of the bad exits already logged, so each is
// logged again on the next visit (a scene's unload calls it).
void ForgetLoggedBadExits();
