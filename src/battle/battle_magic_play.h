#pragma once
// What the attack, skill, magic and summon launchers share: a magic played on
// the acting actor's own sprite, checked before anything changes, the effect
// word a magic leaves, and the pass that ends a turn that could not be made.
#include <array>
#include <cstdint>

class Game;
struct Actor;
struct GameScript;
struct MagicRecord;

inline constexpr int SPECIAL_SKILL_KIND_COUNT = 6;
// The magic of each special-skill kind (CharacterRecord.specialSkill): kind 2
// is the summoner's, 4 and 5 the two special skills.
extern const std::array<std::int32_t, SPECIAL_SKILL_KIND_COUNT> g_SpecialSkillMagic;
// The magic of a special-skill kind; -1 for a kind outside the table.
std::int32_t SpecialSkillMagic(std::int32_t kind);

// Battle action of the acting actor's own sprite while it plays a magic.
inline constexpr std::int32_t BATTLE_ACTION_CAST = 25;
// Bits of g_BattleEffect: an item's effect, and one applied at launch.
inline constexpr std::int32_t BATTLE_EFFECT_ITEM = static_cast<std::int32_t>(0x80000000U);
inline constexpr std::int32_t BATTLE_EFFECT_APPLIED = 0x40000000;

// A magic ready to play: its row, number and the script chosen by the two
// slots.
struct MagicLaunch {
  const MagicRecord* magic = nullptr;
  std::int32_t number = 0;
  const GameScript* script = nullptr;
};

// Checks that the user has a sprite and record, the magic exists, the user's
// formation slot and `column` lie in 0..5 and the script there exists.
bool PrepareMagicLaunch(const Actor* user, std::int32_t number, std::int32_t column,
                        MagicLaunch& launch);
// The user's sprite takes the magic's picture, script and start frame; the
// user acts (action 25, AS_ACTING). A picture that cannot be had still plays
// the script, so the action ends.
void PlayMagicOnUser(Actor& user, const MagicLaunch& launch);
// g_BattleMagic and g_BattleEffect (the magic's effect, item bits clear).
void SetMagicEffectWord(const MagicLaunch& launch);

// Ends the user's turn without an action: clock running, charging, empty
// gauge. Returns false, the launchers' answer for a launch not made.
bool PassBattleTurn(Game* game, Actor* user);
