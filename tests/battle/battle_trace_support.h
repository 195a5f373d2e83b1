#pragma once
// Golden battle traces: an actor's state as one line of text, and the check
// of a whole trace against its checked-in file. With QUORVEL_UPDATE_GOLDEN
// set the file is written instead (and the test skipped): review the
// difference before committing it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "battle/battle_test_support.h"
#include "engine/script_vars.h"
#include "game/tables/battle_records.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"

inline std::string TraceHex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", value);
  return text;
}

// The frame's generator state, battle phase, clock, entry-animation count,
// living members/monsters and the outcome variable.
inline std::string TraceFrameHeader(const Game* game, int frame) {
  std::ostringstream line;
  line << "f " << frame << " rng " << TraceHex(GameRandState()) << " phase " << game->battlePhase
       << " clock " << int{game->actionDone} << " ani " << g_AniEventCounter << " live "
       << g_LivingPartyMembers << "/" << g_LivingMonsters << " v1 "
       << g_ScriptVars[SCRIPT_VAR_BATTLE_OUTCOME];
  return line.str();
}

// An actor's side, state, action, gauge bits, HP, MP, turn count, statuses, seals
// and speed modifier.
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

// A line per actor of the battle list, in list order; nothing without one.
inline std::string TraceActorLines(const Game* game) {
  std::string lines;
  if (game->battleActors == nullptr) {
    return lines;
  }
  int index = 0;
  for (const Actor* actor = game->battleActors->head; actor != nullptr; actor = actor->next) {
    lines += TraceActorLine(index++, *actor) + "\n";
  }
  return lines;
}

// Magic row `row` cleared, then of level 1 with one hit, no effect picture
// and `script` in every slot, for the caller to give its side, effect and
// pattern.
inline MagicRecord& SetScriptedMagic(std::int32_t row, std::int32_t script) {
  MagicRecord& magic = g_MagicTable[static_cast<std::size_t>(row)];
  magic = MagicRecord{};
  magic.requiredLevel = 1;
  magic.hitCount = 1;
  magic.effectPicture = -1;
  for (auto& slots : magic.aniScripts) {
    for (std::int32_t& entry : slots) {
      entry = script;
    }
  }
  return magic;
}

// Runs the battle a frame at a time while it lasts, for at most `frameLimit`
// frames, `input()` giving each frame its input first. `trace` gets frame 0's
// `lines(0)`, then `lines(frame)` of each frame whose `key()` differs from the
// last one written. Returns the number after the last frame run.
template <class Input, class Key, class Lines>
int TraceChangedFrames(Game* game, int frameLimit, Input input, Key key, Lines lines,
                       std::string& trace) {
  trace += lines(0);
  std::string last = key();
  int frame = 1;
  for (; frame <= frameLimit && game->state == GS_BATTLE; ++frame) {
    input();
    UpdateBattle(game);
    std::string now = key();
    if (now != last) {
      trace += lines(frame);
      last = std::move(now);
    }
  }
  return frame;
}

// `trace` against the file at `relativePath` under QUORVEL_SOURCE_DIR, line
// by line: the first differing line fails.
inline void ExpectGoldenTrace(const std::string& trace, const std::string& relativePath) {
  const char* source = std::getenv("QUORVEL_SOURCE_DIR");
  ASSERT_NE(source, nullptr) << "QUORVEL_SOURCE_DIR names the source tree";
  const std::string path = std::string(source) + "/" + relativePath;
  if (std::getenv("QUORVEL_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(path, std::ios::binary) << trace;
    GTEST_SKIP() << "wrote " << path;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream golden;
  golden << in.rdbuf();
  ASSERT_FALSE(golden.str().empty()) << "missing " << path;
  std::istringstream want(golden.str());
  std::istringstream got(trace);
  std::string wantLine;
  std::string gotLine;
  for (int line = 1; std::getline(want, wantLine); ++line) {
    ASSERT_TRUE(std::getline(got, gotLine)) << "trace ends before line " << line;
    ASSERT_EQ(gotLine, wantLine) << "first difference at line " << line;
  }
  EXPECT_FALSE(std::getline(got, gotLine)) << "trace runs past the golden file";
}
