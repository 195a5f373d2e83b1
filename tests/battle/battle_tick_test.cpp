// The running battle: gauges fill only while the clock runs and the actor
// lives, the countdowns of a full gauge (poison, stun, seals, modifiers), an
// action's end with its pose and the battle's script 1, the command
// requester, the pointer snapping to slots, and defeat.
#include "battle/battle_tick.h"

#include <vector>

#include "battle/battle_events.h"
#include "battle/battle_gauge.h"
#include "battle/battle_scene.h"
#include "battle/battle_statuses.h"
#include "battle/battle_test_support.h"
#include "battle/status_countdowns.h"
#include "datakit/anim_script_assembler.h"
#include "datakit/script_builder.h"
#include "engine/int_stack.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// Script variable that battle script 1 sets to 1, so the test can tell whether the script ran and
// whether it ran a second time.
constexpr int kScriptRanVar = 30;

// Fixture for the tick tests; Update passes the current pointer globals to Actor_Update and
// returns its result bits (ACTOR_WANTS_RING, ACTOR_IDLE_STATE).
class BattleTickTest : public BattleTest {
 protected:
  // One member (id 1, 200 HP) and one monster; entry animations done.
  void EnterSmallBattle() {
    AddMember(0, 1, 200, 200);
    AddMonster(0, 40);
    ASSERT_TRUE(Enter());
    // Zeroed after Enter so that the updates below run as if no entry animation were pending.
    g_AniEventCounter = 0;
    // BattleActors lists in battle-list order: the member first, then the monster.
    member_ = BattleActors()[0];
    monster_ = BattleActors()[1];
  }
  std::int32_t Update(Actor& actor, std::int32_t buttons = 0) {
    return Actor_Update(game_, actor, g_BattlePointerX, g_BattlePointerY, buttons);
  }

  Actor* member_ = nullptr;
  Actor* monster_ = nullptr;
};

TEST_F(BattleTickTest, AGaugeFillsInSixtyFramesThenTheActorIsReady) {
  EnterSmallBattle();
  member_->gauge = 0.0F;
  // The gauge fill draws from the generator, so resetting it makes the exact gauge bits below
  // reproducible.
  ResetGameRand();
  for (int frame = 1; frame <= 60; ++frame) {
    Update(*member_);
    ASSERT_EQ(member_->state, AS_CHARGING) << frame;
  }
  // Compared as bits so that any change in the per-frame increment or in the draw order shows up.
  EXPECT_EQ(FloatBits(member_->gauge), 0x43280006U);
  // The 61st frame turns the actor ready and counts its first turn.
  Update(*member_);
  EXPECT_EQ(member_->state, AS_READY);
  EXPECT_EQ(member_->record->turnCount, 1);
}

TEST_F(BattleTickTest, AStoppedClockOrAFallenActorDrawsNothing) {
  EnterSmallBattle();
  // A monster at exactly 0 HP must neither move its gauge nor draw from the generator.
  monster_->record->hp = 0;
  const float monsterGauge = monster_->gauge;
  ResetGameRand();
  Update(*monster_);
  // Clearing actionDone stops the clock, so the living member must not draw either.
  game_->actionDone = 0;
  const float memberGauge = member_->gauge;
  Update(*member_);
  EXPECT_EQ(GameRand(), 41);  // still the first draw of state 1
  EXPECT_EQ(monster_->gauge, monsterGauge);
  EXPECT_EQ(member_->gauge, memberGauge);
}

TEST_F(BattleTickTest, AStunnedFullGaugeCountsDownEveryFrameUntilTheStunEnds) {
  EnterSmallBattle();
  CharacterRecord& record = *member_->record;
  member_->gauge = BATTLE_GAUGE_FULL;
  record.stunned = 1;
  record.stunTurns = 2;
  record.poisoned = 1;
  record.poisonTurns = 5;
  record.hp = 20;
  // Frame 1: the stun drops from 2 to 1, poison takes 6 (20 to 14), and the actor stays charging
  // without a turn.
  Update(*member_);
  EXPECT_EQ(member_->state, AS_CHARGING);
  EXPECT_EQ(record.turnCount, 0);
  EXPECT_EQ(record.hp, 14);  // 3 % of 200 each frame of the stun
  // Frame 2: the stun runs out, so the actor becomes ready and counts its turn; poison takes
  // another 6 and its turns fall from 5 to 3.
  Update(*member_);
  EXPECT_EQ(member_->state, AS_READY);
  EXPECT_EQ(record.turnCount, 1);
  EXPECT_EQ(record.hp, 8);
  EXPECT_EQ(record.stunned, 0);
  EXPECT_EQ(record.poisonTurns, 3);
}

TEST_F(BattleTickTest, PoisonNeverKillsAndEndsWithItsIcon) {
  EnterSmallBattle();
  struct Case {
    std::int32_t maxHp, hp, after;
  };
  // 200 x 3 % = 6: below it, at it (never 0 HP) and above it.
  for (const Case& c : {Case{200, 5, 1}, Case{200, 6, 1}, Case{200, 7, 1}, Case{1000, 500, 470},
                        Case{100, 1, 1}, Case{20, 9, 9}}) {
    // 3 % of 1000 is 30 (500 to 470); 3 % of 20 rounds to 0, so 9 HP stays 9; 1 HP stays 1.
    member_->record->maxHp = c.maxHp;
    member_->record->hp = c.hp;
    member_->record->poisoned = 1;
    // Two turns, so each tick in the loop leaves the actor poisoned.
    member_->record->poisonTurns = 2;
    Actor_TickPoison(game_, *member_);
    EXPECT_EQ(member_->record->hp, c.after) << c.maxHp << " " << c.hp;
  }
  // An icon on the draw list lets the test see that ending the poison removes it.
  member_->poisonIcon = SpriteList_Append(*game_->drawList);
  const std::int32_t sprites = game_->drawList->count;
  member_->record->maxHp = 100;
  member_->record->hp = 1;  // no popup
  // The last turn: this tick ends the poison.
  member_->record->poisonTurns = 1;
  Actor_TickPoison(game_, *member_);
  EXPECT_EQ(member_->record->poisoned, 0);
  EXPECT_EQ(member_->poisonIcon, nullptr);
  EXPECT_EQ(game_->drawList->count, sprites - 1);
}

TEST_F(BattleTickTest, TheSealIconStaysWhileAnySealLastsAndModifiersRunOut) {
  EnterSmallBattle();
  CharacterRecord& record = *member_->record;
  member_->sealIcon = SpriteList_Append(*game_->drawList);
  record.attackSealed = 1;
  record.attackSealTurns = 1;
  record.magicSealed = 1;
  record.magicSealTurns = 2;
  record.defenceMod = -5;
  record.defenceModTurns = 3;
  record.agilityMod = 4;
  record.agilityModTurns = 2;
  record.skillMod = 2;
  record.skillModTurns = 1;
  // Tick 1: the attack seal runs out, but the icon stays for the magic seal; defence goes 3 to 2,
  // agility 2 to 1.
  Actor_TickSeals(game_, *member_);
  Actor_TickStatModifiers(*member_);
  EXPECT_EQ(record.attackSealed, 0);
  EXPECT_NE(member_->sealIcon, nullptr);
  // Tick 2: the magic seal ends, so the icon goes; agility runs out while defence still has a turn
  // left.
  Actor_TickSeals(game_, *member_);
  Actor_TickStatModifiers(*member_);
  EXPECT_EQ(record.magicSealed, 0);
  EXPECT_EQ(member_->sealIcon, nullptr);
  EXPECT_EQ(record.defenceMod, -5);
  EXPECT_EQ(record.agilityMod, 0);
  Actor_TickStatModifiers(*member_);
  EXPECT_EQ(record.defenceMod, 0);
  EXPECT_EQ(record.skillMod, 2);  // never counted down
}

// Each of the five battle modifiers runs out on its own: a turn off each
// countdown while it is not 0, and 0 once its turns drop below 1; a
// modifier at 0 keeps its turns.
TEST_F(BattleTickTest, EachOfTheFiveModifiersRunsOutWithItsTurns) {
  EnterSmallBattle();
  CharacterRecord& record = *member_->record;
  struct Modifier {
    const char* name;
    // Pointers to members let one loop drive each modifier's value and turns alike.
    std::int32_t CharacterRecord::*value;
    std::int32_t CharacterRecord::*turns;
  };
  const Modifier modifiers[] = {
      {"attack", &CharacterRecord::attackMod, &CharacterRecord::attackModTurns},
      {"defence", &CharacterRecord::defenceMod, &CharacterRecord::defenceModTurns},
      {"magic", &CharacterRecord::magicMod, &CharacterRecord::magicModTurns},
      {"speed", &CharacterRecord::speedMod, &CharacterRecord::speedModTurns},
      {"agility", &CharacterRecord::agilityMod, &CharacterRecord::agilityModTurns},
  };
  for (const Modifier& tested : modifiers) {
    SCOPED_TRACE(tested.name);
    // Every modifier is set to 0 with 3 turns, so the check below shows that untested ones keep
    // their turns.
    for (const Modifier& m : modifiers) {
      record.*m.value = 0;
      record.*m.turns = 3;
    }
    // With 2 turns, tick 1 leaves -6 with 1 turn and tick 2 clears the value and its turns.
    record.*tested.value = -6;
    record.*tested.turns = 2;
    Actor_TickStatModifiers(*member_);
    EXPECT_EQ(record.*tested.value, -6);
    EXPECT_EQ(record.*tested.turns, 1);
    Actor_TickStatModifiers(*member_);
    EXPECT_EQ(record.*tested.value, 0);
    EXPECT_EQ(record.*tested.turns, 0);
    for (const Modifier& m : modifiers) {
      // Addresses are compared so the tested modifier is skipped.
      if (&m != &tested) {
        EXPECT_EQ(record.*m.turns, 3) << m.name;
      }
    }
  }
}

TEST_F(BattleTickTest, AnEndedActionRestoresThePoseByHpAndRunsScriptOneOnce) {
  // HP of 9, 8 and 0 out of 95 give the idle, weak and fallen poses checked below.
  AddMember(0, 1, 9, 95);
  AddMember(1, 2, 8, 95);
  AddMember(2, 3, 0, 95);
  AddMonster(0, 40);
  ASSERT_TRUE(Enter());
  datakit::ScriptBankBuilder builder;
  // Script 1 of the bank only sets kScriptRanVar to 1; it is installed with its byte length as the
  // battle's script 1.
  builder.Script(builder.ScriptAt(1)).SetVar(kScriptRanVar, 1);
  datakit::ScriptBankImage image;
  std::vector<std::string> errors;
  ASSERT_TRUE(builder.Build(image, errors));
  game_->battleScript->code[1] = image.scripts[1];
  game_->battleScript->length[1] = static_cast<std::int32_t>(image.scripts[1].size());
  g_AniEventCounter = 0;
  const std::vector<Actor*> actors = BattleActors();
  // All three members are mid-action with their animation done and their sprite moved off its slot
  // to (1,1), so the tick has to put them back.
  for (int i = 0; i < 3; ++i) {
    actors[i]->state = AS_ACTING;
    actors[i]->gauge = 100.0F;
    actors[i]->sprite->flags = BATTLE_ANIMATION_DONE;
    Sprite_SetPos(*actors[i]->sprite, 1, 1);
  }
  // A stopped clock marks the action in progress; one living monster keeps the battle from ending.
  game_->actionDone = 0;
  g_LivingMonsters = 1;
  BattleTick(game_);
  EXPECT_EQ(game_->actionDone, 1);
  EXPECT_EQ(g_ScriptVars[kScriptRanVar], 1);
  const std::int32_t poses[] = {BATTLE_ACTION_IDLE, BATTLE_ACTION_WEAK, BATTLE_ACTION_FALLEN};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(actors[i]->action, poses[i]) << i;
    EXPECT_EQ(actors[i]->state, AS_CHARGING);
    EXPECT_EQ(actors[i]->gauge, 0.0F);
    EXPECT_EQ(actors[i]->sprite->x, g_PartySlotCentres[static_cast<std::size_t>(i)].x);
    EXPECT_EQ(actors[i]->restoreAction, -1);
  }
  // With the clock already running, a second tick must not run script 1 again.
  g_ScriptVars[kScriptRanVar] = 0;
  BattleTick(game_);
  EXPECT_EQ(g_ScriptVars[kScriptRanVar], 0);
}

TEST_F(BattleTickTest, AFallenRequesterIsForgottenAndALivingOneIsServedFirst) {
  EnterSmallBattle();
  member_->state = AS_READY;
  // At exactly 0 HP the requester no longer holds the clock.
  member_->record->hp = 0;
  g_CommandRequester = member_;
  monster_->state = AS_READY;
  Update(*monster_);
  EXPECT_EQ(g_CommandRequester, nullptr);
  member_->record->hp = 10;
  // A living requester is served: its update asks for the ring and clears the request.
  g_CommandRequester = member_;
  EXPECT_EQ(Update(*member_) & ACTOR_WANTS_RING, ACTOR_WANTS_RING);
  EXPECT_EQ(g_CommandRequester, nullptr);
  // Not clicked, nobody waiting: no ring.
  EXPECT_EQ(Update(*member_) & ACTOR_WANTS_RING, 0);
}

TEST_F(BattleTickTest, HurtAndTheStatesWithoutBehaviour) {
  EnterSmallBattle();
  std::vector<std::int32_t> words;
  std::string error;
  ASSERT_TRUE(datakit::AssembleAnimScript("Wait 5\nEnd", words, error));
  // The assembled words are installed as raw bytes: the span is words.size() × 4 bytes long.
  ASSERT_TRUE(GameScript_Set(BATTLE_HURT_RECOVER_SCRIPT,
                             std::span(reinterpret_cast<const std::uint8_t*>(words.data()),
                                       words.size() * sizeof(std::int32_t))));
  // A hurt actor whose animation is done returns to savedState, gets the recover script and has
  // its flags cleared.
  member_->state = AS_HURT;
  member_->savedState = AS_READY;
  member_->sprite->flags = BATTLE_ANIMATION_DONE;
  Update(*member_);
  EXPECT_EQ(member_->state, AS_READY);
  EXPECT_EQ(member_->sprite->script, GameScript_Get(BATTLE_HURT_RECOVER_SCRIPT));
  EXPECT_EQ(member_->sprite->flags, 0);
  // A state value with no behaviour returns only ACTOR_IDLE_STATE and leaves the sprite's flags
  // alone.
  member_->state = 6;
  member_->sprite->flags = BATTLE_ANIMATION_DONE;
  EXPECT_EQ(Update(*member_), ACTOR_IDLE_STATE);
  EXPECT_EQ(member_->sprite->flags, BATTLE_ANIMATION_DONE);
}

TEST_F(BattleTickTest, ARemovedActorLeavesTheWalkAndItsBodyPlaysToItsEnd) {
  AddMember(0, 1, 200, 200);
  AddMonster(0, 40);
  AddMonster(1, 41);
  ASSERT_TRUE(Enter());
  g_AniEventCounter = 0;
  Actor* leaver = BattleActors()[1];
  Actor* follower = BattleActors()[2];
  // The follower is given HP so that it lives and its gauge fills.
  follower->record->hp = follower->record->maxHp = 10;
  leaver->record->poisoned = 1;
  // Two icons on the leaver, which the removal must take off the battle's draw list.
  ShowStatusIcon(game_, *leaver, STATUS_ICON_POISON);
  ShowStatusIcon(game_, *leaver, STATUS_ICON_ATTACK_SEAL);
  // The body keeps playing a three-frame remainder after its owner is removed.
  SetScript(990, "Wait 3\nEnd");  // the rest of a death animation
  Sprite* body = leaver->sprite;
  Sprite_SetScript(*body, GameScript_Get(990));
  IntStack_Push(leaver->events, BEV_REMOVE);
  const std::int32_t sprites = game_->battleDrawList->count;
  const float gauge = follower->gauge;
  std::int32_t request = 0;
  // One walk removes the leaver and still updates the actor after it.
  UpdateBattleActors(game_, request);
  EXPECT_EQ(game_->battleActors->count, 2);
  EXPECT_EQ(BattleActors()[1], follower);
  EXPECT_GT(follower->gauge, gauge);  // updated in the same walk
  // The two icons went; the body stays, owned by nobody.
  EXPECT_EQ(game_->battleDrawList->count, sprites - 2);
  EXPECT_EQ(body->owner, nullptr);
  // The first draw keeps the ownerless body; by the fourth draw its Wait 3 has run out and the
  // body leaves the list.
  DrawBattleScene(game_);
  EXPECT_EQ(game_->battleDrawList->count, sprites - 2);
  for (int frame = 0; frame < 3; ++frame) {
    DrawBattleScene(game_);
  }
  EXPECT_EQ(game_->battleDrawList->count, sprites - 3);
}

TEST_F(BattleTickTest, ThePointerSnapsToASlotCentreOnlyWhileTheRingIsClosed) {
  EnterSmallBattle();
  struct Case {
    std::int32_t x, y;
    std::uint8_t ring;
    std::int32_t px, py;
  };
  const BattlePoint party = g_PartySlotCentres[0];
  const BattlePoint enemy = g_EnemySlotCentres[5];
  // A box of ±44 on each axis: (+44, −44) snaps to the centre, while +45 on x alone does not.
  for (const Case& c : {Case{party.x + 44, party.y - 44, 0, party.x, party.y},
                        Case{party.x + 45, party.y, 0, party.x + 45, party.y},
                        Case{enemy.x - 44, enemy.y, 0, enemy.x, enemy.y},
                        Case{enemy.x - 44, enemy.y, 1, enemy.x - 44, enemy.y}}) {
    game_->mouseX = c.x;
    game_->mouseY = c.y;
    game_->ringOpen = c.ring;
    UpdateBattle(game_);
    EXPECT_EQ(g_BattlePointerX, c.px) << c.x;
    EXPECT_EQ(g_BattlePointerY, c.py) << c.y;
  }
}

TEST_F(BattleTickTest, DefeatIsDecidedOnlyWhileTheClockRuns) {
  // The only member has 0 HP, so the party is down from the start.
  AddMember(0, 1, 0, 50);
  AddMonster(0, 40);
  ASSERT_TRUE(Enter());
  // The outcome variable is preset to 5, so the test can see it being overwritten.
  g_ScriptVars[1] = 5;
  game_->actionDone = 0;
  // With the clock stopped, defeat is not decided and the phase stays BS_RUNNING.
  BattleTick(game_);
  EXPECT_EQ(game_->battlePhase, BS_RUNNING);
  game_->actionDone = 1;
  // Once the clock runs, the battle moves to BS_LEAVE and sets the outcome to −1.
  BattleTick(game_);
  EXPECT_EQ(game_->battlePhase, BS_LEAVE);
  EXPECT_EQ(g_ScriptVars[1], -1);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
