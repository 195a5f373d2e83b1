#pragma once
// The level-ups of a won battle: every party-side actor's level at the
// victory is kept aside, and those whose experience reached their threshold
// rise as far as the experience table takes them, with each level's gains.
#include <cstdint>

class Game;
struct Actor;
struct CharacterRecord;

// One record: levelBeforeBattle := level; then, with nextLevelExp <=
// experience and a level below 99, the first entry k (from max(level - 1, 0)
// up to 99) of g_LevelUpTable above the experience gives level k + 1 and that
// threshold (no such entry: both stay, so level 98 reaches 100 when the
// experience lies between entries 98 and 99); the gain rows of the levels
// passed are added, HP and MP filled, the skill tier and the effective stats
// worked out again. Unlike RaiseCharacterLevel, nothing caps the level at 99
// and the experience stays.
void ApplyLevelUp(CharacterRecord& record);
// ApplyLevelUp for every battle actor whose record is on side 0.
void ApplyLevelUps(Game* game);
// The first battle actor on side 0 whose level is above its level before the
// battle; null when none is.
Actor* FindLevelledUpMember(Game* game);
