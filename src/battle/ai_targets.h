#pragma once
// The AI's target selection over one side of the battle list, and the
// formation tests over the side it last scanned.
#include <cstdint>

class Game;
struct Actor;

// Scans the side (0 the acting actor's own, else the other one) into the scan
// lists and script variables 9 and 10, then picks by the criterion (low 31
// bits; bit 31 adds the front-row rule). Null when nothing fits, also for
// criteria 23 and above. The battle list's cursor is kept.
Actor* AiSelectTarget(Game* game, Actor& actor, std::int32_t side, std::int32_t criterion);

// Two or more of the three scanned slots of the target's row are held.
bool AiRowHasSeveral(const Actor* target);
// The scanned slot of the target's column partner (slot +/- 3) is held.
bool AiHasColumnPartner(const Actor* target);
// The target stands in the front row, or no scanned living actor stands in
// front of it. False without a target.
bool AiTargetIsExposed(const Actor* target);
