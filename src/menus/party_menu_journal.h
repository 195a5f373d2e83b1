#pragma once
// The journal tab: one entry of g_EventTable at a time, those whose script
// variable is above 0, highest value first; scroll bar 1 picks the entry.
#include <cstdint>
#include <vector>

class Game;

struct JournalLine {
  std::int32_t value;
  std::int32_t textId;
};

// The listed entries in table order, then sorted by value, highest first,
// with an exchange sort (position i against each later j, swapped when i's
// value is smaller), whose order among equal values the list keeps. Entries
// naming a variable outside the script variables are skipped.
std::vector<JournalLine> CollectJournalLines();

// Sprites 0, 1 and 8, tab toggles 0-6 and button 0; scroll bar 1's range
// count - 1 (none listed: 0) and its frame; the entry at its position at
// (100, 140).
void UpdateJournalTab(Game* game);
