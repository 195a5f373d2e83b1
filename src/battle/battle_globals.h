#pragma once
// battle/: the battle screen. Entry, set-up and teardown (battle_flow,
// battle_enter, battle_leave, monster_level), the frame and the actors'
// updates (battle_tick, actor_update, battle_gauge, status_countdowns), the
// drawn scene (battle_scene), and the operations the battle's later pieces
// fill (battle_events, battle_commands, battle_rewards, battle_actions,
// battle_statuses, battle_ai).
//
// The state of the one battle that can run at a time, shared by every piece
// of the battle.
#include <array>
#include <cstdint>

struct Actor;

inline constexpr int BATTLE_SLOT_COUNT = 6;
inline constexpr int BATTLE_REWARD_LIST_SIZE = 20;

struct BattlePoint {
  std::int32_t x;
  std::int32_t y;
};

// Screen centres of the six formation slots of each side.
extern const std::array<BattlePoint, BATTLE_SLOT_COUNT> g_PartySlotCentres;
extern const std::array<BattlePoint, BATTLE_SLOT_COUNT> g_EnemySlotCentres;

// The centre of a side's slot (side 0 the party, else the monsters); (0, 0)
// for a slot outside 0..5.
BattlePoint BattleSlotCentre(std::int32_t side, std::int32_t slot);

// Living actors of each side.
extern std::int32_t g_LivingPartyMembers;
extern std::int32_t g_LivingMonsters;
// Experience and money earned by defeating monsters.
extern std::int32_t g_BattleExpSum;
extern std::int32_t g_BattleMoneySum;
// Items dropped and monsters recruited; -1 empty.
extern std::array<std::int32_t, BATTLE_REWARD_LIST_SIZE> g_DropList;
extern std::array<std::int32_t, BATTLE_REWARD_LIST_SIZE> g_RecruitList;
// A ready party actor clicked while the clock was stopped, served first once
// it runs again; null none.
extern Actor* g_CommandRequester;
// The frame's pointer, snapped to a slot centre while the ring is closed.
extern std::int32_t g_BattlePointerX;
extern std::int32_t g_BattlePointerY;
// The field's waiting flag and script index, kept while the battle's own
// scripts use them.
extern std::uint8_t g_SavedScriptWaiting;
extern std::int32_t g_SavedScriptIndex;

// Shared with the command menus, launchers and HUD.
extern std::int32_t g_HudSlide;     // slide-in offset of the gauge panel, 0..300
extern std::int32_t g_HudRowCount;  // gauge-panel rows drawn so far this frame
extern std::int32_t g_BattleMenuPage;
extern std::int32_t g_BattleMenuLastPage;
extern std::int32_t g_BattleItemSlot;     // bag index of the chosen item
extern std::int32_t g_BattleActionKind;   // the pending action kind
extern std::int32_t g_BattleEffect;       // the pending effect word
extern std::int32_t g_BattleMagic;        // the magic of the action in progress
extern std::int32_t g_BattleDamageBonus;  // percent added to the current exchange's damage

// Every battle global back to its value before any battle.
void BattleGlobals_Reset();
