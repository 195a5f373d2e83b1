#pragma once
// The dialogue boxes that event scripts open on the game's draw list: the box
// sprite keeps its MsgText in Sprite.userPointer and draws it once a frame
// from its end-of-frame callback; Game.sayBoxSprite and Game.sayPortraitSprite
// name the open box and its portrait.
#include <cstdint>

class Game;
struct Sprite;

// End-of-frame callbacks of the box sprites: draw the box's text on the back
// surface of g_Game (the left button held speeds it, a right click shows it
// whole); the choice box also stores the answer under the pointer in
// g_ChoiceIndex. Both keep the sprite (1).
std::int32_t TickMessageBox(Sprite* sprite);
std::int32_t TickChoiceBox(Sprite* sprite);

// End-of-frame callback of an event object's marker sprite, which holds its
// cell's column in userValue and row in userIndex (layer A for sprite layer 1,
// else layer B): hides the sprite once that cell no longer anchors an object,
// and also when the cell is off the map or no map exists. Keeps the sprite (1).
std::int32_t KeepEventMarkerAlive(Sprite* sprite);

// Removes the open box and its portrait from the draw list, deleting the
// box's text. Whoever empties the draw list calls it first, so no text is
// left behind.
void DiscardMessageBox(Game* game);
