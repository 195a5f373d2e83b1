// A seeded battle of the kit fixture run for 200 frames, each frame's state
// written as text and compared with tests/battle/golden/battle_trace.txt: the
// generator state, phase, clock, entry count, living counts and variable 1,
// then per actor its state, action, gauge bits, HP, MP, turn count and
// statuses. Any change to the battle's arithmetic, its draws or their order
// shows as the first differing line.
//
// To widen the battle, add fighters in BuildTracedBattle or pointer input in
// kInputs. When a change is meant, regenerate the file:
//   QUORVEL_UPDATE_GOLDEN=1 ctest --preset asan -R battle.BattleGoldenTest
// and review the difference before committing it.
#include <sstream>
#include <string>

#include "battle/battle_test_support.h"
#include "battle/battle_trace_support.h"
#include "engine/input.h"
#include "engine/script_vars.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr int kFrames = 200;
constexpr const char* kGoldenFile = "tests/battle/golden/battle_trace.txt";

// Pointer input given to one frame (every other frame: pointer at (0, 0), no
// buttons).
struct FrameInput {
  int frame;
  std::int32_t x, y, buttons;
};

// A click on the first member's slot centre once gauges are full.
constexpr FrameInput kInputs[] = {
    {90, 419, 495, MB_LEFT_CLICK},
};

CharacterRecord Fighter(std::int32_t id, std::int32_t hp, std::int32_t maxHp, std::int32_t speed) {
  CharacterRecord record{};
  record.id = id;
  record.level = 4;
  record.hp = hp;
  record.maxHp = maxHp;
  record.mp = record.maxMp = 20;
  record.speed = speed;
  return record;
}

class BattleGoldenTest : public BattleTest {
 protected:
  // Three members (poisoned and unruly; stunned, weak and magic-sealed;
  // confused and fast) against a monster of level spread 2 and a slow one.
  void BuildTracedBattle() {
    datakit::BattleFixture fixture;
    CharacterRecord hero = Fighter(1, 120, 120, 0);
    hero.poisoned = 1;
    hero.poisonTurns = 4;
    hero.unruly = 1;
    hero.unrulyTurns = 6;
    CharacterRecord friendly = Fighter(2, 9, 100, 7);
    friendly.stunned = 1;
    friendly.stunTurns = 2;
    friendly.magicSealed = 1;
    friendly.magicSealTurns = 1;
    CharacterRecord scout = Fighter(3, 60, 60, 25);
    scout.confused = 1;
    scout.confusionTurns = 3;
    const std::int32_t rows[] = {fixture.AddMember(hero), fixture.AddMember(friendly),
                                 fixture.AddMember(scout)};
    fixture.AddMonster(Fighter(50, 40, 40, 3), 0, 2, 9);
    fixture.AddMonster(Fighter(51, 30, 30, -10), 4);
    LoadFixture(fixture);
    for (int slot = 0; slot < 3; ++slot) {
      AddFixtureMember(slot, rows[slot]);
    }
  }

  std::string FrameLines(int frame) {
    std::ostringstream lines;
    lines << TraceFrameHeader(game_, frame) << "\n";
    lines << TraceActorLines(game_);
    return lines.str();
  }
};

TEST_F(BattleGoldenTest, TwoHundredSeededFramesMatchTheCheckedInTrace) {
  BuildTracedBattle();
  ResetGameRand();
  std::string trace;
  ASSERT_TRUE(Enter());
  GiveTheRingAButton();
  trace += FrameLines(0);
  for (int frame = 1; frame <= kFrames; ++frame) {
    game_->mouseX = game_->mouseY = game_->inputBits = 0;
    for (const FrameInput& input : kInputs) {
      if (input.frame == frame) {
        game_->mouseX = input.x;
        game_->mouseY = input.y;
        game_->inputBits = input.buttons;
      }
    }
    if (game_->state == GS_BATTLE) {
      UpdateBattle(game_);
    }
    trace += FrameLines(frame);
  }

  ExpectGoldenTrace(trace, kGoldenFile);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
