#pragma once
// The event-script operations that build screens: each creates a widget in a
// pool slot of the game object, where the screen's code finds it by number,
// plus the shop opening and the picture kept loaded for the scene. A slot
// outside 0-49 refuses the instruction (it continues without effect); a slot
// that holds a widget has the old one deleted first. A set-up that reports a
// failure shows the "Read Error" box with the opcode's caption, and the screen
// is built on without the picture.
#include "game/script/event_script_ops.h"

// 900: sprite a3 of picture a0 at (a1, a2).
EventStep EventOp_NewSpriteWidget(EventContext& context);
// 901: button a5 of picture a0 at (a1, a2), frames a3 (normal) and a4
// (pressed), caption a6, click sound a7.
EventStep EventOp_NewButton(EventContext& context);
// 902: the shop of row a0 at the next frame, back to the current state after.
EventStep EventOp_OpenShop(EventContext& context);
// 903: toggle a6 of picture a0 at (a1, a2), frames a3 (disabled), a4
// (normal), a5 (selected), caption a7.
EventStep EventOp_NewToggle(EventContext& context);
// 904: label a4 of picture a0 (-1: a caption only) at (a1, a2), frame a3,
// caption a5.
EventStep EventOp_NewLabel(EventContext& context);
// 905: scroll bar a0 with a1-a21 as the scroll bar's set-up takes them.
EventStep EventOp_NewScrollBar(EventContext& context);
// 906, 909: animation widget a0 of picture a1 at (a2, a3), play mode a4, draw
// flag a5, ticks per frame a6; 909 draws it as an opaque blit.
EventStep EventOp_NewAnimWidget(EventContext& context);
EventStep EventOp_NewAnimWidgetOpaque(EventContext& context);
// 911: an invisible sprite of picture a0 in the draw list, which keeps the
// picture in the cache while the scene lives.
EventStep EventOp_PreloadPicture(EventContext& context);
