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
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "battle/battle_test_support.h"
#include "engine/input.h"
#include "engine/script_vars.h"

namespace {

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

std::string Hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", value);
  return text;
}

std::string ActorLine(int index, const Actor& actor) {
  const CharacterRecord& r = *actor.record;
  std::ostringstream line;
  line << "  " << index << " side " << actor.side << " st " << actor.state << " act "
       << actor.action << " g " << Hex(FloatBits(actor.gauge)) << " hp " << r.hp << " mp " << r.mp
       << " turn " << r.turnCount << " psn " << r.poisoned << "/" << r.poisonTurns << " cnf "
       << r.confused << "/" << r.confusionTurns << " unr " << r.unruly << "/" << r.unrulyTurns
       << " stn " << r.stunned << "/" << r.stunTurns << " seal " << r.attackSealed << r.magicSealed
       << r.itemSealed << r.escapeSealed << " mod " << r.speedMod << "/" << r.speedModTurns;
  return line.str();
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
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
    lines << "f " << frame << " rng " << Hex(GameRandState()) << " phase " << game_->battlePhase
          << " clock " << int{game_->actionDone} << " ani " << g_AniEventCounter << " live "
          << g_LivingPartyMembers << "/" << g_LivingMonsters << " v1 " << g_ScriptVars[1] << "\n";
    if (game_->battleActors != nullptr) {
      int index = 0;
      for (const Actor* actor : BattleActors()) {
        lines << ActorLine(index++, *actor) << "\n";
      }
    }
    return lines.str();
  }
};

TEST_F(BattleGoldenTest, TwoHundredSeededFramesMatchTheCheckedInTrace) {
  BuildTracedBattle();
  ResetGameRand();
  std::string trace;
  ASSERT_TRUE(Enter());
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

  const char* source = std::getenv("QUORVEL_SOURCE_DIR");
  ASSERT_NE(source, nullptr) << "QUORVEL_SOURCE_DIR names the source tree";
  const std::string path = std::string(source) + "/" + kGoldenFile;
  if (std::getenv("QUORVEL_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(path, std::ios::binary) << trace;
    GTEST_SKIP() << "wrote " << path;
  }
  const std::string golden = ReadText(path);
  ASSERT_FALSE(golden.empty()) << "missing " << path;
  std::istringstream want(golden);
  std::istringstream got(trace);
  std::string wantLine;
  std::string gotLine;
  for (int line = 1; std::getline(want, wantLine); ++line) {
    ASSERT_TRUE(std::getline(got, gotLine)) << "trace ends before line " << line;
    ASSERT_EQ(gotLine, wantLine) << "first difference at line " << line;
  }
  EXPECT_FALSE(std::getline(got, gotLine)) << "trace runs past the golden file";
}

}  // namespace
