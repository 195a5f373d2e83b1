// A seeded battle of the kit fixture in which nobody waits for the player:
// both members on auto-battle with a bank of their own, the two slimes with
// theirs, every turn chosen by the scripts. It is played to its end (the
// reward panel confirmed, the battle left) and every frame in which an actor
// or the battle changed (gauges aside) is written as text and compared with
// tests/battle/golden/battle_ai_trace.txt: the frame header, the AI's last
// target and the pending effect, then each actor's line.
//
// The members' bank: the mend on the first member below half HP while it can
// be cast, else the basic attack on the reachable monster with the lowest HP.
// The slimes' bank: their herb on the first slime below half HP while they
// carry it; else the reachable member with the lowest HP, poisoned 30 % of
// the time while the venom is known, attacked otherwise.
//
// When a change is meant, regenerate the file:
//   QUORVEL_UPDATE_GOLDEN=1 ctest --preset asan -R battle.BattleAiGoldenTest
// and read the difference (who acts, on whom, with what) before committing.
#include <sstream>
#include <string>

#include "ai_test_support.h"
#include "battle/ai_state.h"
#include "battle/battle_flow.h"
#include "battle/battle_globals.h"
#include "battle/battle_hit.h"
#include "battle/battle_trace_support.h"
#include "engine/input.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using datakit::NO_SCRIPT;
using datakit::ScriptBankBuilder;
using datakit::ScriptLabel;

constexpr const char* kGoldenFile = "tests/battle/golden/battle_ai_trace.txt";
constexpr int kFrameLimit = 3000;

// Magic, effect and item rows, animation scripts and bank texts of the
// fixture.
constexpr std::int32_t kVenom = 10;
constexpr std::int32_t kMend = 11;
constexpr std::int32_t kStrikeEffect = 0;
constexpr std::int32_t kPoisonEffect = 1;
constexpr std::int32_t kHealEffect = 2;
constexpr std::int32_t kHerb = 3;
constexpr std::int32_t kStrikeScript = 900;
constexpr std::int32_t kFunctionScript = 901;
constexpr std::int32_t kItemEffectScript = 902;
constexpr std::int32_t kMemberBankText = 7100;
constexpr std::int32_t kSlimeBankText = 7101;

CharacterRecord Fighter(std::int32_t id, std::int32_t hp, std::int32_t attack, std::int32_t defence,
                        std::int32_t speed) {
  CharacterRecord record{};
  record.id = id;
  record.level = 4;
  record.hp = record.maxHp = hp;
  record.mp = record.maxMp = 20;
  record.attack = record.baseAttack = attack;
  record.defence = record.baseDefence = defence;
  record.speed = record.baseSpeed = speed;
  record.autoBattle = 1;
  record.nextLevelExp = 99999;
  for (std::int32_t& magic : record.magics) {
    magic = -1;
  }
  record.dropItems[0] = record.dropItems[1] = -1;
  return record;
}

std::string TargetText(const Actor* actor) {
  if (actor == nullptr || actor->record == nullptr) {
    return "none";
  }
  return std::to_string(actor->side) + "/" + std::to_string(actor->record->formationSlot);
}

class BattleAiGoldenTest : public AiTest {
 protected:
  void Build() {
    datakit::BattleFixture fixture;
    CharacterRecord knight = Fighter(1, 70, 11, 9, 12);
    knight.aiScriptTextId = kMemberBankText;
    CharacterRecord healer = Fighter(2, 50, 10, 8, 9);
    healer.aiScriptTextId = kMemberBankText;
    healer.magics[0] = kMend;
    CharacterRecord slime = Fighter(50, 110, 11, 8, 10);
    slime.aiScriptTextId = kSlimeBankText;
    slime.magics[0] = kVenom;
    slime.dropItems[0] = kHerb;
    const std::int32_t rows[] = {fixture.AddMember(knight), fixture.AddMember(healer)};
    const std::int32_t slimes[] = {fixture.AddMonster(slime, 0), fixture.AddMonster(slime, 2)};
    // A fallen slime leaves the battle, as the victory waits for.
    for (const std::int32_t row : slimes) {
      std::string error;
      ASSERT_TRUE(
          fixture.SetActionScript(row, datakit::BATTLE_POSE_FALLEN, kLeavingFallScript, error))
          << error;
    }
    LoadFixture(fixture);
    AddFixtureMember(0, rows[0]);
    AddFixtureMember(3, rows[1]);  // behind the knight
    SetTables();
    WriteBanks();
  }

  static void SetTables() {
    // The hurt actor's way back to the pose its HP gives.
    SetScript(BATTLE_HURT_RECOVER_SCRIPT, "Message 3\nClear");
    SetScript(kStrikeScript, "Message 2\nMessage 1\nSetFlag 1\nClear");
    SetScript(kFunctionScript, "Message 7\nSetFlag 1\nClear");
    SetScript(kItemEffectScript, "Play 0 0 0 2 2\nMessage 7\nEnd");
    const auto magic = [](std::int32_t row, std::int32_t side, std::int32_t effect,
                          std::int32_t script) {
      MagicRecord& m = SetScriptedMagic(row, script);
      m.side = side;
      m.effect = effect;
      m.targetPattern = 1;
      return &m;
    };
    magic(0, 2, kStrikeEffect, kStrikeScript);  // every fighter's basic attack
    magic(kVenom, 2, kPoisonEffect, kFunctionScript)->mpCost = 6;
    magic(kMend, 1, kHealEffect, kFunctionScript)->mpCost = 8;
    ToolFunctionRecord& strike = g_ToolFunctionTable[kStrikeEffect];
    strike = ToolFunctionRecord{};
    strike.kind = 12;
    strike.chance = 100;
    ToolFunctionRecord& poison = g_ToolFunctionTable[kPoisonEffect];
    poison = ToolFunctionRecord{};
    poison.kind = 9;
    poison.subtype = 8;
    poison.chance = 100;
    poison.turns = 3;
    ToolFunctionRecord& heal = g_ToolFunctionTable[kHealEffect];
    heal = ToolFunctionRecord{};
    heal.kind = 11;
    heal.subtype = 13;
    heal.chance = 100;
    heal.value = 20;
    heal.effectPicture = 7000;
    heal.effectScript = kItemEffectScript;
    ItemRecord& herb = g_ToolTable[kHerb];
    herb = ItemRecord{};
    herb.id = kHerb;
    herb.scope = 1;
    herb.targetKind = 1;
    herb.usable = 1;
    herb.effect = kHealEffect;
    herb.hpRestore = 15;
  }

  void WriteBanks() {
    ScriptBankBuilder members;
    const ScriptLabel entry = members.ScriptAt(0);
    const ScriptLabel strike = members.NewScript();
    members.Script(entry)
        .AiOp(AI_SELECT_TARGET, {AI_SIDE_OWN, AI_PICK_FIRST_BELOW_HALF_HP, strike})
        .AiOp(AI_IF_CAN_CAST, {kMend, strike})
        .AiOp(AI_CAST_MAGIC, {kMend});
    members.Script(strike)
        .AiOp(AI_SELECT_REACHABLE_TARGET, {AI_SIDE_OPPOSING, AI_PICK_LOWEST_HP, NO_SCRIPT})
        .AiOp(AI_ATTACK, {});
    WriteBank(members, "member.scr", kMemberBankText);

    ScriptBankBuilder slimes;
    const ScriptLabel herbs = slimes.ScriptAt(0);
    const ScriptLabel offence = slimes.NewScript();
    const ScriptLabel bite = slimes.NewScript();
    slimes.Script(herbs)
        .AiOp(AI_IF_HAS_ITEM_CLASS, {AI_CLASS_HP_RECOVERY, 0, offence})
        .AiOp(AI_SELECT_TARGET, {AI_SIDE_OWN, AI_PICK_FIRST_BELOW_HALF_HP, offence})
        .AiOp(AI_USE_ITEM_CLASS, {AI_CLASS_HP_RECOVERY, 0, 0});
    slimes.Script(offence)
        .AiOp(AI_SELECT_REACHABLE_TARGET, {AI_SIDE_OPPOSING, AI_PICK_LOWEST_HP, NO_SCRIPT})
        .AiOp(AI_IF_KNOWS_MAGIC_CLASS, {AI_CLASS_POISON, AI_ANY_PATTERN, bite})
        .AiOp(AI_IF_RANDOM, {30, bite})
        .AiOp(AI_CAST_MAGIC_CLASS, {AI_CLASS_POISON, AI_ANY_PATTERN, 0});
    slimes.Script(bite).AiOp(AI_ATTACK, {});
    WriteBank(slimes, "slime.scr", kSlimeBankText);
  }

  // What a frame shows apart from the gauges' growth.
  std::string Key() {
    std::ostringstream key;
    key << game_->state << " " << game_->battlePhase << " " << int{game_->actionDone} << " "
        << TargetText(g_AiTarget) << " " << g_BattleEffect;
    if (game_->battleActors != nullptr) {
      for (const Actor* actor : BattleActors()) {
        const CharacterRecord& r = *actor->record;
        key << " | " << actor->state << " " << actor->action << " " << r.hp << " " << r.mp << " "
            << r.poisoned << r.poisonTurns << " " << r.dropItems[0];
      }
    }
    return key.str();
  }

  std::string FrameLines(int frame) {
    std::ostringstream lines;
    lines << TraceFrameHeader(game_, frame) << "\n";
    lines << "  ai " << TargetText(g_AiTarget) << " effect " << TraceHex(g_BattleEffect)
          << " magic " << g_BattleMagic << "\n";
    lines << TraceActorLines(game_);
    return lines.str();
  }
};

TEST_F(BattleAiGoldenTest, AnAllAutoBattleFightMatchesTheCheckedInTraceToItsEnd) {
  Build();
  ResetGameRand();
  ASSERT_TRUE(Enter());
  std::string trace;
  const int frame = TraceChangedFrames(
      game_, kFrameLimit,
      [this] {
        // Nobody clicks but to confirm the reward panel.
        game_->mouseX = game_->mouseY = 0;
        game_->inputBits = game_->battlePhase == BS_REWARDS ? MB_RIGHT_CLICK : 0;
      },
      [this] { return Key(); }, [this](int n) { return FrameLines(n); }, trace);
  ASSERT_LE(frame, kFrameLimit) << "the battle did not end";
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_BATTLE_OUTCOME], 1) << "the party did not win";
  ExpectGoldenTrace(trace, kGoldenFile);
}

// A counter-attack sets the attacker back to idle before its strike landed:
// its idle round then ends the action, and its gauge fills anew.
TEST_F(BattleAiGoldenTest, ACounteredAttackerEndsItsActionOnItsIdleRound) {
  Build();
  ResetGameRand();
  ASSERT_TRUE(Enter());
  Actor& knight = *BattleActors()[0];
  Actor& slime = *BattleActors()[2];
  for (int frame = 0; frame < 200 && knight.state != AS_ACTING; ++frame) {
    UpdateBattle(game_);
  }
  ASSERT_EQ(knight.state, AS_ACTING);
  Actor_StartCounter(game_, slime, knight);
  for (int frame = 0; frame < 100 && knight.state == AS_ACTING; ++frame) {
    UpdateBattle(game_);
  }
  EXPECT_EQ(knight.state, AS_CHARGING);
  EXPECT_EQ(knight.gauge, 0.0F);
  EXPECT_EQ(knight.action, BATTLE_ACTION_IDLE);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
