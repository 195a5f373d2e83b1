// The eight battle functions through the function event's handler, the
// status icons, stealing with its label, and the death a function causes.
#include "battle/battle_functions.h"

#include "battle/battle_coloured_label.h"
#include "battle/battle_hit.h"
#include "battle/battle_statuses.h"
#include "battle/hits_test_support.h"
#include "game/party/bag.h"
#include "platform/headless/headless_control.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// Apply resets the generator before each call to ApplyFunctionEffect, so every effect starts from
// the same seeded draws, with member_ as the user. The popup helpers read the sprites that Popups
// returns.
class FunctionsTest : public HitsTest {
 protected:
  void Apply(Actor& target) {
    ResetGameRand();
    ApplyFunctionEffect(game_, target, *member_);
  }
  std::size_t PopupCount() { return Popups().size(); }
  // userValue of the newest popup holds the number it shows; the tests read 0 as the miss text.
  std::int32_t LastPopup() { return Popups().back()->userValue; }
};

TEST_F(FunctionsTest, OneChanceDrawThenTheKindOrTheMissText) {
  EnterDuel();
  // UseEffect's last argument here is the chance; with 0 the single draw fails and the newest
  // popup holds 0.
  UseEffect(5, FK_CURE, FS_POISON, 0);
  ResetGameRand();
  ApplyFunctionEffect(game_, *monster_, *member_);
  EXPECT_EQ(PopupCount(), 2U);
  EXPECT_EQ(LastPopup(), 0);
  // After ResetGameRand the draws run 41, then 18467, so reading 18467 proves the handler took
  // only the first.
  EXPECT_EQ(GameRand(), 18467);  // exactly one draw

  UseEffect(5, FK_CURE, FS_POISON, 100);
  Apply(*monster_);
  EXPECT_EQ(PopupCount(), 2U);

  // An unknown kind is reported with the row.
  UseEffect(6, 4, 0);
  // Kind 4 is unknown to the handler, so a message box is raised whose caption carries row 6 and
  // whose text carries kind 4.
  Apply(*monster_);
  ASSERT_FALSE(plat::headless::MessageBoxes().empty());
  EXPECT_EQ(plat::headless::MessageBoxes().back().text,
            "\xB5L\xAE\xC4\xAA\xBA\xA5\\\xAF\xE0\xBDs\xB8\xB9:4:");
  EXPECT_EQ(plat::headless::MessageBoxes().back().caption, "\xA5\\\xAF\xE0\xAA\xED:6");
}

TEST_F(FunctionsTest, EffectRowsOutsideTheTableDoNothing) {
  EnterDuel();
  const std::size_t boxes = plat::headless::MessageBoxes().size();
  // Rows past the table, including the all-ones word, must return before any draw: reading 41
  // shows the generator was untouched, and no popup or box appears.
  for (const std::uint32_t word : {0xFFFFFFFFU, 200U, 0xFFFFFFU}) {
    g_BattleEffect = static_cast<std::int32_t>(word);
    ResetGameRand();
    ApplyFunctionEffect(game_, *monster_, *member_);
    EXPECT_EQ(GameRand(), 41) << word;  // no roll
  }
  EXPECT_EQ(PopupCount(), 0U);
  EXPECT_EQ(plat::headless::MessageBoxes().size(), boxes);
}

TEST_F(FunctionsTest, PoisonStrikesOnceAndStunEmptiesTheGauge) {
  EnterDuel();
  CharacterRecord& record = *monster_->record;
  ToolFunctionRecord& effect = UseEffect(8, FK_AILMENT, FS_POISON);
  effect.turns = 3;
  const std::int32_t sprites = game_->drawList->count;
  struct Case {
    std::int32_t maxHp, hp, after;
    std::size_t popups;
    std::int32_t shown;
  };
  // Each case lists maxHp, hp, HP after, popups added and value shown. With 200 max and 5 HP the
  // poison takes 4 and shows -4. With 33 max it takes nothing and shows 0. At 1 HP it adds no
  // popup, yet the flag, turns, icon and hurt pose are still set.
  for (const Case& c : {Case{200, 5, 1, 2, -4}, Case{33, 20, 20, 2, 0}, Case{200, 1, 1, 0, 0}}) {
    const std::size_t before = PopupCount();
    record.maxHp = c.maxHp;
    record.hp = c.hp;
    record.poisoned = 0;
    Apply(*monster_);
    EXPECT_EQ(record.hp, c.after) << c.maxHp << " " << c.hp;
    EXPECT_EQ(record.poisoned, 1);
    EXPECT_EQ(record.poisonTurns, 3);
    ASSERT_EQ(PopupCount() - before, c.popups);
    if (c.popups > 0) {
      EXPECT_EQ(LastPopup(), c.shown);
    }
    EXPECT_NE(monster_->poisonIcon, nullptr);
    EXPECT_EQ(monster_->action, BATTLE_ACTION_HURT);
  }
  // Three poisonings add their popups plus exactly one sprite, so the poison icon is made once and
  // kept.
  EXPECT_EQ(game_->drawList->count - static_cast<std::int32_t>(PopupCount()), sprites + 1);

  UseEffect(8, FK_AILMENT, FS_STUN).turns = 2;
  // The stun must drop a nearly full gauge of 90 to zero, not just stop its growth.
  monster_->gauge = 90.0F;
  Apply(*monster_);
  EXPECT_EQ(record.stunned, 1);
  EXPECT_EQ(record.stunTurns, 2);
  EXPECT_EQ(monster_->gauge, 0.0F);
  EXPECT_NE(monster_->stunIcon, nullptr);

  // A fallen target takes no ailment.
  record.hp = 0;
  // Confusion on a target at 0 HP leaves the flag clear.
  UseEffect(8, FK_AILMENT, FS_CONFUSION);
  Apply(*monster_);
  EXPECT_EQ(record.confused, 0);
}

TEST_F(FunctionsTest, DrainsMoveAllButTheLastPoint) {
  EnterDuel();
  CharacterRecord& target = *monster_->record;
  CharacterRecord& attacker = *member_->record;
  // With max 100, 50 percent and 30 HP, the target ends at 1. The attacker gains 29 (100 to 129)
  // and the popup shows -29, so the drain is capped at HP minus one.
  UseEffect(9, FK_DRAIN, FS_HP_DRAIN).amount = 50;
  target.maxHp = 100;
  target.hp = 30;
  attacker.hp = 100;
  Apply(*monster_);
  EXPECT_EQ(target.hp, 1);
  EXPECT_EQ(attacker.hp, 129);
  EXPECT_EQ(LastPopup(), -29);
  Apply(*monster_);  // at 1 HP nothing moves
  EXPECT_EQ(attacker.hp, 129);
  EXPECT_EQ(monster_->action, BATTLE_ACTION_HURT);
  target.hp = 50;  // exactly the drain: the last point stays
  Apply(*monster_);
  EXPECT_EQ(target.hp, 1);
  EXPECT_EQ(attacker.hp, 178);

  // Ten percent of 200 max MP moves 20: the target drops from 50 to 30, and the attacker's 95 plus
  // 20 stops at its max of 100.
  UseEffect(9, FK_DRAIN, FS_MP_DRAIN).amount = 10;
  target.maxMp = 200;
  target.mp = 50;
  attacker.maxMp = 100;
  attacker.mp = 95;
  Apply(*monster_);
  EXPECT_EQ(target.mp, 30);
  EXPECT_EQ(attacker.mp, 100);  // held at the maximum
  EXPECT_EQ(Popups().back()->script, GameScript_Get(20002));

  // A negative percent moves nothing.
  UseEffect(9, FK_DRAIN, FS_HP_DRAIN).amount = -50;
  target.hp = 30;
  Apply(*monster_);
  EXPECT_EQ(target.hp, 30);
}

TEST_F(FunctionsTest, RevivalOnlyRaisesAFallenMember) {
  EnterDuel();
  CharacterRecord& member = *member_->record;
  UseEffect(10, FK_CURE, FS_REVIVAL);
  member.maxHp = 10;
  // The member is fallen and the living count is 0. Revival must give 1 HP, count it alive again,
  // send it from ready back to charging, and set the weak pose.
  member.hp = 0;
  g_LivingPartyMembers = 0;
  member_->state = AS_READY;
  Apply(*member_);
  EXPECT_EQ(member.hp, 1);
  EXPECT_EQ(g_LivingPartyMembers, 1);
  EXPECT_EQ(member_->state, AS_CHARGING);
  EXPECT_EQ(member_->action, BATTLE_ACTION_WEAK);
  Apply(*member_);  // alive now: nothing
  EXPECT_EQ(g_LivingPartyMembers, 1);
  // A fallen monster stays at 0, so revival works on party members alone.
  monster_->record->hp = 0;
  Apply(*monster_);
  EXPECT_EQ(monster_->record->hp, 0);
}

TEST_F(FunctionsTest, SealsShareOneIconAndCuresRemoveIcons) {
  EnterDuel();
  CharacterRecord& record = *monster_->record;
  // FS_ALL_SEALS sets all four seal flags, and the escape seal takes the 4 turns. Applying it
  // twice still adds a single icon, which is owned by the monster.
  UseEffect(11, FK_SEAL, FS_ALL_SEALS).turns = 4;
  const std::int32_t sprites = game_->drawList->count;
  Apply(*monster_);
  Apply(*monster_);
  EXPECT_EQ(game_->drawList->count, sprites + 1);  // one icon, never two
  EXPECT_EQ(record.attackSealed + record.magicSealed + record.itemSealed + record.escapeSealed, 4);
  EXPECT_EQ(record.escapeSealTurns, 4);
  ASSERT_NE(monster_->sealIcon, nullptr);
  EXPECT_EQ(monster_->sealIcon->layer, STATUS_ICON_SPRITE_LAYER);
  EXPECT_EQ(monster_->sealIcon->owner, monster_);

  // The cure clears every seal flag, drops the icon pointer and removes its sprite from the draw
  // list.
  UseEffect(11, FK_CURE, FS_ALL_SEALS_CURE);
  Apply(*monster_);
  EXPECT_EQ(record.attackSealed + record.magicSealed + record.itemSealed + record.escapeSealed, 0);
  EXPECT_EQ(record.escapeSealTurns, 4);  // turns stay
  EXPECT_EQ(monster_->sealIcon, nullptr);
  EXPECT_EQ(game_->drawList->count, sprites);

  // A single magic seal sets only its own flag.
  UseEffect(11, FK_SEAL, FS_MAGIC_SEAL);
  Apply(*monster_);
  EXPECT_EQ(record.magicSealed, 1);
  EXPECT_EQ(record.attackSealed, 0);

  // An immune monster gets the miss text instead.
  record.monsterKind = MONSTER_KIND_IMMUNE;
  record.magicSealed = 0;
  Apply(*monster_);
  EXPECT_EQ(record.magicSealed, 0);
  EXPECT_EQ(LastPopup(), 0);

  ShowStatusIcon(game_, *monster_, 3);
  UseEffect(11, FK_CURE, FS_STUN);
  record.stunned = 1;
  // Curing the stun clears the flag and icon, returns the monster to idle and sets restoreAction
  // from 20 to -1.
  monster_->restoreAction = 20;
  Apply(*monster_);
  EXPECT_EQ(record.stunned, 0);
  EXPECT_EQ(monster_->stunIcon, nullptr);
  EXPECT_EQ(monster_->action, BATTLE_ACTION_IDLE);
  EXPECT_EQ(monster_->restoreAction, -1);
  ShowStatusIcon(game_, *monster_, 8);  // no such icon
}

TEST_F(FunctionsTest, DropsAndBoostsReplaceModifiersButNotForItems) {
  EnterDuel();
  CharacterRecord& record = *monster_->record;
  ToolFunctionRecord& drop = UseEffect(12, FK_STAT_DROP, FS_DEFENCE);
  drop.value = 7;
  drop.turns = 3;
  // A drop of 7 replaces the existing -2 rather than adding to it, and it sets its own turn count
  // of 3.
  record.defenceMod = -2;
  Apply(*monster_);
  EXPECT_EQ(record.defenceMod, -7);
  EXPECT_EQ(record.defenceModTurns, 3);
  UseEffect(12, FK_STAT_BOOST, FS_AGILITY).value = 5;
  // With the top bit set on the effect word, the boost leaves agilityMod at 0; plain row 12
  // applies the 5.
  g_BattleEffect |= static_cast<std::int32_t>(0x80000000U);
  Apply(*monster_);
  EXPECT_EQ(record.agilityMod, 0);
  g_BattleEffect = 12;
  Apply(*monster_);
  EXPECT_EQ(record.agilityMod, 5);

  // An HP boost heals out of the weak pose.
  UseEffect(12, FK_STAT_BOOST, FS_HP).value = 500;
  // Adding 500 to 50 HP stays under the 1000 max, giving 550, and any HP gain lifts the weak pose
  // back to idle.
  record.maxHp = 1000;
  record.hp = 50;
  monster_->action = BATTLE_ACTION_WEAK;
  Apply(*monster_);
  EXPECT_EQ(record.hp, 550);
  EXPECT_EQ(monster_->action, BATTLE_ACTION_IDLE);
  EXPECT_EQ(LastPopup(), 500);
}

TEST_F(FunctionsTest, AFunctionThatFellsCountsTheDeathOnce) {
  EnterDuel();
  CharacterRecord& record = *monster_->record;
  record.expReward = 11;
  // A negative HP boost to 0 is a death like a kill.
  UseEffect(13, FK_STAT_BOOST, FS_HP).value = -20000;
  Apply(*monster_);
  EXPECT_EQ(record.hp, 0);
  // The death is counted as a kill would be: the living monsters drop to 0 and the monster's
  // expReward of 11 joins the experience sum.
  EXPECT_EQ(g_LivingMonsters, 0);
  EXPECT_EQ(g_BattleExpSum, 11);
  Apply(*monster_);  // fallen: nothing more
  EXPECT_EQ(g_LivingMonsters, 0);

  // The instant kill: a member falls and charges with an empty gauge.
  UseEffect(13, FK_KILL, FS_INSTANT_DEATH);
  member_->state = AS_READY;
  member_->gauge = 50.0F;
  // The instant kill must also empty the member's gauge from 50 and send it from ready to
  // charging, with the hurt pose and no living members left.
  Apply(*member_);
  EXPECT_EQ(member_->record->hp, 0);
  EXPECT_EQ(member_->state, AS_CHARGING);
  EXPECT_EQ(member_->gauge, 0.0F);
  EXPECT_EQ(member_->action, BATTLE_ACTION_HURT);
  EXPECT_EQ(g_LivingPartyMembers, 0);
}

TEST_F(FunctionsTest, KillsSkipImmuneMonstersAndOtherSubtypes) {
  EnterDuel();
  CharacterRecord& record = *monster_->record;
  record.monsterKind = MONSTER_KIND_IMMUNE;
  UseEffect(14, FK_KILL, FS_INSTANT_DEATH);
  // The immune monster keeps its 10000 HP. Kill subtype 18 does nothing to a normal monster, and
  // neither case adds a popup.
  Apply(*monster_);
  EXPECT_EQ(record.hp, 10000);
  record.monsterKind = 0;
  UseEffect(14, FK_KILL, 18);
  Apply(*monster_);
  EXPECT_EQ(record.hp, 10000);
  EXPECT_EQ(PopupCount(), 0U);
}

TEST_F(FunctionsTest, StealTakesEachDropThenShowsNothing) {
  // Texts 501 and 502 name tool rows 3 and 6. Each steal label is text 980 followed by the item's
  // name, and text 985 is used once the drops are empty.
  texts_.Set(980, "GOT ");
  texts_.Set(985, "NOTHING");
  texts_.Set(501, "SWORD");
  texts_.Set(502, "SHIELD");
  g_ToolTable[3].id = 3;
  g_ToolTable[3].nameTextId = 501;
  g_ToolTable[6].id = 6;
  g_ToolTable[6].nameTextId = 502;
  EnterDuel();
  CharacterRecord& record = *monster_->record;
  record.dropItems[0] = 3;
  record.dropItems[1] = 6;
  UseEffect(15, FK_STEAL, 0);
  const char* expected[] = {"GOT SWORD", "GOT SHIELD", "NOTHING"};
  // Each call steals the next drop, so three calls give both items and then the empty text. Every
  // label carries the same tint and the same colour prefix.
  for (const char* text : expected) {
    Apply(*monster_);
    Sprite& label = *Popups().back();
    EXPECT_EQ(label.tintR, 255);
    EXPECT_EQ(label.tintB, 197);
    EXPECT_EQ(DrawnText(label), std::string("-c255254197") + text);
  }
  // Stolen drop slots become -1, and both items land in the bag.
  EXPECT_EQ(record.dropItems[0], -1);
  EXPECT_EQ(record.dropItems[1], -1);
  EXPECT_GE(FindInventoryItem(game_->bag, 3), 0);
  EXPECT_GE(FindInventoryItem(game_->bag, 6), 0);
  EXPECT_EQ(Popups()[Popups().size() - 2]->tintR, 102);

  // An id outside the item table counts as nothing, for the steal and the label.
  record.dropItems[0] = 5000;
  Apply(*monster_);
  EXPECT_EQ(record.dropItems[0], 5000);
  ShowColouredLabel(game_, 5000, 0, 0);
  EXPECT_EQ(DrawnText(*Popups().back()), "-c255254197NOTHING");
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
