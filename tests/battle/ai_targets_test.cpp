// The AI's target selection: the scan, the 23 criteria with and without the
// front-row rule, and the formation tests over the scanned side.
#include "battle/ai_targets.h"

#include <array>

#include "ai_test_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

class AiTargetsTest : public AiTest {
 protected:
  // Six monsters in slots 0..5 (the opposing side of `member`); each slot's
  // record from `set`.
  template <typename Set>
  std::array<Actor*, 6> SixMonsters(Set set) {
    std::array<Actor*, 6> monsters{};
    for (int slot = 0; slot < 6; ++slot) {
      monsters[slot] = &AddActor(1, slot, 50);
      set(slot, *monsters[slot]->record);
    }
    return monsters;
  }
};

struct CriterionCase {
  std::int32_t criterion;
  int plain;     // the slot picked without the front-row rule, -1 none
  int frontRow;  // and with it
};

// Every back-row slot is shielded, and the stats put most extremes into the
// back row, so the front-row rule changes the answer.
TEST_F(AiTargetsTest, CriteriaOverASixSlotSide) {
  Actor& member = AddActor(0, 0, 100);
  const std::array<Actor*, 6> monsters = SixMonsters([](int slot, CharacterRecord& r) {
    r.maxHp = 100;
    r.hp = std::array{60, 55, 40, 5, 30, 45}[slot];
    r.baseDefence = std::array{5, 7, 5, 1, 9, 9}[slot];
    r.baseAttack = std::array{3, 8, 8, 2, 9, 1}[slot];
    r.baseSpeed = std::array{4, 4, 6, 9, 1, 2}[slot];
    r.baseAgility = std::array{2, 2, 5, 9, 0, 3}[slot];
    r.baseMagic = std::array{5, 1, 5, 0, 7, 9}[slot];
    r.maxMp = std::array{0, 30, 30, 30, 30, 0}[slot];
    r.mp = std::array{0, 20, 30, 5, 2, 0}[slot];
    r.stunned = slot == 4 ? 1 : 0;
    r.confused = slot == 3 ? 2 : 0;
    r.poisoned = slot == 5 ? -1 : 0;
    r.unruly = slot == 2 ? 1 : 0;
    r.escapeSealed = slot == 4 ? 1 : 0;
  });
  const CriterionCase cases[] = {
      {AI_PICK_FIRST_BELOW_HALF_HP, 2, 2},
      {AI_PICK_LOWEST_HP, 3, 2},
      {AI_PICK_LOWEST_DEFENCE, 3, 0},
      {AI_PICK_FIRST_BELOW_TENTH_HP, 3, -1},
      {AI_PICK_FIRST_STUNNED, 4, -1},
      {AI_PICK_FIRST_CONFUSED, 3, -1},
      {AI_PICK_FIRST_POISONED, 5, -1},
      {AI_PICK_FIRST_UNRULY, 2, 2},
      {AI_PICK_FIRST_SEALED, 4, -1},
      {AI_PICK_FIRST_LOW_MP, 3, -1},
      {AI_PICK_HIGHEST_DEFENCE, 4, 1},
      {AI_PICK_HIGHEST_ATTACK, 4, 1},
      {AI_PICK_HIGHEST_SPEED, 3, 2},
      {AI_PICK_HIGHEST_AGILITY, 3, 2},
      {AI_PICK_HIGHEST_MAGIC, 5, 0},
      {AI_PICK_LOWEST_MAGIC, 3, 1},
      {AI_PICK_LOWEST_ATTACK, 5, 0},
      {AI_PICK_LOWEST_SPEED, 4, 0},
      {AI_PICK_LOWEST_AGILITY, 4, 0},
      {AI_CRITERION_COUNT, -1, -1},
      {1000, -1, -1},
  };
  for (const CriterionCase& c : cases) {
    for (const bool rule : {false, true}) {
      const std::int32_t criterion = c.criterion | (rule ? AI_FRONT_ROW_RULE : 0);
      const int want = rule ? c.frontRow : c.plain;
      Actor* got = AiSelectTarget(game_, member, AI_SIDE_OPPOSING, criterion);
      EXPECT_EQ(got, want < 0 ? nullptr : monsters[want])
          << "criterion " << c.criterion << (rule ? " with the front-row rule" : "");
    }
  }
  // The acting actor itself, whatever side was scanned and with either rule.
  EXPECT_EQ(AiSelectTarget(game_, member, AI_SIDE_OPPOSING, AI_PICK_SELF | AI_FRONT_ROW_RULE),
            &member);
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_AI_LIVING], 6);
}

TEST_F(AiTargetsTest, TiesKeepTheLowerSlot) {
  Actor& member = AddActor(0, 0, 100);
  // List order differs from slot order: slot 4 first.
  Actor& back = AddActor(1, 4, 20);
  Actor& front = AddActor(1, 2, 20);
  EXPECT_EQ(AiSelectTarget(game_, member, AI_SIDE_OPPOSING, AI_PICK_LOWEST_HP), &front);
  EXPECT_EQ(AiSelectTarget(game_, member, AI_SIDE_OPPOSING, AI_PICK_HIGHEST_ATTACK), &front);
  back.record->hp = 19;
  EXPECT_EQ(AiSelectTarget(game_, member, AI_SIDE_OPPOSING, AI_PICK_LOWEST_HP), &back);
}

// Slots 1 and 4 living: from state 1 the first draw is 41, and 41 mod 2 = 1
// picks the second living actor, in slot 4, which slot 1 shields.
TEST_F(AiTargetsTest, ReachableRandomPickTakesTheShield) {
  Actor& member = AddActor(0, 0, 100);
  Actor& front = AddActor(1, 1, 30);
  AddActor(1, 4, 30);
  EXPECT_EQ(
      AiSelectTarget(game_, member, AI_SIDE_OPPOSING, AI_PICK_RANDOM_LIVING | AI_FRONT_ROW_RULE),
      &front);
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_AI_LIVING], 2);
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_AI_FALLEN], 0);
}

TEST_F(AiTargetsTest, RandomPicksDrawOncePerNonEmptyList) {
  Actor& member = AddActor(0, 0, 100);
  AddActor(0, 1, 80);
  Actor& fallenFront = AddActor(1, 0, 0);
  Actor& fallenBack = AddActor(1, 3, -5);
  Actor& living = AddActor(1, 4, 10);
  // Own side: two living, nobody fallen; the first draw (41) picks the second.
  ResetGameRand();
  EXPECT_EQ(AiSelectTarget(game_, member, AI_SIDE_OWN, AI_PICK_RANDOM_LIVING),
            game_->battleActors->head->next);
  EXPECT_EQ(AiSelectTarget(game_, member, AI_SIDE_OWN, AI_PICK_RANDOM_FALLEN), nullptr);
  // No draw for the empty fallen list: the next draw is the second one (18467).
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_AI_FALLEN], 0);
  // The opposing side: 18467 mod 2 = 1 picks the second fallen one; the
  // front-row rule changes nothing for 2, 5 and 12.
  EXPECT_EQ(
      AiSelectTarget(game_, member, AI_SIDE_OPPOSING, AI_PICK_RANDOM_FALLEN | AI_FRONT_ROW_RULE),
      &fallenBack);
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_AI_FALLEN], 2);
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_AI_LIVING], 1);
  // 6334 mod 2 = 0.
  EXPECT_EQ(AiSelectTarget(game_, member, AI_SIDE_OPPOSING,
                           AI_PICK_RANDOM_FALLEN_ALSO | AI_FRONT_ROW_RULE),
            &fallenFront);
  // A fallen front actor does not shield: slot 4 stays reachable.
  EXPECT_EQ(
      AiSelectTarget(game_, member, AI_SIDE_OPPOSING, AI_PICK_RANDOM_LIVING | AI_FRONT_ROW_RULE),
      &living);
  EXPECT_EQ(g_AiSlotTargets[0], nullptr);
  EXPECT_EQ(g_AiSlotTargets[4], &living);
}

TEST_F(AiTargetsTest, EmptySideFindsNothingAndKeepsTheCursor) {
  Actor& member = AddActor(0, 0, 100);
  AddActor(1, 2, 0);
  ActorList_SetCursor(*game_->battleActors, &member);
  for (const std::int32_t criterion : {0, 1, 3, 14}) {
    EXPECT_EQ(AiSelectTarget(game_, member, AI_SIDE_OPPOSING, criterion), nullptr) << criterion;
  }
  EXPECT_EQ(game_->battleActors->cursor, &member);
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_AI_LIVING], 0);
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_AI_FALLEN], 1);
}

// A slot outside 0..5 is scanned as living but stands in no slot.
TEST_F(AiTargetsTest, SlotsOutsideTheFormationNeverIndex) {
  Actor& member = AddActor(0, 0, 100);
  Actor& stray = AddActor(1, 9, 10);
  Actor& other = AddActor(1, -4, 10);
  EXPECT_EQ(AiSelectTarget(game_, member, AI_SIDE_OPPOSING, AI_PICK_LOWEST_HP), nullptr);
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_AI_LIVING], 2);
  for (const Actor* target : {&stray, &other}) {
    EXPECT_FALSE(AiRowHasSeveral(target));
    EXPECT_FALSE(AiHasColumnPartner(target));
    EXPECT_FALSE(AiTargetIsExposed(target));
  }
}

TEST_F(AiTargetsTest, FormationTestsOverTheLastScan) {
  Actor& member = AddActor(0, 0, 100);
  Actor& a0 = AddActor(1, 0, 10);
  Actor& a1 = AddActor(1, 1, 10);
  Actor& a4 = AddActor(1, 4, 10);
  Actor& a5 = AddActor(1, 5, 10);
  AddActor(1, 3, 0);  // fallen: holds no slot
  ASSERT_NE(AiSelectTarget(game_, member, AI_SIDE_OPPOSING, AI_PICK_LOWEST_HP), nullptr);
  EXPECT_TRUE(AiRowHasSeveral(&a0));
  EXPECT_TRUE(AiRowHasSeveral(&a5));
  EXPECT_FALSE(AiHasColumnPartner(&a0));
  EXPECT_TRUE(AiHasColumnPartner(&a1));
  EXPECT_TRUE(AiHasColumnPartner(&a4));
  EXPECT_TRUE(AiTargetIsExposed(&a0));
  EXPECT_FALSE(AiTargetIsExposed(&a4));
  EXPECT_TRUE(AiTargetIsExposed(&a5));
  EXPECT_FALSE(AiTargetIsExposed(nullptr));
  EXPECT_FALSE(AiRowHasSeveral(nullptr));
  a1.record->hp = 0;
  ASSERT_NE(AiSelectTarget(game_, member, AI_SIDE_OPPOSING, AI_PICK_LOWEST_HP), nullptr);
  EXPECT_FALSE(AiRowHasSeveral(&a0));
  EXPECT_TRUE(AiTargetIsExposed(&a4));
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
