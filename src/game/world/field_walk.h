#pragma once
// The leader under the player's hand: the HUD's party-menu button, the
// merchant's shop, walking and running toward the held pointer, the idle
// poses, and the random encounters the steps may start.
#include <cstdint>

class Game;

// The party menu's bank is named by this text.
inline constexpr std::int32_t FIELD_PARTY_MENU_BANK_TEXT = 52;
// Two left clicks closer than this run (outdoors).
inline constexpr std::uint32_t FIELD_DOUBLE_CLICK_MS = 500;
// Idle frames from which the leader no longer stands when left alone, and
// at which the idle poses 4, 5 and 6 begin.
inline constexpr std::int32_t FIELD_IDLE_KEEPS_POSE = 300;
inline constexpr std::int32_t FIELD_IDLE_POSE_A = 5400;
inline constexpr std::int32_t FIELD_IDLE_POSE_B = 7200;
inline constexpr std::int32_t FIELD_IDLE_POSE_C = 9000;
// Steps after which each step may start an encounter, the chance in percent,
// and the steps after which one is forced.
inline constexpr std::int32_t FIELD_ENCOUNTER_FREE_STEPS = 80;
inline constexpr std::int32_t FIELD_ENCOUNTER_PERCENT = 10;
inline constexpr std::int32_t FIELD_ENCOUNTER_FORCED_AFTER = 9999;

// Outside cutscene mode, the HUD button's finished press opens the party
// menu; true then.
bool OpenPartyMenuOnRelease(Game* game);

// The HUD button's finished press opens the party menu; otherwise, outside
// cutscene mode, a merchant request calls the merchant, and the leader walks
// unless a trade is being arranged (which opens the shop once it may start).
// A merchant who cannot come, who goes, or who keeps the leader waiting past
// FIELD_MERCHANT_WAIT_FRAMES (he is then sent away) ends the wait, and the
// leader walks in that frame.
void UpdateFieldCommands(Game* game);

// One frame of the leader's walk toward the pointer. False only when the
// pointer rests on the leader in a frame with a left click.
bool UpdatePlayerWalk(Game* game);

// The encounter roll of one leader step: one draw of the generator always,
// then pending when it falls under the chance after the free steps, or when
// the steps are past the forced count.
void RollEncounter(Game* game);

// The idle poses of a leader left alone long enough.
void UpdateLeaderIdleAnim(Game* game);

// A pending encounter restarts the step count and, in a zone of the fight
// table with groups, picks one; a group naming a person starts the battle.
void UpdateFieldDebugAndEncounter(Game* game);
