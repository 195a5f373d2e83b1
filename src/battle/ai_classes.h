#pragma once
// The AI's magic and item tests: which effect class a magic or an item falls
// in, and the acting actor's known magics and carried items of a class.
#include <cstdint>

class Game;
struct Actor;
struct ItemRecord;
struct MagicRecord;

// The magic's effect (its function row's kind and subtype) is of the class;
// any class outside 1..25 takes every magic, also one whose effect row lies
// outside the function table, which is of no named class.
bool AiMagicHasClass(const MagicRecord& magic, std::int32_t effectClass);
// The item meets the class's condition; class 19 and classes outside 1..25
// match no item.
bool AiItemHasClass(const ItemRecord& item, std::int32_t effectClass);

// False under a magic seal; else whether one of the actor's magics is within
// its level and MP, of the class, and of the target pattern (-1 any).
bool AiKnowsMagicOfClass(const Actor& actor, std::int32_t effectClass, std::int32_t pattern);
// One of those magics drawn at random (the seal not tested); -1, without a
// draw, when there is none or the variant is not 0.
std::int32_t AiPickMagicOfClass(const Actor& actor, std::int32_t effectClass, std::int32_t pattern,
                                std::int32_t variant);
// False under a magic seal; else whether the magic is one of the actor's,
// within its level and MP.
bool AiCanCastMagic(const Actor& actor, std::int32_t magic);

// False under an item seal; else whether AiPickItemOfClass finds an item.
bool AiHasItemOfClass(Game* game, const Actor& actor, std::int32_t effectClass);
// A party member's first usable bag slot of the class (lowest index), or a
// monster's first drop entry (0 before 1) whose item is of the class; -1 none.
std::int32_t AiPickItemOfClass(Game* game, const Actor& actor, std::int32_t effectClass);
