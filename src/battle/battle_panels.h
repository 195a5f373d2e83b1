#pragma once
// The six party panels (labels 0..5), each drawn where its sprite is (sliding
// in with the ring) for the party actor of its formation slot: frame, bars
// and numbers, portrait and name.
class Game;

void DrawPartyPanels(Game* game);
