/*
 * Defines the shared state of the one running battle, together with the screen positions of the
 * formation slots. The slot tables are fixed. Every other value starts as it would before any
 * battle, and BattleGlobals_Reset puts all of them back, so a new battle does not inherit the last
 * one's sums, reward lists, pending command requester or effect word. Both reward lists use -1 for
 * an empty entry and are built by one constexpr helper that serves the initialisers and the reset.
 * BattleSlotCentre is the guarded way to read a slot position.
 */
#include "battle/battle_globals.h"

#include <cstddef>

// Indexed by battleSlot. Party slots sit to the right and lower on screen, monster slots to the
// left and higher.
const std::array<BattlePoint, BATTLE_SLOT_COUNT> g_PartySlotCentres = {{
    {419, 495},
    {557, 434},
    {639, 341},
    {550, 555},
    {688, 520},
    {745, 424},
}};
const std::array<BattlePoint, BATTLE_SLOT_COUNT> g_EnemySlotCentres = {{
    {387, 210},
    {257, 264},
    {148, 344},
    {272, 142},
    {146, 182},
    {52, 267},
}};

std::int32_t g_LivingPartyMembers = 0;
std::int32_t g_LivingMonsters = 0;
std::int32_t g_BattleExpSum = 0;
std::int32_t g_BattleMoneySum = 0;
namespace {

constexpr std::array<std::int32_t, BATTLE_REWARD_LIST_SIZE> EmptyRewardList() {
  // The list is zero-initialised and then filled, so all 20 entries start at -1.
  std::array<std::int32_t, BATTLE_REWARD_LIST_SIZE> list{};
  list.fill(-1);
  return list;
}

}  // namespace

std::array<std::int32_t, BATTLE_REWARD_LIST_SIZE> g_DropList = EmptyRewardList();
std::array<std::int32_t, BATTLE_REWARD_LIST_SIZE> g_RecruitList = EmptyRewardList();
Actor* g_CommandRequester = nullptr;
std::int32_t g_BattlePointerX = 0;
std::int32_t g_BattlePointerY = 0;
std::uint8_t g_SavedScriptWaiting = 0;
std::int32_t g_SavedScriptIndex = 0;
std::int32_t g_HudSlide = 0;
std::int32_t g_HudRowCount = 0;
std::int32_t g_BattleMenuPage = 0;
std::int32_t g_BattleMenuLastPage = 0;
std::int32_t g_BattleItemSlot = 0;
std::int32_t g_BattleActionKind = 0;
std::int32_t g_BattleEffect = 0;
std::int32_t g_BattleMagic = 0;
std::int32_t g_BattleDamageBonus = 0;

BattlePoint BattleSlotCentre(std::int32_t side, std::int32_t slot) {
  // Negative slots and slots from 6 up return (0, 0) instead of reading past the table.
  if (slot < 0 || slot >= BATTLE_SLOT_COUNT) {
    return {0, 0};
  }
  // Any side other than 0, such as 1 or 2, reads the monster table.
  const auto& centres = side == 0 ? g_PartySlotCentres : g_EnemySlotCentres;
  return centres[static_cast<std::size_t>(slot)];
}

// A new battle global needs a line here as well, or it carries over from one battle into the next.
void BattleGlobals_Reset() {
  g_LivingPartyMembers = 0;
  g_LivingMonsters = 0;
  g_BattleExpSum = 0;
  g_BattleMoneySum = 0;
  g_DropList = EmptyRewardList();
  g_RecruitList = EmptyRewardList();
  g_CommandRequester = nullptr;
  g_BattlePointerX = 0;
  g_BattlePointerY = 0;
  g_SavedScriptWaiting = 0;
  g_SavedScriptIndex = 0;
  g_HudSlide = 0;
  g_HudRowCount = 0;
  g_BattleMenuPage = 0;
  g_BattleMenuLastPage = 0;
  g_BattleItemSlot = 0;
  g_BattleActionKind = 0;
  g_BattleEffect = 0;
  g_BattleMagic = 0;
  g_BattleDamageBonus = 0;
}
