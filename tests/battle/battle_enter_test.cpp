// EnterBattle: the set-up's random draws, counts, poses and objects, the
// entry icons, the background's box and day tint, the battles that cannot
// start, and the monster's level.
#include <vector>

#include "battle/battle_test_support.h"
#include "battle/monster_level.h"
#include "datakit/picture_writer.h"
#include "engine/log.h"
#include "engine/pic_frame.h"
#include "engine/surface.h"
#include "engine/text_label.h"
#include "game/world/field.h"
#include "game/world/light_passes.h"
#include "platform/headless/headless_control.h"

namespace {
namespace QUORVEL_UNITY_FILE {

class BattleEnterTest : public BattleTest {
 protected:
  // Animation set 0, which the records made here draw, gets the kit's
  // scripted poses and their picture: the battle waits for those poses.
  void ScriptSetZero() {
    datakit::BattleFixture fixture;
    fixture.AddMember(CharacterRecord{});
    LoadFixture(fixture);
  }
};

TEST_F(BattleEnterTest, SetUpFromTheFirstStateDrawsGaugesThenTheMonsterLevel) {
  ScriptSetZero();
  AddMember(0, 1, 50, 50);
  AddMember(1, 2, 4, 50);  // weak
  AddMember(2, 3, 0, 50);  // fallen, not counted as living
  CharacterRecord& slime = AddMonster(1, 40, 6);
  for (std::int32_t row = 0; row < 10; ++row) {
    g_LevelUpData[0][static_cast<std::size_t>(row)] = LevelUpGainRecord{10, 2, 1, 1, 1, 1, 1, 1};
  }
  slime.maxHp = 5;
  slime.speedMod = 9;
  ASSERT_TRUE(Enter());
  EXPECT_EQ(game_->battlePhase, BS_RUNNING);
  const std::vector<Actor*> actors = BattleActors();
  ASSERT_EQ(actors.size(), 4U);
  EXPECT_EQ(FloatBits(actors[0]->gauge), 0x4036C8B4U);
  EXPECT_EQ(FloatBits(actors[1]->gauge), 0x404C49BAU);
  EXPECT_EQ(FloatBits(actors[2]->gauge), 0x40656042U);
  // 26500 mod 7 = 5, 19169 is odd: level 10 - 5; then 15724 mod 20 = 4.
  const CharacterRecord& monster = *actors[3]->record;
  EXPECT_EQ(monster.level, 5);
  EXPECT_EQ(monster.maxHp, 55);
  EXPECT_EQ(monster.hp, 55);
  EXPECT_EQ(monster.speedMod, 0);
  EXPECT_EQ(monster.autoBattle, 1);
  EXPECT_EQ(FloatBits(actors[3]->gauge), 0x40418937U);
  EXPECT_EQ(actors[3]->side, 1);
  EXPECT_EQ(actors[3]->sprite->x, g_EnemySlotCentres[1].x);
  EXPECT_EQ(actors[1]->sprite->y, g_PartySlotCentres[1].y);
  // Poses: the entry animation stored as idle, weak, fallen.
  EXPECT_EQ(actors[0]->action, BATTLE_ACTION_IDLE);
  EXPECT_EQ(actors[1]->action, BATTLE_ACTION_WEAK);
  EXPECT_EQ(actors[2]->action, BATTLE_ACTION_FALLEN);
  EXPECT_EQ(g_AniEventCounter, 4);
  EXPECT_EQ(g_LivingPartyMembers, 2);
  EXPECT_EQ(g_LivingMonsters, 1);
  // The battle's own list; the field's kept aside.
  EXPECT_EQ(game_->drawList, game_->battleDrawList);
  EXPECT_NE(game_->savedDrawList, nullptr);
  EXPECT_EQ(game_->battleDrawList->count, 4);
  EXPECT_EQ(game_->actionDone, 1);
  ASSERT_NE(game_->battleLabels[0], nullptr);
  EXPECT_EQ(game_->battleLabels[0]->x, g_PartySlotCentres[0].x - 100);
  EXPECT_EQ(game_->battleLabels[4]->x, 0);
  // The records the party keeps are untouched.
  EXPECT_EQ(game_->party[0]->turnCount, 0);
  EXPECT_NE(actors[0]->record, game_->party[0]);
}

TEST_F(BattleEnterTest, AStunnedMemberPlaysNoEntryAndTheModifiersStartCleared) {
  ScriptSetZero();
  CharacterRecord& member = AddMember(0, 1, 50, 50);
  member.stunned = 1;
  member.stunTurns = 2;
  member.attackMod = 5;
  member.attackModTurns = 3;
  member.skillMod = 4;
  member.skillModTurns = 2;
  member.turnCount = 9;
  AddMonster(0, 40);
  ASSERT_TRUE(Enter());
  const CharacterRecord& copy = *BattleActors()[0]->record;
  EXPECT_EQ(g_AniEventCounter, 1);
  EXPECT_EQ(copy.attackMod, 0);
  EXPECT_EQ(copy.attackModTurns, 0);
  EXPECT_EQ(copy.skillMod, 4);
  EXPECT_EQ(copy.skillModTurns, 2);
  EXPECT_EQ(copy.turnCount, 0);
}

// A damaged save's member may name an animation set outside the table, or a
// row of it without the pose's script: it plays no entry, and a battle
// waiting for its end would never start.
TEST_F(BattleEnterTest, AnActorWithoutAScriptedEntryPoseIsNotWaitedFor) {
  datakit::BattleFixture fixture;
  fixture.AddMember(CharacterRecord{});
  const std::int32_t unscripted = fixture.AddMember(CharacterRecord{});
  LoadFixture(fixture);
  g_AniTable[static_cast<std::size_t>(unscripted)].actions[BATTLE_ACTION_ENTRY].script = -1;
  g_AniTable[static_cast<std::size_t>(unscripted)].actions[BATTLE_ACTION_WEAK].script = -1;
  constexpr std::int32_t kEmptyRow = 7;
  AddMember(0, 1, 50, 50);
  AddMember(1, 2, 50, 50).fieldAnimSet = -1;
  CharacterRecord& stunned = AddMember(2, 3, 50, 50);
  stunned.fieldAnimSet = ANI_TABLE_CAPACITY;
  stunned.stunned = 1;  // never waited for: not taken off twice
  AddMember(3, 4, 50, 50).fieldAnimSet = kEmptyRow;
  AddMember(4, 5, 4, 50).fieldAnimSet = unscripted;  // enters weak
  AddMonster(0, 40).fieldAnimSet = ANI_TABLE_CAPACITY;
  AddMonster(1, 41).fieldAnimSet = unscripted;
  AddMonster(2, 42);
  ASSERT_TRUE(Enter());
  EXPECT_EQ(g_AniEventCounter, 2);
  // The two scripted entries end and the clock runs.
  const float gauge = BattleActors()[0]->gauge;
  for (int frame = 0; frame < 30; ++frame) {
    UpdateBattle(game_);
  }
  EXPECT_LT(g_AniEventCounter, 1);
  EXPECT_GT(BattleActors()[0]->gauge, gauge);
}

// The pose by HP at the entry, weak only below a tenth of the maximum: at
// 50 HP, 5 is not weak. A stunned member's pose goes through the stun icon,
// which turns a member's idle or weak request into the fallen pose; it is
// never waited for.
TEST_F(BattleEnterTest, TheEntryPoseIsWeakOnlyBelowATenthOfTheMaximum) {
  ScriptSetZero();
  CharacterRecord& plain = AddMember(0, 1, 50, 50);
  CharacterRecord& stunned = AddMember(1, 2, 50, 50);
  stunned.stunned = 1;
  stunned.stunTurns = 2;
  AddMonster(0, 40);
  struct Case {
    std::int32_t hp, pose;
  };
  for (const Case& c : {Case{0, BATTLE_ACTION_FALLEN}, Case{4, BATTLE_ACTION_WEAK},
                        Case{5, BATTLE_ACTION_IDLE}, Case{6, BATTLE_ACTION_IDLE}}) {
    plain.hp = stunned.hp = c.hp;
    ASSERT_TRUE(Enter());
    const std::vector<Actor*> actors = BattleActors();
    EXPECT_EQ(actors[0]->action, c.pose) << c.hp;
    EXPECT_EQ(actors[1]->action, BATTLE_ACTION_FALLEN) << c.hp;
    EXPECT_EQ(g_AniEventCounter, 2) << c.hp;  // the plain member and the monster
    DeleteBattle(game_);
  }
}

TEST_F(BattleEnterTest, StatusesBroughtIntoTheBattleShowTheirIcons) {
  ScriptSetZero();
  CharacterRecord& member = AddMember(0, 1, 50, 50);
  member.poisoned = 1;
  member.unruly = 1;
  member.magicSealed = 1;
  member.escapeSealed = 1;  // the seals share one icon
  AddMember(1, 2, 50, 50);
  AddMonster(0, 40);
  ASSERT_TRUE(Enter());
  const std::vector<Actor*> actors = BattleActors();
  EXPECT_NE(actors[0]->poisonIcon, nullptr);
  EXPECT_NE(actors[0]->unrulyIcon, nullptr);
  EXPECT_NE(actors[0]->sealIcon, nullptr);
  EXPECT_EQ(actors[0]->confusionIcon, nullptr);
  EXPECT_EQ(actors[0]->stunIcon, nullptr);
  EXPECT_EQ(actors[0]->poisonIcon->owner, actors[0]);
  EXPECT_EQ(actors[1]->poisonIcon, nullptr);
  EXPECT_EQ(game_->battleDrawList->count, 3 + 3);
  EXPECT_EQ(g_AniEventCounter, 3);
}

TEST_F(BattleEnterTest, AMissingBackgroundIsNamedInABoxAndALitOneTakesTheDaysLight) {
  constexpr std::int32_t kBackgroundText = 7100;
  AddMember(0, 1, 50, 50);
  AddMonster(0, 40);
  texts_.Set(kBackgroundText, "nothere.pic");
  g_FightTable[0].backgroundTextId = kBackgroundText;
  ASSERT_TRUE(Enter());
  ASSERT_FALSE(plat::headless::MessageBoxes().empty());
  EXPECT_EQ(plat::headless::MessageBoxes().back().text, "nothere.pic");
  EXPECT_EQ(plat::headless::MessageBoxes().back().caption,
            "\xA6\x61\xB9\xCF\xC5\xAA\xA8\xFA\xA5\xA2\xB1\xD1");  // 地圖讀取失敗
  EXPECT_EQ(game_->battlePhase, BS_RUNNING);
  DeleteBattle(game_);

  datakit::PictureFrame frame;
  frame.width = frame.height = 4;
  frame.pixels.assign(16, 0xFFFF);
  const std::vector<datakit::PictureFrame> frames{frame};
  ASSERT_TRUE(datakit::WritePictureFile("field.pic", frames));
  texts_.Set(kBackgroundText, "field.pic");
  // A period lit by a light row that darkens: the night's.
  std::int32_t night = 0;
  while (g_LightTable[static_cast<std::size_t>(
                          g_DayPeriodTable[static_cast<std::size_t>(night)].lightRow)]
             .r == 128) {
    ++night;
  }
  PicFrame expected;
  PicFrame_Construct(expected, Display_GetDirectDraw(*game_->display));
  ASSERT_TRUE(PicFrame_LoadFile(expected, "field.pic"));
  PicFrame_Realize(expected);
  const std::uint32_t white = Surface_GetPixel(*expected.surface, 1, 1);
  const LightRow& light = g_LightTable[static_cast<std::size_t>(
      g_DayPeriodTable[static_cast<std::size_t>(night)].lightRow)];
  TintSurface(*expected.surface, light.r, light.g, light.b);
  const std::uint32_t tinted = Surface_GetPixel(*expected.surface, 1, 1);
  ASSERT_NE(tinted, white);
  game_->dayPeriod = night;
  struct Case {
    std::uint8_t tintOn;
    std::int32_t lit;
    std::uint32_t pixel;
  };
  for (const Case& c : {Case{1, 1, tinted}, Case{0, 1, white}, Case{1, 0, white}}) {
    game_->timeTintOn = c.tintOn;
    game_->sceneLit = c.lit;
    ASSERT_TRUE(Enter());
    ASSERT_NE(game_->battleBackground->surface, nullptr);
    EXPECT_EQ(Surface_GetPixel(*game_->battleBackground->surface, 1, 1), c.pixel)
        << int{c.tintOn} << " " << c.lit;
    DeleteBattle(game_);
  }
  PicFrame_Destruct(expected);
}

TEST_F(BattleEnterTest, ABattleThatCannotStartBuildsNothingAndEndsAtOnce) {
  Log_Construct(&g_Log);
  struct Case {
    std::int32_t fight, group;
    bool party;
  };
  for (const Case& c : {Case{-1, 1, true}, Case{1000, 1, true}, Case{0, 0, true},
                        Case{0, 501, true}, Case{0, 1, false}}) {
    if (c.party && game_->party[0] == nullptr) {
      AddMember(0, 1, 50, 50);
    }
    if (!c.party) {
      game_->leader->record = nullptr;
    }
    game_->fightId = c.fight;
    game_->monsterGroupId = c.group;
    game_->state = GS_BATTLE;
    game_->battlePhase = BS_ENTER;
    EXPECT_FALSE(UpdateBattle(game_)) << c.fight << " " << c.group;
    EXPECT_EQ(game_->battleActors, nullptr);
    EXPECT_EQ(game_->battleDrawList, nullptr);
    EXPECT_EQ(game_->battlePhase, BS_ENTER);
  }
  RunGameState(game_);
  EXPECT_EQ(game_->state, GS_BATTLE_END);
  EXPECT_NE(ReadFile("ZEF.log").find("Battle not started: no leader"), std::string::npos);
}

TEST_F(BattleEnterTest, MonsterLevelsAreClampedAndDrawOnlyWithASpread) {
  g_People[5].growthClass = 1;
  g_LevelUpData[1][0] = LevelUpGainRecord{7, 3, 1, 2, 3, 4, 5, 6};
  g_LevelUpData[1][1] = LevelUpGainRecord{1, 1, 1, 1, 1, 1, 1, 1};
  // Levels past 100 read on into the next class's rows, as far as the table
  // goes; a class below 0 reaches class 0 from its level 101 on.
  g_LevelUpData[0][0].maxHp = 20;
  g_LevelUpData[0][50].maxHp = 1000;
  g_LevelUpData[2][0].maxHp = 10;
  g_LevelUpData[2][49].maxHp = 100;
  g_LevelUpData[2][50].maxHp = 1000;
  g_LevelUpData[4][99].maxHp = 30;
  struct Case {
    std::int32_t base, spread, maxLevel, level, maxHp;
    std::int32_t growthClass;
  };
  for (const Case& c : {Case{-3, 0, 9, 1, 7, 1}, Case{5, 0, 2, 2, 8, 1}, Case{4, 0, 9, 4, 0, 5},
                        Case{150, 0, 150, 150, 118, 1}, Case{150, 0, 150, 150, 20, -1},
                        Case{150, 0, 150, 150, 30, 4}, Case{99, 0, 99, 99, 0, 4}}) {
    Actor actor;
    Actor_Construct(actor);
    actor.record = new CharacterRecord(g_People[5]);
    actor.record->growthClass = c.growthClass;
    ResetGameRand();
    SetMonsterLevel(actor, c.base, c.spread, c.maxLevel);
    EXPECT_EQ(actor.record->level, c.level) << c.base << " " << c.growthClass;
    EXPECT_EQ(actor.record->maxHp, c.maxHp) << c.base << " " << c.growthClass;
    EXPECT_EQ(actor.record->hp, c.maxHp) << c.base << " " << c.growthClass;
    // No draw was taken: the next one is the first of state 1.
    EXPECT_EQ(GameRand(), 41);
    Actor_Destruct(actor);
  }
  Actor actor;
  Actor_Construct(actor);
  actor.record = new CharacterRecord(g_People[5]);
  EXPECT_EQ(actor.record->baseDefence, 0);
  SetMonsterLevel(actor, 1, 0, 1);
  EXPECT_EQ(actor.record->baseDefence, 2);
  EXPECT_EQ(actor.record->defence, 2);
  EXPECT_EQ(actor.record->agility, 6);
  Actor_Destruct(actor);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
