#pragma once
// One battle actor's frame: the pointer test, its pending events, and what its
// battle state does: a charging actor fills its gauge while the battle clock
// runs and, once full, counts its statuses down and becomes ready; a ready
// one asks for the command ring or takes its computer turn; an acting one
// ends its action when its animation has finished.
#include <cstdint>

class Game;
struct Actor;
struct CharacterRecord;

// Actor.state in battle.
enum ActorBattleState : std::int32_t {
  AS_CHARGING = 1,
  AS_READY = 2,
  AS_ACTING = 3,
  AS_TARGETING = 4,
  AS_HURT = 5,
  AS_USING_ITEM = 8,
};

// Actor.mouseFlags, rebuilt by every update.
inline constexpr std::int32_t ACTOR_MOUSE_OVER = 0x01;
inline constexpr std::int32_t ACTOR_MOUSE_CLICKED = 0x02;
inline constexpr std::int32_t ACTOR_WANTS_RING = 0x04;
inline constexpr std::int32_t ACTOR_IDLE_STATE = 0x08;
inline constexpr std::int32_t ACTOR_ACTION_ENDED = 0x10;

// Battle actions of the animation sets.
inline constexpr std::int32_t BATTLE_ACTION_ENTRY = 13;
inline constexpr std::int32_t BATTLE_ACTION_IDLE = 14;
inline constexpr std::int32_t BATTLE_ACTION_WEAK = 20;
inline constexpr std::int32_t BATTLE_ACTION_FALLEN = 21;
// Battle calls take actions from the records' first animation set.
inline constexpr std::int32_t BATTLE_ANIM_VARIANT = 1;
// Sprite.flags of an animation that has finished.
inline constexpr std::int32_t BATTLE_ANIMATION_DONE = 0x4000;
// Animation script a hurt actor's sprite returns to.
inline constexpr std::int32_t BATTLE_HURT_RECOVER_SCRIPT = 3;

// Below a tenth of the maximum HP (integer division): the weak pose's test.
bool BattleIsWeak(const CharacterRecord& record);
// The pose for the record's HP: fallen below 1, weak below a tenth of the
// maximum, else `healthy`.
std::int32_t BattlePoseForHp(const CharacterRecord& record, std::int32_t healthy);

// The update, with the battle pointer and the frame's mouse-button word:
// Actor.mouseFlags, or -1 when the actor is to leave the battle.
std::int32_t Actor_Update(Game* game, Actor& actor, std::int32_t x, std::int32_t y,
                          std::int32_t buttons);
