#pragma once
// The select phase of a crafting screen, one frame: the slots (placing by the
// item list in pick mode, emptying by a right click), the confirm that starts
// the crafting countdown, during which the pointer is held and the slots slide
// together, and leaving back to the party menu. The frame is presented before
// leave and confirm are acted on. A screen without its leave button (button
// 14; logged) leaves at once, unpresented.
class Game;
struct CraftScreenLayout;

void CraftSelect_RunFrame(Game* game, const CraftScreenLayout& layout);
