#pragma once
// The demo world's battles replayed in the test's process: the built demo
// world copied into the test's folder, its tables, texts and pictures
// loaded, the party a new game gives (the hero, then the friend and the third
// member, who join on the first visit, when recruiting opens too), and a battle run frame by frame
// as the frame loop runs it (the mouse polled, the state's handler called) with the virtual clock
// moved on by a frame's period, and with pointer lines in the headless runner's words ("N move X
// Y", "N tap left", "N tap right", N counted from the battle's first frame).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "battle/battle_action_kind.h"
#include "battle/battle_test_support.h"
#include "battle/battle_trace_support.h"
#include "datakit/script_builder.h"
#include "engine/input.h"
#include "engine/picture_cache.h"
#include "engine/text_res.h"
#include "game/party/bag.h"
#include "game/script/event_script.h"
#include "game/script/event_script_opcodes.h"
#include "game/script/script_bank.h"
#include "game/spine/game_frame.h"
#include "game/spine/game_state_table.h"
#include "game/title/new_game.h"
#include "support/built_program.h"

class BattleRoadTest : public BattleTest {
 protected:
  static constexpr int kFrameLimit = 3000;

  void SetUp() override {
    BattleTest::SetUp();
    ASSERT_TRUE(CopyDemoWorldHere()) << "the demo world is written with the build";
    ASSERT_TRUE(LoadGameTables());
    ASSERT_TRUE(TextRes_Load(&game_->textRes, "StrRes.bin"));
    g_PictureCache = new PictureCache;
    PictureCache_Construct(*g_PictureCache, &game_->textRes,
                           Display_GetDirectDraw(*game_->display));
    StartNewGame(game_);
    auto* leader = new Actor;
    Actor_Construct(*leader);
    leader->record = game_->party[0];
    leader->ownsRecord = 0;
    ActorList_Append(*game_->actors, leader);
    game_->leader = leader;
    ScriptBank_Construct(&bank_);
    datakit::ScriptBankBuilder joins;
    joins.Script(joins.ScriptAt(0))
        .Op(EV_JOIN_PARTY, {kFriendId, 0})
        .Op(EV_JOIN_PARTY, {kThirdId, 0})
        .SetVar(kRecruitingVar, 1);
    RunScript(joins);
  }
  void TearDown() override {
    ScriptBank_Destruct(&bank_);
    BattleTest::TearDown();
  }

  // Script 0 of `builder`, run from its start until it ends or holds.
  void RunScript(datakit::ScriptBankBuilder& builder) {
    datakit::ScriptBankImage image;
    std::vector<std::string> errors;
    ASSERT_TRUE(builder.Build(image, errors));
    bank_.code[0] = image.scripts[0];
    bank_.length[0] = static_cast<std::int32_t>(image.scripts[0].size());
    bank_.pc = 0;
    g_CurrentScriptIndex = 0;
    RunEventScript(game_, &bank_, 0, false);
  }

  // The encounter the field starts on fight row `fight`, group `group`.
  void Encounter(std::int32_t fight, std::int32_t group) {
    game_->fightId = fight;
    game_->monsterGroupId = group;
    game_->state = GS_BATTLE_START;
  }

  // Frames from the battle's start until the state is neither GS_BATTLE_START
  // nor GS_BATTLE, with the pointer lines given; the trace holds a frame
  // whenever something besides the generator and the gauges changed (both
  // are written with it), with the command's state, then the outcome: the state, variable 1, the
  // money, each member's level, experience, HP and MP, the bag.
  std::string PlayBattle(const std::string& lines) {
    ResetGameRand();
    std::string trace;
    std::string lastKey;
    bool left = false;
    bool right = false;
    int frame = 0;
    for (; frame < kFrameLimit && InBattle(); ++frame) {
      left = right = false;
      std::istringstream in(lines);
      for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        int at = -1;
        std::string verb;
        std::string what;
        words >> at >> verb;
        if (at != frame) {
          continue;
        }
        if (verb == "move") {
          words >> game_->mouseX >> game_->mouseY;
        } else if (verb == "tap" && (words >> what)) {
          (what == "left" ? left : right) = true;
        }
      }
      plat::headless::SetMouseButtons(left, right);
      game_->inputBits = Input_PollMouse(game_->input);
      RunGameState(game_);
      plat::headless::AdvanceTimeMs(DEFAULT_FRAME_TIME_MS);
      const std::string block =
          TraceFrameHeader(game_, frame) + "\n" + TraceActorLines(game_) + CommandLine();
      const std::string key = WithoutDrawsAndGauges(block);
      if (key != lastKey) {
        trace += block;
        lastKey = key;
      }
    }
    EXPECT_LT(frame, kFrameLimit) << "the battle never ended";
    return trace + Outcome();
  }

  // Where the player's command stands: the ring, the menu and its mode, the
  // selected actor (its index in the battle list, -1 none), the pending kind.
  std::string CommandLine() const {
    int selected = -1;
    int index = 0;
    for (const Actor* a = game_->battleActors != nullptr ? game_->battleActors->head : nullptr;
         a != nullptr; a = a->next, ++index) {
      if (a == game_->battleSelected) {
        selected = index;
      }
    }
    std::ostringstream line;
    line << "  ui ring " << int{game_->ringOpen} << " menu " << int{game_->commandMenuOpen} << "/"
         << game_->battleMenuMode << " sel " << selected << " kind " << g_BattleActionKind << "\n";
    return line.str();
  }

  bool InBattle() const { return game_->state == GS_BATTLE_START || game_->state == GS_BATTLE; }

  std::string Outcome() const {
    std::ostringstream out;
    out << "end state " << game_->state << " v1 " << g_ScriptVars[1] << " money " << game_->money
        << "\n";
    for (const CharacterRecord* m : game_->party) {
      if (m != nullptr) {
        out << "  member " << m->id << " lvl " << m->level << " exp " << m->experience << " next "
            << m->nextLevelExp << " hp " << m->hp << "/" << m->maxHp << " mp " << m->mp << "/"
            << m->maxMp << " atk " << m->baseAttack << "\n";
      }
    }
    for (const ItemRecord& slot : game_->bag) {
      if (slot.count > 0) {
        out << "  bag " << slot.id << " x" << slot.count << " type " << TraceHex(slot.type) << "\n";
      }
    }
    return out.str();
  }

  // The frame's lines with the frame number, the generator state and every
  // gauge taken out.
  static std::string WithoutDrawsAndGauges(std::string block) {
    block.erase(0, block.find(' ', 2));
    for (const std::string field : {" rng ", " g "}) {
      for (std::size_t at = block.find(field); at != std::string::npos;
           at = block.find(field, at + 1)) {
        const std::size_t from = at + field.size();
        block.erase(from, block.find(' ', from) - from);
      }
    }
    return block;
  }

  static constexpr std::int32_t kFriendId = 2;
  static constexpr std::int32_t kThirdId = 4;
  static constexpr std::int32_t kRecruitingVar = 14;
  ScriptBank bank_;
};
