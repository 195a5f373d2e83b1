#pragma once
// The drawn battle: the background (with the animation scripts' screen shake
// and global light), the party-slot markers, and every sprite of the battle's
// draw list in layer and depth order, each running one frame of its script.
#include <cstdint>

class Game;
struct Sprite;

inline constexpr int BATTLE_SORT_BUFFER_SIZE = 1000;

// Sort order of two battle sprites: -1 when a goes before b, else 1 (never
// equal). Both sprites' depth keys are first refreshed to y x 65536 + x
// (wrapping); the lower layer, then the lower key, goes first.
std::int32_t CompareBattleSprites(Sprite* a, Sprite* b);

// Draws the frame's scene onto the back surface. The first 1000 sprites of
// the list are sorted (equal layer and key keep their list order) and run; a
// sprite whose script has ended leaves the list, unless it is still a live
// actor's own sprite, which stays until its actor leaves.
void DrawBattleScene(Game* game);
