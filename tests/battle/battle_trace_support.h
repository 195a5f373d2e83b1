#pragma once
// The battle's golden traces: each frame's state as text (the generator
// state, phase, clock, entry count, living counts and variable 1, then per
// actor its state, action, gauge bits, HP, MP, turn count and statuses), and
// the comparison with a checked-in file under the source tree, which
// QUORVEL_UPDATE_GOLDEN=1 rewrites instead.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "battle/battle_globals.h"
#include "battle/battle_test_support.h"
#include "engine/random.h"
#include "engine/script_vars.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"

inline std::string TraceHex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", value);
  return text;
}

inline std::string TraceActorLine(int index, const Actor& actor) {
  const CharacterRecord& r = *actor.record;
  std::ostringstream line;
  line << "  " << index << " side " << actor.side << " st " << actor.state << " act "
       << actor.action << " g " << TraceHex(FloatBits(actor.gauge)) << " hp " << r.hp << " mp "
       << r.mp << " turn " << r.turnCount << " psn " << r.poisoned << "/" << r.poisonTurns
       << " cnf " << r.confused << "/" << r.confusionTurns << " unr " << r.unruly << "/"
       << r.unrulyTurns << " stn " << r.stunned << "/" << r.stunTurns << " seal " << r.attackSealed
       << r.magicSealed << r.itemSealed << r.escapeSealed << " mod " << r.speedMod << "/"
       << r.speedModTurns;
  return line.str();
}

// The frame's header line, then one line per battle actor.
inline std::string TraceFrameLines(const Game* game, int frame) {
  std::ostringstream lines;
  lines << "f " << frame << " rng " << TraceHex(GameRandState()) << " phase " << game->battlePhase
        << " clock " << int{game->actionDone} << " ani " << g_AniEventCounter << " live "
        << g_LivingPartyMembers << "/" << g_LivingMonsters << " v1 " << g_ScriptVars[1] << "\n";
  if (game->battleActors != nullptr) {
    int index = 0;
    for (const Actor* actor = game->battleActors->head; actor != nullptr; actor = actor->next) {
      lines << TraceActorLine(index++, *actor) << "\n";
    }
  }
  return lines.str();
}

inline std::string ReadTraceFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string GoldenPath(const std::string& relative) {
  const char* source = std::getenv("QUORVEL_SOURCE_DIR");
  return source == nullptr ? std::string() : std::string(source) + "/" + relative;
}

// With QUORVEL_UPDATE_GOLDEN set, writes `trace` as the golden file and
// answers true (the test then skips itself); otherwise false.
inline bool UpdateGoldenWhenAsked(const std::string& relative, const std::string& trace) {
  if (std::getenv("QUORVEL_UPDATE_GOLDEN") == nullptr) {
    return false;
  }
  std::ofstream(GoldenPath(relative), std::ios::binary) << trace;
  return true;
}

// The first line where `trace` and the golden file differ fails the test.
inline void ExpectTraceMatchesGolden(const std::string& relative, const std::string& trace) {
  ASSERT_NE(std::getenv("QUORVEL_SOURCE_DIR"), nullptr) << "QUORVEL_SOURCE_DIR names the source";
  const std::string golden = ReadTraceFile(GoldenPath(relative));
  ASSERT_FALSE(golden.empty()) << "missing " << GoldenPath(relative);
  std::istringstream want(golden);
  std::istringstream got(trace);
  std::string wantLine;
  std::string gotLine;
  for (int line = 1; std::getline(want, wantLine); ++line) {
    ASSERT_TRUE(std::getline(got, gotLine)) << relative << ": trace ends before line " << line;
    ASSERT_EQ(gotLine, wantLine) << relative << ": first difference at line " << line;
  }
  EXPECT_FALSE(std::getline(got, gotLine)) << relative << ": trace runs past the golden file";
}
