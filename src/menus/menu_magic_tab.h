#pragma once
// The party menu's magic tab (tab 1): the member's learned magics, the
// hovered one described, and the casting of the ones that work on the party
// outside battle. A one-target magic waits for a member button.
#include <cstdint>
#include <string>

class Game;
struct CharacterRecord;
struct MagicRecord;

// The party slot of the member whose magic waits for its target.
extern std::int32_t g_PendingMenuMagicCaster;

// The magic entry i of the member's list names; null for none, an entry
// outside 0-21 or a number outside the table.
const MagicRecord* MagicOfEntry(const CharacterRecord& member, std::int32_t i);
// The magic of entry i of the member's list when the member has learned it:
// the entry names a magic of the table whose required level the member has
// reached. Null otherwise (an entry outside 0-21 included).
const MagicRecord* LearnedMagic(const CharacterRecord& member, std::int32_t i);
// Learned, castable from the menu and affordable.
bool IsMenuUsableMagic(const CharacterRecord& member, const MagicRecord& magic);

// The out-of-battle effect of effect row e on a record: kind 10 clears a
// status (subtype 8 poison, 9 confusion, 10 unruly, 11 the four seals, 12
// stun; turn counters stay), kind 11 subtype 13 changes HP by its value,
// clamped. A row outside the table or any other effect changes nothing.
void ApplyEffectToCharacter(Game* game, CharacterRecord& member, std::int32_t effect);
// When effect row e has a menu picture and a menu script (both above 0),
// g_MenuEffectSprite is replaced by a new sprite of that picture running
// that script.
void StartMenuEffect(std::int32_t effect);
// The cost line of the magic's description: "<text 460 + title> <cost>"
// whose first 11 bytes become the colour code "-c200200200"; a line shorter
// than that gets the code in front, so it keeps its end.
std::string MagicCostLine(Game* game, const CharacterRecord& member, const MagicRecord& magic);
// One frame of g_MenuEffectSprite's script, unlit; the sprite is deleted
// once its script has ended.
void RunMenuEffectSprite(Game* game);
// Casts entry i of the caster's list: the pending magic is cleared; an ally
// magic of pattern 1 becomes the pending one (paid when its target is
// chosen), patterns 2-4 charge the caster once and apply to every filled
// party slot. Anything else does nothing.
void CastMenuMagic(Game* game, CharacterRecord& caster, std::int32_t i);

// One frame of the magic tab.
void UpdateMagicTab(Game* game);
