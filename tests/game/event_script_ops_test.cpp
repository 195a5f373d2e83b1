// The operations on variables, money and serials, the state changes and
// settings, and the sound operations.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "datakit/picture_writer.h"
#include "datakit/str_res_writer.h"
#include "datakit/wave_writer.h"
#include "engine/pic_frame.h"
#include "engine/random.h"
#include "engine/surface.h"
#include "event_script_test_support.h"
#include "game/script/event_script_opcodes.h"
#include "game/spine/game_display_steps.h"
#include "game/spine/game_sound_steps.h"
#include "game/tables/game_tables.h"
#include "platform/audio_device.h"
#include "platform/clock.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/presented_frame.h"

namespace {
namespace QUORVEL_UNITY_FILE {

namespace headless = plat::headless;

// Adds a teardown that restores the game tables, the random generator and the headless audio,
// because the tests below write g_FightTable and g_WaveTable, draw from GameRand and switch audio
// to headless mode.
class EventOpsTest : public EventScriptTest {
 protected:
  void TearDown() override {
    ResetGameTables();
    ResetGameRand();
    EventScriptTest::TearDown();
    headless::ResetAudio();
  }
  // Script 1 runs `test` and sets variable 50 when it goes on; script 2 (the
  // jump target) sets variable 51.
  bool TestContinues(const std::vector<std::int32_t>& test) {
    std::vector<std::int32_t> words = test;
    words.insert(words.end(), {EV_SET_VAR, 2, 50, 1});
    SetScript(1, words);
    SetScript(2, {EV_SET_VAR, 2, 51, 1});
    // Both flags are cleared first, so a 1 left by an earlier call cannot pass for this run's
    // branch.
    g_ScriptVars[50] = g_ScriptVars[51] = 0;
    EXPECT_EQ(Start(1), 0);
    // The inequality catches both faults at once: neither branch ran, or the jump ran as well as
    // the fall-through.
    EXPECT_NE(g_ScriptVars[50], g_ScriptVars[51]) << "exactly one branch runs";
    return g_ScriptVars[50] == 1;
  }
};

TEST_F(EventOpsTest, VariableTestsGoOnWhenTheyHoldAndJumpOtherwise) {
  struct Case {
    std::int32_t opcode;
    std::int32_t value;  // of variable 40; the test compares with 5
    bool continues;
  };
  // Each opcode is tried below, at and above 5, which pins the comparisons as strict: GREATER
  // holds only at 6 and LESS only at 4.
  const Case cases[] = {
      {EV_IF_VAR_EQUAL, 5, true},   {EV_IF_VAR_EQUAL, 4, false},   {EV_IF_VAR_EQUAL, 6, false},
      {EV_IF_VAR_GREATER, 6, true}, {EV_IF_VAR_GREATER, 5, false}, {EV_IF_VAR_GREATER, 4, false},
      {EV_IF_VAR_LESS, 4, true},    {EV_IF_VAR_LESS, 5, false},    {EV_IF_VAR_LESS, 6, false},
  };
  for (const Case& c : cases) {
    g_ScriptVars[40] = c.value;
    // The operands are the variable (40), the value it is compared with (5) and the script jumped
    // to when the test fails (2).
    EXPECT_EQ(TestContinues({c.opcode, 3, 40, 5, 2}), c.continues)
        << c.opcode << " with " << c.value;
  }
}

TEST_F(EventOpsTest, MoneyTestGoesOnWhileTheMoneyIsBelow) {
  game_->money = 99;
  // The operands are the limit and the jump target, and the test is strict: 99 goes on, while 100
  // is not below 100 and jumps.
  EXPECT_TRUE(TestContinues({EV_IF_MONEY_LESS, 2, 100, 2}));
  game_->money = 100;
  EXPECT_FALSE(TestContinues({EV_IF_MONEY_LESS, 2, 100, 2}));
}

// Variable numbers outside 0..9999 do nothing: no write, no jump, no hold.
TEST_F(EventOpsTest, VariablesOutsideTheTableContinueWithoutEffect) {
  for (std::int32_t var : {-1, 10000, 1 << 30}) {
    for (std::int32_t opcode : {EV_IF_VAR_EQUAL, EV_IF_VAR_GREATER, EV_IF_VAR_LESS}) {
      // With 0x7FFFFFFF as the compared value, EQUAL and GREATER cannot pass by holding for an
      // ordinary stored value, so going on here shows the test was skipped.
      EXPECT_TRUE(TestContinues({opcode, 3, var, 0x7FFFFFFF, 2})) << var;
    }
    // A skipped wait must neither hold nor raise the waiting flag.
    EXPECT_TRUE(TestContinues({EV_WAIT_VAR, 2, var, 12345}));
    EXPECT_EQ(game_->scriptWaiting, 0);
    EXPECT_TRUE(TestContinues({EV_SET_VAR, 2, var, 77}));
  }
  // Checking both ends of the table shows that -1 and 10000 were not folded onto the first or last
  // slot.
  EXPECT_EQ(g_ScriptVars[0], 0);
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_COUNT - 1], 0);
}

// A variable outside the table receives nothing, but the serial still counts.
TEST_F(EventOpsTest, NextSerialCountsUpIntoTheVariable) {
  // The serial goes up before it is stored. From 41, variable 60 gets 42, the out-of-table writes
  // use up 43 and 44, and variable 61 gets 45.
  SetScript(1, {EV_NEXT_SERIAL, 1, 60, EV_NEXT_SERIAL, 1, -1, EV_NEXT_SERIAL, 1, SCRIPT_VAR_COUNT,
                EV_NEXT_SERIAL, 1, 61});
  game_->eventSerial = 41;
  EXPECT_EQ(Start(1), 0);
  EXPECT_EQ(g_ScriptVars[60], 42);
  EXPECT_EQ(g_ScriptVars[61], 45);
  EXPECT_EQ(game_->eventSerial, 45);
  EXPECT_EQ(g_ScriptVars[0], 0);
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_COUNT - 1], 0);
  game_->eventSerial = INT32_MAX;
  EXPECT_EQ(Start(1), 0);
  EXPECT_EQ(g_ScriptVars[60], INT32_MIN) << "past the int32 range the serial wraps";
}

TEST_F(EventOpsTest, WaitVarHoldsAtItsInstructionUntilTheValueComes) {
  // The wait is at word 4, so pc stays at 4 for as long as the hold lasts.
  SetScript(4, {EV_SET_VAR, 2, 70, 1, EV_WAIT_VAR, 2, 71, 3, EV_SET_VAR, 2, 72, 1});
  EXPECT_EQ(Start(4), 1);
  EXPECT_EQ(bank_.pc, 4);
  EXPECT_EQ(game_->scriptWaiting, 1);
  // 2 is not the awaited 3, so the wait needs an exact match and not just a nonzero value.
  g_ScriptVars[71] = 2;
  EXPECT_EQ(Resume(), 1);
  EXPECT_EQ(bank_.pc, 4);
  EXPECT_EQ(g_ScriptVars[72], 0);
  g_ScriptVars[71] = 3;
  EXPECT_EQ(Resume(), 0);
  EXPECT_EQ(game_->scriptWaiting, 0);
  EXPECT_EQ(g_ScriptVars[72], 1);

  // Already satisfied: no hold and no waiting flag at all.
  g_ScriptVars[72] = 0;
  // Variable 71 still holds 3 from above, so this run passes the wait in the same call.
  EXPECT_EQ(Start(4), 0);
  EXPECT_EQ(game_->scriptWaiting, 0);
  EXPECT_EQ(g_ScriptVars[72], 1);
}

// Every test starts with a battle on row 0. fightId and monsterGroupId are set to -5 so a test can
// tell whether the operation wrote them.
class BattleOpTest : public EventOpsTest {
 protected:
  void SetUp() override {
    EventOpsTest::SetUp();
    SetScript(1, {EV_BATTLE, 1, 0, EV_SET_VAR, 2, 80, 1});
    game_->fightId = -5;
    game_->monsterGroupId = -5;
  }
  // Fills the row with -1 and then copies the given groups to the front. A -1 ends the list, so
  // anything after the first -1 is never chosen.
  void SetGroups(int row, std::vector<std::int32_t> groups) {
    std::fill(std::begin(g_FightTable[row].groups), std::end(g_FightTable[row].groups), -1);
    std::copy(groups.begin(), groups.end(), g_FightTable[row].groups);
  }
};

TEST_F(BattleOpTest, StartsABattleWithOneOfTheZonesGroupsAndGoesOnAfterIt) {
  // The 7 after the -1 is not counted, which leaves three candidates: 4, 9 and 2.
  SetGroups(3, {4, 9, 2, -1, 7});
  SetScript(1, {EV_BATTLE, 1, 3, EV_SET_VAR, 2, 80, 1});
  // The generator is reset, one value is drawn to predict the group, and it is reset again so the
  // operation draws that same first value.
  ResetGameRand();
  const std::int32_t expected = g_FightTable[3].groups[GameRand() % 3];
  ResetGameRand();

  EXPECT_EQ(Start(1), 1);
  EXPECT_EQ(game_->state, GS_BATTLE_START);
  EXPECT_EQ(game_->fightId, 3);
  EXPECT_EQ(game_->monsterGroupId, expected);
  EXPECT_EQ(game_->scriptWaiting, 1);
  // pc 0 shows the hold is on the battle instruction itself. Resuming then moves past it.
  EXPECT_EQ(bank_.pc, 0);

  EXPECT_EQ(Resume(), 0);  // the field resumes it after the battle
  EXPECT_EQ(game_->scriptWaiting, 0);
  EXPECT_EQ(g_ScriptVars[80], 1);
}

TEST_F(BattleOpTest, ZonesWithoutValidGroupsStartNoBattle) {
  struct Case {
    std::int32_t row;
    std::vector<std::int32_t> groups;
    std::int32_t fightId;  // what Game.fightId holds afterwards
  };
  // A row inside the table still has 0 written to fightId even when no battle starts. Rows outside
  // the table leave the -5 in place.
  const std::vector<Case> cases = {
      {0, {}, 0},       // no groups
      {0, {-1, 3}, 0},  // the list ends at once
      {0, {0}, 0},      // group numbers start at 1
      {0, {MONSTER_GROUP_CAPACITY + 1}, 0},
      {-1, {}, -5},  // rows outside the table
      {FIGHT_TABLE_CAPACITY, {}, -5},
  };
  for (const Case& c : cases) {
    // Only rows inside the table are filled, since SetGroups indexes g_FightTable directly.
    if (c.row >= 0 && c.row < FIGHT_TABLE_CAPACITY) {
      SetGroups(c.row, c.groups);
    }
    SetScript(1, {EV_BATTLE, 1, c.row, EV_SET_VAR, 2, 80, 1});
    g_ScriptVars[80] = 0;
    game_->fightId = -5;
    EXPECT_EQ(Start(1), 0) << c.row;
    EXPECT_EQ(game_->state, GS_FIELD);
    EXPECT_EQ(game_->scriptWaiting, 0);
    EXPECT_EQ(game_->fightId, c.fightId);
    EXPECT_EQ(game_->monsterGroupId, -5);
    EXPECT_EQ(g_ScriptVars[80], 1);
  }
}

// State changes only set the next state: the rest of the script still runs.
TEST_F(EventOpsTest, StateChangesAndSettingsGoOn) {
  // The loading picture, the escape setting and the return to title all take effect, yet the
  // set-variable after them still runs in the same call.
  SetScript(1, {EV_SET_LOADING_PICTURE, 1, 300, EV_SET_ESCAPE_ALLOWED, 1, 0, EV_RETURN_TO_TITLE, 0,
                EV_SET_VAR, 2, 90, 1});
  EXPECT_EQ(Start(1), 0);
  EXPECT_EQ(game_->loadingPictureBase, 300);
  EXPECT_EQ(g_EscapeAllowed, 0);
  EXPECT_EQ(game_->state, GS_RETURN_TO_TITLE);
  EXPECT_EQ(g_ScriptVars[90], 1);

  // An escape operand of -3 is stored as 1.
  SetScript(1, {EV_SET_ESCAPE_ALLOWED, 1, -3, EV_PICTURE_SHOW, 0, EV_SET_VAR, 2, 91, 1});
  EXPECT_EQ(Start(1), 0);
  EXPECT_EQ(g_EscapeAllowed, 1);
  EXPECT_EQ(game_->state, GS_START_PICTURE_SHOW);
  EXPECT_EQ(g_ScreenFaded, 1);
  EXPECT_EQ(g_ScriptVars[91], 1);
}

// The fade darkens the shown frame in four steps of at least 21 ms each, then
// shows black.
TEST_F(EventOpsTest, PictureShowFadesTheScreenToBlackAndLoadsItsPictures) {
  // A 4 by 2 picture is written. Text entries 5 and 6 name the show's two pictures: A comes from
  // the written file, and B comes from a name with no file behind it.
  datakit::PictureFrame picture;
  picture.width = 4;
  picture.height = 2;
  picture.pixels.assign(8, 0x1234);
  ASSERT_TRUE(datakit::WritePictureFile("first.pic", std::span(&picture, 1)));
  datakit::StrResFile texts;
  texts.Set(5, "first.pic");
  texts.Set(6, "missing.pic");
  ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts));
  // Game_Init provides the back surface and display that the fade draws on.
  ASSERT_TRUE(Game_Init(game_, "Quorvel", false));
  Game_SelectPixelFuncs(game_);
  // The back surface is filled white, so the black frame at the end can only come from the fade.
  Surface_Fill(*game_->backSurface, 0xFFFF);
  plat::headless::ResetPresentedFrames();
  SetScript(1, {EV_PICTURE_SHOW, 0});
  const std::uint32_t start = plat::TimeMs();

  EXPECT_EQ(Start(1), 0);
  // Four steps of at least 21 ms each means at least 84 ms must pass.
  EXPECT_GE(plat::TimeMs() - start, 4u * 21u);
  const plat::headless::PresentedFrame& frame = plat::headless::LastPresentedFrame();
  // Five presentations: the four fade steps, then the black frame.
  EXPECT_EQ(frame.count, 5u);
  // Every one of the 800 × 600 = 480,000 pixels of the last frame is zero.
  EXPECT_EQ(std::count(frame.pixels.begin(), frame.pixels.end(), 0), 800 * 600);
  EXPECT_EQ(g_ScreenFaded, 1);
  EXPECT_EQ(game_->state, GS_START_PICTURE_SHOW);
  ASSERT_NE(g_ShownPictureA, nullptr);
  ASSERT_NE(g_ShownPictureB, nullptr);
  EXPECT_EQ(g_ShownPictureA->width, 4);
  EXPECT_NE(g_ShownPictureA->surface, nullptr);
  EXPECT_EQ(g_ShownPictureB->surface, nullptr) << "a file that does not load leaves no pixels";

  // A second show replaces the pictures (the leak checker sees the old ones freed).
  EXPECT_EQ(Start(1), 0);
  ASSERT_NE(g_ShownPictureA, nullptr);
  EXPECT_EQ(g_ShownPictureA->width, 4);
}

TEST_F(EventOpsTest, TextFileSwitchLoadsTheNumberedFile) {
  datakit::StrResFile texts;
  texts.Set(2, "third file");
  ASSERT_TRUE(datakit::WriteStrRes("StrRes3.bin", texts));
  SetScript(1, {EV_SET_TEXT_FILE, 1, 3});
  EXPECT_EQ(Start(1), 0);
  // The text file number is 3, and it loads StrRes3.bin.
  EXPECT_EQ(game_->textResIndex, 3);
  EXPECT_STREQ(TextRes_GetString(&game_->textRes, 2), "third file");

  // Each of these indices, including 10, is refused, and file 3 stays loaded with its strings.
  for (std::int32_t index : {-1, 10, 1 << 30}) {
    SetScript(1, {EV_SET_TEXT_FILE, 1, index});
    EXPECT_EQ(Start(1), 0);
    EXPECT_EQ(game_->textResIndex, 3) << index;
    EXPECT_STREQ(TextRes_GetString(&game_->textRes, 2), "third file");
  }
}

TEST_F(EventOpsTest, MusicOperationsStartAndStopTheMusic) {
  SetScript(1, {EV_PLAY_MUSIC, 1, 12});
  EXPECT_EQ(Start(1), 0);
  EXPECT_EQ(g_MusicId, 12);
  EXPECT_NE(game_->music, nullptr);
  SetScript(1, {EV_STOP_MUSIC, 0});
  EXPECT_EQ(Start(1), 0);
  EXPECT_EQ(g_MusicId, -1);
  EXPECT_EQ(game_->music, nullptr);
}

TEST_F(EventOpsTest, WaveOperationsPlayAndStopAChannel) {
  plat::UseHeadlessAudio(true);
  headless::ResetAudio();
  Game_InitSound(game_);
  // One second of constant mono 16-bit samples at 48 kHz, so the tone is still playing when the
  // mix is checked.
  const std::vector<std::int16_t> samples(48000, 1000);
  ASSERT_TRUE(datakit::WriteBytesFile(
      "tone.wav", datakit::BuildPcmWave({1, 1, 48000, 16}, datakit::Pcm16Bytes(samples))));
  // Copies 9 bytes: the 8 characters of the name plus its terminator.
  std::memcpy(g_WaveTable[2].fileName, "tone.wav", 9);
  g_Config.sound = 19;

  // Channels outside 0..7 and rows outside the table: nothing plays.
  SetScript(1, {EV_PLAY_WAVE,
                3,
                -1,
                2,
                1,
                EV_PLAY_WAVE,
                3,
                8,
                2,
                1,
                EV_PLAY_WAVE,
                3,
                0,
                WAVE_TABLE_CAPACITY,
                1,
                EV_PLAY_WAVE,
                3,
                0,
                -1,
                1,
                EV_STOP_WAVE,
                1,
                9});
  EXPECT_EQ(Start(1), 0);
  headless::StepAudio(480);
  // The last sample of a 480-sample mix step is zero while nothing plays.
  EXPECT_EQ(headless::MixedAudio().back(), 0);

  // Plays wave row 2 on channel 5. That channel is then stopped below, and the mix falls silent
  // again.
  SetScript(1, {EV_PLAY_WAVE, 3, 5, 2, 1});
  EXPECT_EQ(Start(1), 0);
  headless::StepAudio(480);
  EXPECT_NE(headless::MixedAudio().back(), 0);

  SetScript(1, {EV_STOP_WAVE, 1, 5});
  EXPECT_EQ(Start(1), 0);
  headless::StepAudio(480);
  EXPECT_EQ(headless::MixedAudio().back(), 0);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
