// Whole computer turns in a fixture battle with the real launchers: the bank
// of the turn, the fallbacks to the plain attack, magics and items reaching
// their launchers, and the AI state when an actor leaves.
#include "ai_test_support.h"
#include "battle/ai_targets.h"
#include "battle/battle_ai.h"
#include "battle/battle_events.h"
#include "battle/battle_launch_test_support.h"
#include "battle/battle_tick.h"
#include "engine/int_stack.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using datakit::NO_SCRIPT;
using datakit::ScriptBankBuilder;
using datakit::ScriptLabel;

constexpr std::int32_t kBankText = 6450;
constexpr std::int32_t kPoisonEffect = 5;
constexpr std::int32_t kPoisonMagic = 7;
constexpr std::int32_t kHerb = 9;

class AiTurnTest : public BattleLaunchTest {
 protected:
  void SetUp() override {
    BattleLaunchTest::SetUp();
    MakeMagic(0, 1, 0);  // everyone's basic attack
    MakeEffect(1).kind = 12;
    MakeEffect(kPoisonEffect);
    g_ToolFunctionTable[kPoisonEffect].kind = 9;
    g_ToolFunctionTable[kPoisonEffect].subtype = 8;
    MagicRecord& poison = MakeMagic(kPoisonMagic, kPoisonEffect, 6);
    poison.side = 2;
    poison.targetPattern = 1;
    ItemRecord& herb = g_ToolTable[kHerb];
    herb.id = kHerb;
    herb.hpRestore = 30;
    herb.scope = 1;
    herb.targetKind = 1;
    herb.usable = 1;
    herb.effect = 1;
    EnterFullBattle();
    AiState_Clear();
    ResetGameRand();
  }

  // Writes the bank as the file of text kBankText; the texts are loaded again.
  void UseBank(ScriptBankBuilder& builder, std::int32_t textId = kBankText) {
    datakit::ScriptBankImage image;
    std::vector<std::string> errors;
    ASSERT_TRUE(builder.Build(image, errors)) << (errors.empty() ? "" : errors[0]);
    const std::string file = "ai" + std::to_string(textId) + ".scr";
    ASSERT_TRUE(datakit::WriteScriptBank(file, image));
    SetText(textId, file);
  }
  void SetText(std::int32_t textId, const std::string& text) {
    texts_.Set(textId, text);
    ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts_));
    ASSERT_TRUE(TextRes_Load(&game_->textRes, "StrRes.bin"));
  }

  // The actor attacks `target`: acting, its sprite aimed there, the clock stopped.
  void ExpectAttack(const Actor& actor, const Actor* target) {
    EXPECT_EQ(actor.state, AS_ACTING);
    EXPECT_EQ(game_->actionDone, 0);
    ASSERT_NE(actor.sprite, nullptr);
    EXPECT_EQ(actor.sprite->targets[0], target);
    EXPECT_EQ(game_->battleActors->cursor, &actor);
  }
  void ExpectPass(const Actor& actor) {
    EXPECT_EQ(actor.state, AS_CHARGING);
    EXPECT_EQ(actor.gauge, 0.0F);
    EXPECT_EQ(game_->actionDone, 1);
  }
};

// Living members in list order: slots 0, 1, 2 and 5; from state 1 the first
// draw, 41 mod 4 = 1, picks slot 1.
TEST_F(AiTurnTest, TurnsWithoutAUsableScriptAttackARandomLivingMember) {
  struct Case {
    const char* what;
    std::int32_t textId;
    std::vector<std::int32_t> words;  // script 0, empty: no bank file
    const char* file;
  };
  const Case cases[] = {
      {"no script", -1, {}, nullptr},
      {"a missing text", 6451, {}, nullptr},
      {"a missing file", 6452, {}, "absent.scr"},
      {"opcode 417", kBankText, {417, 0}, nullptr},
      {"the end of the script", kBankText, {416, 2, 5000, 1}, nullptr},
      {"no item of the class", kBankText, {413, 3, AI_CLASS_STUN, 0, 0}, nullptr},
  };
  for (const Case& c : cases) {
    Actor& monster = *Monster(0);
    monster.state = AS_READY;
    monster.record->aiScriptTextId = c.textId;
    if (!c.words.empty()) {
      datakit::ScriptBankImage image;
      image.scripts[0] = c.words;
      ASSERT_TRUE(datakit::WriteScriptBank("raw.scr", image));
      SetText(kBankText, "raw.scr");
    } else if (c.file != nullptr) {
      SetText(c.textId, c.file);
    }
    game_->actionDone = 1;
    ResetGameRand();
    AiTakeTurn(game_, monster);
    ExpectAttack(monster, Member(1));
    EXPECT_EQ(g_BattleDamageBonus, 1) << c.what;
  }
}

TEST_F(AiTurnTest, NothingHappensWhileASideHasNoLivingActor) {
  Actor& monster = *Monster(0);
  monster.state = AS_READY;
  g_LivingPartyMembers = 0;
  AiTakeTurn(game_, monster);
  EXPECT_EQ(monster.state, AS_READY);
  EXPECT_EQ(game_->actionDone, 1);
}

// The confusion bank replaces the actor's own: this one strikes the weakest
// of its own side.
TEST_F(AiTurnTest, AConfusedMemberRunsTheConfusionBank) {
  ScriptBankBuilder own;
  own.Script(own.ScriptAt(0)).AiOp(AI_PASS, {});
  UseBank(own);
  ScriptBankBuilder confusion;
  confusion.Script(confusion.ScriptAt(0))
      .AiOp(AI_SELECT_TARGET, {AI_SIDE_OWN, AI_PICK_LOWEST_HP, NO_SCRIPT})
      .AiOp(AI_ATTACK, {});
  UseBank(confusion, AI_CONFUSION_BANK_TEXT);
  Actor& member = *Member(0);
  member.state = AS_READY;
  member.record->aiScriptTextId = kBankText;
  member.record->confused = 1;
  Member(2)->record->hp = 40;
  AiTakeTurn(game_, member);
  ExpectAttack(member, Member(2));
}

TEST_F(AiTurnTest, AnAutoBattleMemberActsWhenReadyInTheFrame) {
  Actor& member = *Member(0);
  member.record->autoBattle = 1;
  member.state = AS_READY;
  ResetGameRand();
  std::int32_t request = 0;
  UpdateBattleActors(game_, request);
  EXPECT_EQ(member.state, AS_ACTING);
  EXPECT_EQ(member.sprite->targets[0]->side, 1);
  EXPECT_GT(member.sprite->targets[0]->record->hp, 0);
}

class AiTurnScriptTest : public AiTurnTest {
 protected:
  // Monster 0 runs script 0 of `builder`.
  Actor& TakeTurn(ScriptBankBuilder& builder) {
    UseBank(builder);
    Actor& monster = *Monster(0);
    monster.state = AS_READY;
    monster.record->aiScriptTextId = kBankText;
    AiTakeTurn(game_, monster);
    return monster;
  }
};

TEST_F(AiTurnScriptTest, AttackWithoutATargetAttacksARandomLivingMember) {
  ScriptBankBuilder builder;
  builder.Script(builder.ScriptAt(0)).AiOp(AI_ATTACK, {});
  g_AiTarget = nullptr;
  ExpectAttack(TakeTurn(builder), Member(1));
}

TEST_F(AiTurnScriptTest, AReachableSelectionThenTheAttack) {
  Member(5)->record->hp = 5;  // behind slot 2: shielded
  Member(1)->record->hp = 50;
  ScriptBankBuilder builder;
  builder.Script(builder.ScriptAt(0))
      .AiOp(AI_SELECT_REACHABLE_TARGET, {AI_SIDE_OPPOSING, AI_PICK_LOWEST_HP, NO_SCRIPT})
      .AiOp(AI_ATTACK, {});
  ExpectAttack(TakeTurn(builder), Member(1));
}

TEST_F(AiTurnScriptTest, CastingAMagicOfAClassOrByNumber) {
  Monster(0)->record->magics[3] = kPoisonMagic;
  Monster(0)->record->mp = 20;
  for (const AiOpcode opcode : {AI_CAST_MAGIC_CLASS, AI_CAST_MAGIC}) {
    ScriptBankBuilder builder;
    auto& script = builder.Script(builder.ScriptAt(0))
                       .AiOp(AI_SELECT_TARGET, {AI_SIDE_OPPOSING, AI_PICK_LOWEST_DEFENCE, 0});
    if (opcode == AI_CAST_MAGIC) {
      script.AiOp(AI_CAST_MAGIC, {kPoisonMagic});
    } else {
      script.AiOp(AI_CAST_MAGIC_CLASS, {AI_CLASS_POISON, AI_ANY_PATTERN, 0});
    }
    // Even under a magic seal.
    Monster(0)->record->magicSealed = 1;
    Actor& monster = TakeTurn(builder);
    ExpectAttack(monster, Member(0));
    EXPECT_EQ(g_BattleMagic, kPoisonMagic) << opcode;
    EXPECT_EQ(monster.record->mp, opcode == AI_CAST_MAGIC_CLASS ? 14 : 8);
    game_->actionDone = 1;
  }
}

TEST_F(AiTurnScriptTest, AClassMagicNotKnownAttacksTheTarget) {
  ScriptBankBuilder builder;
  builder.Script(builder.ScriptAt(0))
      .AiOp(AI_SELECT_TARGET, {AI_SIDE_OPPOSING, AI_PICK_LOWEST_DEFENCE, 0})
      .AiOp(AI_CAST_MAGIC_CLASS, {AI_CLASS_POISON, AI_ANY_PATTERN, 0});
  Actor& monster = TakeTurn(builder);
  ExpectAttack(monster, Member(0));
  EXPECT_EQ(monster.record->mp, 50);
}

// Drop entry 1 holds the herb; the monster gives it to the ally below half
// HP, under an item seal too, and can no longer drop it.
TEST_F(AiTurnScriptTest, AMonsterGivesItsDropToAWoundedAlly) {
  Monster(0)->record->dropItems[1] = kHerb;
  Monster(0)->record->itemSealed = 1;
  Monster(3)->record->hp = 20;
  ScriptBankBuilder builder;
  const ScriptLabel entry = builder.ScriptAt(0);
  const ScriptLabel give = builder.NewScript();
  builder.Script(entry)
      .AiOp(AI_IF_HAS_ITEM_CLASS, {AI_CLASS_HP_RECOVERY, 0, give})
      .AiOp(AI_PASS, {});
  builder.Script(give)
      .AiOp(AI_SELECT_TARGET, {AI_SIDE_OWN, AI_PICK_FIRST_BELOW_HALF_HP, NO_SCRIPT})
      .AiOp(AI_USE_ITEM_CLASS, {AI_CLASS_HP_RECOVERY, 0, 0});
  Actor& monster = TakeTurn(builder);
  EXPECT_EQ(monster.state, AS_USING_ITEM);
  EXPECT_EQ(game_->actionDone, 0);
  EXPECT_EQ(monster.record->dropItems[1], -1);
  EXPECT_EQ(Monster(3)->record->hp, 50);
}

TEST_F(AiTurnScriptTest, AMemberTakesTheItemFromTheBag) {
  game_->bag[12] = g_ToolTable[kHerb];
  game_->bag[12].count = 3;
  Member(2)->record->hp = 10;
  ScriptBankBuilder builder;
  builder.Script(builder.ScriptAt(0))
      .AiOp(AI_SELECT_TARGET, {AI_SIDE_OWN, AI_PICK_LOWEST_HP, NO_SCRIPT})
      .AiOp(AI_USE_ITEM_CLASS, {AI_CLASS_HP_RECOVERY, 0, 0});
  UseBank(builder);
  Actor& member = *Member(0);
  member.state = AS_READY;
  member.record->aiScriptTextId = kBankText;
  AiTakeTurn(game_, member);
  EXPECT_EQ(member.state, AS_USING_ITEM);
  EXPECT_EQ(game_->bag[12].count, 2);
  EXPECT_EQ(Member(2)->record->hp, 40);
}

// An item for the opposing side goes to a random living member (41 mod 4 = 1:
// slot 1), whatever the script selected; one draw.
TEST_F(AiTurnScriptTest, AnOpposingItemIsRetargetedAtRandom) {
  ItemRecord& dart = g_ToolTable[kHerb];
  dart.scope = 2;
  dart.hpRestore = -10;
  Monster(0)->record->dropItems[0] = kHerb;
  ScriptBankBuilder builder;
  builder.Script(builder.ScriptAt(0))
      .AiOp(AI_SELECT_TARGET, {AI_SIDE_OPPOSING, AI_PICK_SELF, NO_SCRIPT})
      .AiOp(AI_USE_ITEM_CLASS, {AI_CLASS_DAMAGE, 0, 0});
  Actor& monster = TakeTurn(builder);
  EXPECT_EQ(monster.state, AS_USING_ITEM);
  const std::vector<Sprite*> effects = EffectSprites();
  ASSERT_EQ(effects.size(), 1U);
  EXPECT_EQ(Targets(*effects[0]), std::vector<Actor*>{Member(1)});
  EXPECT_EQ(monster.record->dropItems[0], -1);
}

// Without a target, an item that needs none is used all the same: one for
// the opposing side on a random living member (41 mod 4 = 1: slot 1), a
// deferred one by the monster itself, one for all its allies on them.
TEST_F(AiTurnScriptTest, ItemsThatNeedNoTargetAreUsedWithoutOne) {
  ItemRecord& item = g_ToolTable[kHerb];
  ScriptBankBuilder builder;
  builder.Script(builder.ScriptAt(0)).AiOp(AI_USE_ITEM_CLASS, {AI_CLASS_HP_RECOVERY, 0, 0});
  struct Case {
    std::int32_t scope, targetKind;
  };
  for (const Case c : {Case{2, 1}, Case{1, 0}, Case{1, 4}}) {
    item.scope = c.scope;
    item.targetKind = c.targetKind;
    Monster(0)->record->dropItems[0] = kHerb;
    g_AiTarget = nullptr;
    game_->actionDone = 1;
    ResetGameRand();
    Actor& monster = TakeTurn(builder);
    EXPECT_EQ(monster.state, AS_USING_ITEM) << c.scope;
    EXPECT_EQ(monster.record->dropItems[0], -1) << c.scope;
    if (c.scope == 2) {
      const std::vector<Sprite*> effects = EffectSprites();
      ASSERT_EQ(effects.size(), 1U);
      EXPECT_EQ(Targets(*effects[0]), std::vector<Actor*>{Member(1)});
    }
  }
}

// Without a target, a magic or an item for one ally makes the plain attack on
// a random living member (41 mod 4 = 1: slot 1) and spends nothing.
TEST_F(AiTurnScriptTest, WithoutATargetOneAllysMagicOrItemMakesThePlainAttack) {
  MagicRecord& mend = MakeMagic(8, kPoisonEffect, 6);
  mend.side = 1;
  mend.targetPattern = 1;
  Actor& monster = *Monster(0);
  monster.record->magics[3] = 8;
  monster.record->mp = 20;
  for (const AiOpcode opcode : {AI_CAST_MAGIC, AI_USE_ITEM_CLASS}) {
    SCOPED_TRACE(opcode);
    monster.record->dropItems[0] = kHerb;  // scope 1, target kind 1
    g_AiTarget = nullptr;
    game_->actionDone = 1;
    ResetGameRand();
    ScriptBankBuilder builder;
    if (opcode == AI_CAST_MAGIC) {
      builder.Script(builder.ScriptAt(0)).AiOp(AI_CAST_MAGIC, {8});
    } else {
      builder.Script(builder.ScriptAt(0)).AiOp(AI_USE_ITEM_CLASS, {AI_CLASS_HP_RECOVERY, 0, 0});
    }
    ExpectAttack(TakeTurn(builder), Member(1));
    EXPECT_EQ(g_BattleMagic, 0);
    EXPECT_EQ(monster.record->mp, 20);
    EXPECT_EQ(monster.record->dropItems[0], kHerb);
  }
}

// Without a target, 405 draws its pick first: a magic on one actor then
// makes the plain attack with the next draw; one on the whole side is cast.
TEST_F(AiTurnScriptTest, AClassMagicWithoutATargetPicksFirst) {
  MagicRecord& storm = MakeMagic(8, kPoisonEffect, 6);
  storm.side = 2;
  storm.targetPattern = 4;
  Monster(0)->record->mp = 20;
  ResetGameRand();
  GameRand();
  const Actor* living[] = {Member(0), Member(1), Member(2), Member(5)};
  const Actor* attacked = living[GameRand() % 4];
  struct Case {
    std::int32_t magic;
    std::int32_t battleMagic;
    const Actor* target;
  };
  for (const Case c : {Case{kPoisonMagic, 0, attacked}, Case{8, 8, nullptr}}) {
    Monster(0)->record->magics[3] = c.magic;
    g_AiTarget = nullptr;
    game_->actionDone = 1;
    ResetGameRand();
    ScriptBankBuilder builder;
    builder.Script(builder.ScriptAt(0))
        .AiOp(AI_CAST_MAGIC_CLASS, {AI_CLASS_POISON, AI_ANY_PATTERN, 0});
    Actor& monster = TakeTurn(builder);
    EXPECT_EQ(monster.state, AS_ACTING) << c.magic;
    EXPECT_EQ(g_BattleMagic, c.battleMagic) << c.magic;
    if (c.target != nullptr) {
      EXPECT_EQ(monster.sprite->targets[0], c.target);
      EXPECT_EQ(monster.record->mp, 20);
    } else {
      EXPECT_EQ(monster.record->mp, 14);
    }
  }
}

// A selection stays the target until the next one: another actor's plain
// attack scans without taking it, and a later 404 strikes it, drawing nothing.
TEST_F(AiTurnScriptTest, TheTargetOutlastsAnotherActorsScan) {
  Member(2)->record->hp = 50;
  ScriptBankBuilder select;
  select.Script(select.ScriptAt(0))
      .AiOp(AI_SELECT_TARGET, {AI_SIDE_OPPOSING, AI_PICK_LOWEST_HP, NO_SCRIPT})
      .AiOp(AI_PASS, {});
  TakeTurn(select);
  ASSERT_EQ(g_AiTarget, Member(2));
  Actor& other = *Monster(2);
  other.state = AS_READY;
  other.record->aiScriptTextId = -1;
  AiTakeTurn(game_, other);  // the plain attack scans and draws
  ASSERT_EQ(other.state, AS_ACTING);
  game_->actionDone = 1;
  ScriptBankBuilder attack;
  attack.Script(attack.ScriptAt(0)).AiOp(AI_ATTACK, {});
  const std::uint32_t before = GameRandState();
  ExpectAttack(TakeTurn(attack), Member(2));
  EXPECT_EQ(GameRandState(), before);
}

// A scope with no launcher passes the turn and keeps the item.
TEST_F(AiTurnScriptTest, AnItemWithoutALauncherPassesAndStays) {
  g_ToolTable[kHerb].scope = 3;
  Monster(0)->record->dropItems[0] = kHerb;
  ScriptBankBuilder builder;
  builder.Script(builder.ScriptAt(0))
      .AiOp(AI_SELECT_TARGET, {AI_SIDE_OWN, AI_PICK_SELF, NO_SCRIPT})
      .AiOp(AI_USE_ITEM_CLASS, {AI_CLASS_HP_RECOVERY, 0, 0});
  Actor& monster = TakeTurn(builder);
  ExpectPass(monster);
  EXPECT_EQ(monster.record->dropItems[0], kHerb);
}

// The removal step forgets the leaver: a later turn's 404 makes the plain
// attack instead of reaching through the stale pointer.
TEST_F(AiTurnScriptTest, ATargetThatLeftTheBattleIsForgotten) {
  Actor* leaver = Member(2);
  ASSERT_NE(AiSelectTarget(game_, *Monster(0), AI_SIDE_OPPOSING, AI_PICK_LOWEST_HP), nullptr);
  g_AiTarget = leaver;
  ASSERT_EQ(g_AiSlotTargets[2], leaver);
  IntStack_Push(leaver->events, BEV_REMOVE);
  std::int32_t request = 0;
  UpdateBattleActors(game_, request);
  EXPECT_EQ(g_AiTarget, nullptr);
  EXPECT_EQ(g_AiSlotTargets[2], nullptr);
  for (const Actor* entry : g_AiLivingTargets) {
    EXPECT_NE(entry, leaver);
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
