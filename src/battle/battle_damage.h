#pragma once
// The damage of a landed hit, worked out in single precision with every
// operation rounded to float, as the battle's numbers have always come out.
#include <array>
#include <cstdint>

class Game;
struct Actor;
struct ToolFunctionRecord;

inline constexpr std::int32_t BATTLE_DAMAGE_CAP = 9999;
inline constexpr std::int32_t BATTLE_ELEMENT_COUNT = 6;
// g_BattleEffect: its low 24 bits name the effect row, bit 31 an item's.
inline constexpr std::uint32_t BATTLE_EFFECT_ROW_MASK = 0xFFFFFF;
inline constexpr std::uint32_t BATTLE_EFFECT_ITEM_BIT = 0x80000000U;
// The effect subtype whose damage grows from magic rather than attack.
inline constexpr std::int32_t EFFECT_SUBTYPE_MAGIC_DAMAGE = 2;

// The factor of the signed square.
inline constexpr float g_DamageScale = 2.0F;
// Percent of the damage by element. Row: the defender's; column: the
// attacker's.
inline constexpr std::array<std::array<float, BATTLE_ELEMENT_COUNT>, BATTLE_ELEMENT_COUNT>
    g_ElementAffinity = {{
        {100, 100, 100, 100, 100, 100},
        {100, 100, 100, 100, 150, 70},
        {100, 150, 100, 70, 70, 100},
        {100, 70, 100, 100, 100, 150},
        {100, 100, 70, 150, 100, 100},
        {100, 100, 150, 100, 70, 100},
    }};

// The effect row g_BattleEffect names (its low 24 bits).
std::int32_t BattleEffectRow();
// That row of the table, or null outside it.
const ToolFunctionRecord* FindBattleEffect();
// Whether g_BattleEffect is an item's.
bool IsItemEffect();

// The percent an attacker's element does against a defender's; 100 for an
// element outside 0..5.
float ElementAffinity(std::int32_t defenderElement, std::int32_t attackerElement);

// One landed hit of `attacker` on `defender`: the signed square of the
// stat difference, doubled, by element, at least 0, plus the level roll, the
// exchange's bonus, split over the magic's hits (not an item's), truncated
// and capped at 9999. The defender plays its hurt pose, the loss floats over
// it, and a hit that fells it counts the death once.
void ResolveAttackHit(Game* game, Actor& defender, Actor& attacker);
