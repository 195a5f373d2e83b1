#pragma once
// What the save and load screens draw, in the game and on the title: the ten
// slot buttons with their captions (texts 480-489), the action and back
// buttons (captions 495 and 496), the selected slot's header (text 497, date,
// time, scene name, money) and its thumbnail at (57, 58).
class Game;

struct SlotScreenButtons {
  int firstSlot;  // pool number of slot 0's button; slot k is firstSlot + k
  int action;     // save or load
  int back;
};

// Updates and draws the buttons (missing ones are skipped); a slot button
// clicked this frame selects its slot and reads its image, a pressed one
// selects it. Then the header (while g_SaveHeaderValid) and the preview.
void DrawSaveSlotList(Game* game, const SlotScreenButtons& buttons);

// True when the pool's button `index` exists and is in `state`.
bool SlotButtonIs(const Game* game, int index, int state);
