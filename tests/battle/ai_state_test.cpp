// What the AI remembers never outlives the actors it points at: battle entry
// and exit forget everything, an actor leaving the battle forgets itself.
#include "ai_test_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

TEST_F(AiTest, AnActorLeavingIsForgottenWhereverItIsHeld) {
  Actor& a = AddActor(1, 0, 10);
  Actor& b = AddActor(1, 3, 0);
  g_AiTarget = &a;
  g_AiSlotTargets = {&a, nullptr, nullptr, &b, nullptr, nullptr};
  g_AiLivingTargets = {&a, &b};
  g_AiFallenTargets = {&b, &a};
  AiState_Forget(&a);
  EXPECT_EQ(g_AiTarget, nullptr);
  EXPECT_EQ(g_AiSlotTargets, (AiActorSlots{nullptr, nullptr, nullptr, &b, nullptr, nullptr}));
  EXPECT_EQ(g_AiLivingTargets, (AiActorSlots{nullptr, &b}));
  EXPECT_EQ(g_AiFallenTargets, (AiActorSlots{&b, nullptr}));
  // Another actor stays the target.
  g_AiTarget = &b;
  AiState_Forget(&a);
  EXPECT_EQ(g_AiTarget, &b);
}

TEST_F(AiTest, BattleEntryAndExitForgetTheLastSelection) {
  AddMember(0, 1, 50, 50);
  AddMonster(0, 40);
  Actor stale;
  const auto remember = [&stale] {
    g_AiTarget = &stale;
    g_AiSlotTargets[2] = &stale;
    g_AiLivingTargets[0] = &stale;
    g_AiFallenTargets[5] = &stale;
  };
  const auto expectForgotten = [] {
    EXPECT_EQ(g_AiTarget, nullptr);
    EXPECT_EQ(g_AiSlotTargets, AiActorSlots{});
    EXPECT_EQ(g_AiLivingTargets, AiActorSlots{});
    EXPECT_EQ(g_AiFallenTargets, AiActorSlots{});
  };
  remember();
  ASSERT_TRUE(Enter());
  expectForgotten();
  remember();
  LeaveBattle(game_);
  expectForgotten();
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
