// The attack, skill and magic launchers: the script by the two slots, the
// target sets over a full battle with fallen actors and an empty partner
// slot, the effect word, and the launches that cannot be made (a pass).
#include "battle/battle_launchers.h"

#include <functional>
#include <vector>

#include "battle/battle_damage.h"
#include "battle/battle_launch_test_support.h"
#include "battle/battle_magic_play.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// The basic attack magic's effect carries bits 31 and 30 above row 5, so the tests can show that
// launches clear those bits. The spell, effect 12, costs 8 MP.
constexpr std::int32_t kAttackMagic = 7;
constexpr std::int32_t kSpellMagic = 9;

class BattleLaunchersTest : public BattleLaunchTest {
 protected:
  void SetUp() override {
    BattleLaunchTest::SetUp();
    MakeMagic(kAttackMagic, static_cast<std::int32_t>(0xC0000005U), 10);
    MakeMagic(kSpellMagic, 12, 8);
    EnterFullBattle();
    for (Actor* actor : BattleActors()) {
      actor->record->basicAttackMagic = kAttackMagic;
    }
    // Both start at 0 so that ExpectPass can see a pass set the clock flag and leave the magic
    // unset.
    game_->actionDone = 0;
    g_BattleMagic = 0;
  }
  // The user's turn ended without an action.
  void ExpectPass(const Actor& user, const GameScript* scriptBefore) {
    EXPECT_EQ(user.state, AS_CHARGING);
    EXPECT_EQ(user.gauge, 0.0F);
    EXPECT_EQ(game_->actionDone, 1);
    EXPECT_EQ(user.sprite->script, scriptBefore);
    EXPECT_EQ(g_BattleMagic, 0);
  }
};

TEST_F(BattleLaunchersTest, AnAttackPlaysTheBasicMagicFromTheUsersSlotToTheTargets) {
  Actor& user = *Member(2);
  user.gauge = 77.0F;
  ASSERT_TRUE(StartActorAttack(game_, &user, Monster(4)));
  // The script comes from the user's formation slot as the row and the target's slot as the
  // column: 1000 + 6 * 2 + 4 = 1016. Frame base 3 comes from the magic's effectStartFrame.
  EXPECT_EQ(user.sprite->script, GameScript_Get(MagicScript(2, 4)));
  EXPECT_EQ(user.sprite->pictureId, kFxPicture);
  EXPECT_EQ(user.sprite->frameBase, 3);
  EXPECT_EQ(user.action, 25);
  EXPECT_EQ(user.state, AS_ACTING);
  EXPECT_EQ(Targets(*user.sprite), std::vector<Actor*>{Monster(4)});
  EXPECT_EQ(g_BattleMagic, kAttackMagic);
  // The effect word drops bits 31 and 30, leaving row 5.
  EXPECT_EQ(g_BattleEffect, 5);  // the item bits cleared
  // No MP, gauge or clock.
  EXPECT_EQ(user.record->mp, 50);
  EXPECT_EQ(user.gauge, 77.0F);
  EXPECT_EQ(game_->actionDone, 0);
}

// A magic's effect word never carries the item bits, whatever its record
// holds: effect -1 launches as row 0xFFFFFF (no row) with bits 30 and 31
// clear, so its damage is split over the magic's hits as a magic's is.
TEST_F(BattleLaunchersTest, AMagicsEffectWordIsNeverAnItems) {
  g_MagicTable[kAttackMagic].effect = -1;
  g_MagicTable[kAttackMagic].hitCount = 2;
  Actor& user = *Member(0);
  Actor& target = *Monster(0);
  ASSERT_TRUE(StartActorAttack(game_, &user, &target));
  // The value -1 has every bit set; clearing bits 31 and 30 leaves 0x3FFFFFFF.
  EXPECT_EQ(g_BattleEffect, 0x3FFFFFFF);
  user.record->attack = 50;
  user.record->level = 1;  // the level roll adds 2, drawing nothing
  target.record->defence = 30;
  ResolveAttackHit(game_, target, user);
  // With hitCount 2, a hit worth 802 takes 401 off this hit, and the test expects the unclamped HP
  // of 100 - 401.
  EXPECT_EQ(target.record->hp, kMemberHp - (800 + 2) / 2);
}

TEST_F(BattleLaunchersTest, BothSpecialSkillsPlayTheirKindsMagicAndTakeItsMpUntested) {
  MakeMagic(412, 3, 80);
  MakeMagic(422, 4, 30);
  Actor& user = *Member(0);
  user.record->specialSkill = 5;
  // Skill kind 5 plays magic 412 at Monster(1), column 1. Its MP is taken without a check, so 50 -
  // 80 gives -30. Kind 4 through the alt launcher then plays 422 and takes another 30, giving -60.
  ASSERT_TRUE(StartSpecialSkill(game_, &user, Monster(1)));
  EXPECT_EQ(g_BattleMagic, 412);
  EXPECT_EQ(user.record->mp, -30);
  EXPECT_EQ(user.sprite->script, GameScript_Get(MagicScript(0, 1)));
  user.record->specialSkill = 4;
  ASSERT_TRUE(StartSpecialSkillAlt(game_, &user, Monster(2)));
  EXPECT_EQ(g_BattleMagic, 422);
  EXPECT_EQ(user.record->mp, -60);
  EXPECT_EQ(Targets(*user.sprite), std::vector<Actor*>{Monster(2)});
}

TEST_F(BattleLaunchersTest, ALaunchThatCannotBeMadePlaysNothingAndPassesTheTurn) {
  struct Case {
    const char* name;
    std::function<void(Actor&)> spoil;
    bool (*launch)(Game*, Actor*, Actor*);
  };
  // Each spoil breaks one input: an attack magic out of range, a user slot of 9, a script number
  // that was never set, a skill kind with no magic, a magic number out of range, or a target slot
  // of 9. Every spoil must end in a pass that costs no MP.
  const Case cases[] = {
      {"attack magic 5000", [](Actor& a) { a.record->basicAttackMagic = 5000; }, StartActorAttack},
      {"attack magic -1", [](Actor& a) { a.record->basicAttackMagic = -1; }, StartActorAttack},
      {"user slot 9", [](Actor& a) { a.record->formationSlot = 9; }, StartActorAttack},
      {"no script", [](Actor&) { g_MagicTable[kAttackMagic].aniScripts[0][4] = 99; },
       StartActorAttack},
      {"skill kind 7", [](Actor& a) { a.record->specialSkill = 7; }, StartSpecialSkill},
      {"skill kind -1", [](Actor& a) { a.record->specialSkill = -1; }, StartSpecialSkillAlt},
      {"magic 5000", [](Actor&) { g_BattleEffect = 5000; }, CastMagicSingle},
      {"magic -3", [](Actor&) { g_BattleEffect = -3; }, CastMagicAllOpponents},
      {"target slot 9",
       [this](Actor&) {
         g_BattleEffect = kSpellMagic;
         Monster(4)->battleSlot = 9;
       },
       CastMagicRow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Actor& user = *Member(0);
    // The user's slot, state, gauge and the attack script are reset at the start of each case, and
    // Monster(4)'s slot at the end, so no earlier spoil leaks into the next case.
    user.record->formationSlot = 0;
    user.state = AS_TARGETING;
    user.gauge = 168.0F;
    g_MagicTable[kAttackMagic].aniScripts[0][4] = MagicScript(0, 4);
    Actor* target = Monster(4);
    c.spoil(user);
    game_->actionDone = 0;
    const GameScript* before = user.sprite->script;
    EXPECT_FALSE(c.launch(game_, &user, target));
    ExpectPass(user, before);
    EXPECT_EQ(user.record->mp, 50);
    target->battleSlot = 4;
  }
}

TEST_F(BattleLaunchersTest, MagicsNameTheirTargetSetsAndPickTheirScriptColumn) {
  using Launcher = bool (*)(Game*, Actor*, Actor*);
  struct Case {
    const char* name;
    Launcher launch;
    Actor* caster;
    Actor* target;
    std::vector<Actor*> targets;
    std::int32_t column;
  };
  // The script column is the target's slot for single, row and column magics. For all-opponents
  // and all-allies magics it is the caster's own slot. Column magics add the actor in the same
  // column, fallen or not, unless that slot is empty, as party slot 4 is.
  const std::vector<Case> cases = {
      {"single on a back monster", CastMagicSingle, Member(1), Monster(4), {Monster(4)}, 4},
      {"row of the back monsters",
       CastMagicRow,
       Member(1),
       Monster(4),
       {Monster(3), Monster(4), Monster(5)},
       4},
      {"front row alt, fallen included",
       CastMagicRowAlt,
       Member(0),
       Monster(2),
       {Monster(0), Monster(1), Monster(2)},
       2},
      {"column from a fallen front",
       CastMagicColumn,
       Member(0),
       Monster(1),
       {Monster(1), Monster(4)},
       1},
      {"column alt from the back",
       CastMagicColumnAlt,
       Member(2),
       Monster(4),
       {Monster(4), Monster(1)},
       4},
      {"column with an empty partner", CastMagicColumn, Monster(0), Member(1), {Member(1)}, 1},
      {"all opponents",
       CastMagicAllOpponents,
       Member(2),
       nullptr,
       {Monster(0), Monster(1), Monster(2), Monster(3), Monster(4), Monster(5)},
       2},
      {"a fallen ally", CastMagicSingleAlly, Member(5), Member(3), {Member(3)}, 3},
      {"all allies",
       CastMagicAllAllies,
       Member(5),
       Monster(0),
       {Member(0), Member(1), Member(2), Member(3), Member(5)},
       5},
      {"monsters' all opponents",
       CastMagicAllOpponents,
       Monster(3),
       Monster(3),
       {Member(0), Member(1), Member(2), Member(3), Member(5)},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_BattleEffect = kSpellMagic;
    c.caster->record->mp = 50;
    c.caster->gauge = 100.0F;
    ASSERT_TRUE(c.launch(game_, c.caster, c.target));
    EXPECT_EQ(Targets(*c.caster->sprite), c.targets);
    EXPECT_EQ(c.caster->sprite->script,
              GameScript_Get(MagicScript(c.caster->record->formationSlot, c.column)));
    EXPECT_EQ(c.caster->state, AS_ACTING);
    EXPECT_EQ(c.caster->action, 25);
    EXPECT_EQ(c.caster->gauge, 0.0F);
    // Each cast takes the spell's 8 MP from 50, leaving 42.
    EXPECT_EQ(c.caster->record->mp, 42);
    EXPECT_EQ(g_BattleMagic, kSpellMagic);
    EXPECT_EQ(g_BattleEffect, 12);
  }
}

TEST_F(BattleLaunchersTest, AFallenFrontActorShieldsTheOneBehindIt) {
  game_->battleActors->cursor = Monster(2);
  // The fallen Monster(1) stands in front of Monster(4), so Member(0) cannot reach Monster(4).
  EXPECT_FALSE(IsTargetReachable(game_, Member(0), Monster(4)));  // monster 1 is fallen
  EXPECT_TRUE(IsTargetReachable(game_, Member(0), Monster(1)));
  EXPECT_FALSE(IsTargetReachable(game_, Monster(0), Member(5)));
  // Only an actor of the target's own side shields it.
  Monster(0)->record->side = 0;
  EXPECT_TRUE(IsTargetReachable(game_, Member(0), Monster(3)));
  // Reachability checks never move the battle cursor.
  EXPECT_EQ(game_->battleActors->cursor, Monster(2));
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
