// A seeded battle of the kit fixture with two player commands, each chosen
// as the command menus choose them and launched by a click through the
// battle's own dispatcher: the first member casts a row magic on the
// monsters' front row, then the summoner calls the creature of the summon
// item in the bag into the free party slot 2. Every frame in which an actor
// or the battle changed (gauges aside) is written as text and compared with
// tests/battle/golden/battle_exchanges_trace.txt.
//
// When a change is meant, regenerate the file:
//   QUORVEL_UPDATE_GOLDEN=1 ctest --preset asan -R battle.BattleExchangeGoldenTest
// and read the difference (both front monsters hurt, the caster's and the
// summoner's MP down, the item gone, the creature in slot 2) before committing.
#include <sstream>
#include <string>
#include <vector>

#include "battle/battle_action_kind.h"
#include "battle/battle_globals.h"
#include "battle/battle_hit.h"
#include "battle/battle_magic_menu.h"
#include "battle/battle_ring.h"
#include "battle/battle_summon.h"
#include "battle/battle_target_modes.h"
#include "battle/battle_targets.h"
#include "battle/battle_test_support.h"
#include "battle/battle_trace_support.h"
#include "engine/input.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr const char* kGoldenFile = "tests/battle/golden/battle_exchanges_trace.txt";
constexpr int kFrames = 160;

constexpr std::int32_t kRowMagic = 20;
constexpr std::int32_t kSummonMagic = 46;  // the summoner's special skill
constexpr std::int32_t kStrikeEffect = 0;
constexpr std::int32_t kStrikeScript = 900;
constexpr std::int32_t kSummonScript = 901;
constexpr std::int32_t kSummonBagSlot = 5;
constexpr std::int32_t kFreeSlot = 2;
constexpr std::int32_t kMemberMp = 30;
constexpr std::int32_t kRowMagicCost = 7;
constexpr std::int32_t kSummonCost = 12;
constexpr std::int32_t kMonsterHp = 250;

CharacterRecord Fighter(std::int32_t id, std::int32_t hp, std::int32_t speed) {
  CharacterRecord record{};
  record.id = id;
  record.level = 4;
  record.hp = record.maxHp = hp;
  record.mp = record.maxMp = kMemberMp;
  record.attack = record.baseAttack = 12;
  record.defence = record.baseDefence = 6;
  record.speed = record.baseSpeed = speed;
  record.nextLevelExp = 99999;
  for (std::int32_t& magic : record.magics) {
    magic = -1;
  }
  return record;
}

// The steps of the two commands, in the order the player gives them.
enum class Step {
  kCasterReady,
  kCasterMenu,
  kCasterTarget,
  kSummonerReady,
  kSummonerMenu,
  kSummonerSlot,
  kDone
};

class BattleExchangeGoldenTest : public BattleTest {
 protected:
  void Build() {
    datakit::BattleFixture fixture;
    const std::int32_t caster = fixture.AddMember(Fighter(1, 80, 14));
    CharacterRecord summoner = Fighter(2, 70, 9);
    summoner.specialSkill = 2;
    const std::int32_t summonerRow = fixture.AddMember(summoner);
    fixture.AddMonster(Fighter(50, kMonsterHp, 2), 0);
    // Row 3 is the template a summoned creature fights with.
    ASSERT_EQ(fixture.AddMember(Fighter(3, 1, 0)), SUMMON_TEMPLATE_PERSON);
    fixture.AddMonster(Fighter(51, kMonsterHp, 2), 1);
    LoadFixture(fixture);
    AddFixtureMember(0, caster);
    AddFixtureMember(1, summonerRow);
    SetTables();
    ItemRecord& item = game_->bag[kSummonBagSlot];
    item = ItemRecord{};
    item.type = SUMMON_ITEM_MASK;
    item.count = 1;
    item.craftGrade = 3;
    item.hpRestore = 45;
    item.mpRestore = 10;
    item.attackBonus = 9;
    item.defenceBonus = 5;
    item.speedBonus = 8;
  }

  static void SetTables() {
    SetScript(BATTLE_HURT_RECOVER_SCRIPT, "Message 3\nClear");
    SetScript(kStrikeScript, "Message 2\nMessage 5\nSetFlag 1\nClear");
    SetScript(kSummonScript, "Wait 2\nSetFlag 1\nClear");
    const auto magic = [](std::int32_t row, std::int32_t pattern, std::int32_t script,
                          std::int32_t mpCost) {
      MagicRecord& m = SetScriptedMagic(row, script);
      m.side = 2;
      m.effect = kStrikeEffect;
      m.targetPattern = pattern;
      m.patternVariant = 1;
      m.mpCost = mpCost;
    };
    magic(kRowMagic, 2, kStrikeScript, kRowMagicCost);
    magic(kSummonMagic, 1, kSummonScript, kSummonCost);
    ToolFunctionRecord& strike = g_ToolFunctionTable[kStrikeEffect];
    strike = ToolFunctionRecord{};
    strike.kind = 12;
    strike.chance = 100;
  }

  Actor* Member(std::int32_t slot) {
    for (Actor* actor : BattleActors()) {
      if (actor->side == BATTLE_SIDE_PARTY && actor->battleSlot == slot) {
        return actor;
      }
    }
    return nullptr;
  }

  void ClickAt(BattlePoint point) {
    game_->mouseX = point.x;
    game_->mouseY = point.y;
    game_->inputBits = MB_LEFT_CLICK;
  }

  // The player's input for this frame: a click on the ready member, the
  // menu's choice once it is selected, then a click on the target.
  void Play(Step& step) {
    Actor& caster = *Member(0);
    Actor& summoner = *Member(1);
    switch (step) {
      case Step::kCasterReady:
      case Step::kSummonerReady: {
        Actor& member = step == Step::kCasterReady ? caster : summoner;
        if (game_->battleSelected == &member) {
          step = step == Step::kCasterReady ? Step::kCasterMenu : Step::kSummonerMenu;
        } else if (member.state == AS_READY && game_->actionDone != 0) {
          ClickAt(BattleSlotCentre(BATTLE_SIDE_PARTY, member.battleSlot));
        }
        break;
      }
      case Step::kCasterMenu:
        SetMagicTargetMode(game_, kRowMagic);
        BeginTargeting(game_, caster);
        step = Step::kCasterTarget;
        break;
      case Step::kCasterTarget:
        ClickAt(BattleSlotCentre(BATTLE_SIDE_MONSTERS, 0));
        step = Step::kSummonerReady;
        break;
      case Step::kSummonerMenu:
        g_BattleEffect = kSummonBagSlot;
        g_BattleActionKind = BA_SUMMON;
        BeginTargeting(game_, summoner);
        step = Step::kSummonerSlot;
        break;
      case Step::kSummonerSlot:
        ClickAt(BattleSlotCentre(BATTLE_SIDE_PARTY, kFreeSlot));
        step = Step::kDone;
        break;
      case Step::kDone:
        break;
    }
  }

  std::string Key() {
    std::ostringstream key;
    key << game_->state << " " << game_->battlePhase << " " << int{game_->actionDone} << " "
        << g_BattleEffect << " " << game_->bag[kSummonBagSlot].count;
    if (game_->battleActors != nullptr) {
      for (const Actor* actor : BattleActors()) {
        const CharacterRecord& r = *actor->record;
        key << " | " << actor->state << " " << actor->action << " " << r.hp << " " << r.mp;
      }
    }
    return key.str();
  }

  std::string FrameLines(int frame) {
    std::ostringstream lines;
    lines << TraceFrameHeader(game_, frame) << "\n";
    lines << "  kind " << g_BattleActionKind << " effect " << TraceHex(g_BattleEffect) << " magic "
          << g_BattleMagic << " summon item " << game_->bag[kSummonBagSlot].count << " selected "
          << (game_->battleSelected == nullptr ? -1 : game_->battleSelected->battleSlot) << "\n";
    lines << "  slots";
    if (game_->battleActors != nullptr) {
      for (const Actor* actor : BattleActors()) {
        lines << " " << actor->battleSlot;
      }
    }
    lines << "\n" << TraceActorLines(game_);
    return lines.str();
  }
};

TEST_F(BattleExchangeGoldenTest, ARowMagicAndASummonMatchTheCheckedInTrace) {
  Build();
  ResetGameRand();
  ASSERT_TRUE(Enter());
  GiveTheRingAButton();
  std::string trace;
  Step step = Step::kCasterReady;
  TraceChangedFrames(
      game_, kFrames,
      [this, &step] {
        game_->mouseX = game_->mouseY = game_->inputBits = 0;
        Play(step);
      },
      [this] { return Key(); }, [this](int n) { return FrameLines(n); }, trace);
  ASSERT_EQ(step, Step::kDone) << "a command was never given";
  // What the trace must show, should it ever be regenerated carelessly.
  const std::vector<Actor*> actors = BattleActors();
  ASSERT_EQ(actors.size(), 5U);
  EXPECT_LT(actors[2]->record->hp, kMonsterHp);
  EXPECT_LT(actors[3]->record->hp, kMonsterHp);
  EXPECT_EQ(actors[0]->record->mp, kMemberMp - kRowMagicCost);
  EXPECT_EQ(actors[1]->record->mp, kMemberMp - kSummonCost);
  EXPECT_EQ(game_->bag[kSummonBagSlot].count, 0);
  EXPECT_EQ(actors[4]->side, BATTLE_SIDE_PARTY);
  EXPECT_EQ(actors[4]->battleSlot, kFreeSlot);
  ExpectGoldenTrace(trace, kGoldenFile);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
