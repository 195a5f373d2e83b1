#pragma once
// The game object's party (by party slot) and roster of character records.
struct CharacterRecord;

inline constexpr int PARTY_SLOT_COUNT = 6;
inline constexpr int ROSTER_SLOT_COUNT = 50;

struct GamePartyFields {
  CharacterRecord* party[PARTY_SLOT_COUNT] = {};
  CharacterRecord* roster[ROSTER_SLOT_COUNT] = {};
};
