// The field frame's own steps: the automatic save, the HUD button's way to the
// party menu counted in frames, and what leaving a scene stops and shows.
#include "game/world/field_frame.h"

#include "datakit/font_builder.h"
#include "engine/config_options.h"
#include "engine/input.h"
#include "engine/script_vars.h"
#include "engine/surface.h"
#include "game/field_test_support.h"
#include "game/script/event_script.h"
#include "game/script/event_script_opcodes.h"
#include "game/script/script_bank.h"
#include "game/sound/game_music.h"
#include "game/spine/game_font_steps.h"
#include "game/spine/game_state_table.h"
#include "game/world/field_states.h"
#include "game/world/path_finder.h"
#include "platform/headless/presented_frame.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr std::int32_t kWaitingScript = 1;
constexpr std::int32_t kTalker = 5;

class FieldFrameTest : public FieldTest {
 protected:
  // Frames shown as drawn: gamma at its top level.
  void SetUp() override {
    FieldTest::SetUp();
    g_Config.gamma = 20;
  }
  // Script 1 waits for a character to end a path it does not walk while it
  // talks: the script holds for good.
  void EnterWithAWaitingScript() {
    Enter(0, [](datakit::ScriptBankBuilder& builder, datakit::ScriptWriter&) {
      builder.Script(builder.ScriptAt(kWaitingScript)).Op(EV_WAIT_ACTOR_STOPPED, {kTalker});
    });
    Actor& talker = AddCharacter(10, 10);
    talker.id = kTalker;
    talker.talking = 1;
    talker.path = FindPath(game_->mapView->layerA, 10, 10, 20, 10, PATH_DEPTH_LIMIT);
  }
  void StartWaitingScript() {
    g_CurrentScriptIndex = kWaitingScript;
    game_->sceneScript->pc = 0;
    RunEventScript(game_, game_->sceneScript, kWaitingScript, false);
    ASSERT_EQ(game_->scriptWaiting, 1);
  }
};

// The count of field frames toward slot 9: only with AutoSave on and while
// the frame stays in the field; at 9,000 with no script waiting the slot is
// written, the count restarts and the snapshot is gone again.
TEST_F(FieldFrameTest, TheAutoSaveCountsFieldFramesAndSavesSlotNine) {
  struct Case {
    const char* what;
    std::int32_t autoSave;
    std::int32_t state;  // the state the frame ends in
    bool waiting;
    std::int32_t counter;
    std::int32_t counterAfter;
    bool saved;
  };
  for (const Case& c : {
           Case{"off", 0, GS_FIELD, false, 8999, 8999, false},
           Case{"another state", 1, GS_UNLOAD_SCENE, false, 8999, 8999, false},
           Case{"a script waiting", 1, GS_FIELD, true, 8999, 9000, false},
           Case{"one frame short", 1, GS_FIELD, false, 8998, 8999, false},
           Case{"the 9,000th frame", 1, GS_FIELD, false, 8999, 0, true},
           Case{"past it once a script ends", 1, GS_FIELD, false, 9500, 0, true},
       }) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    plat::RemoveFile("save\\Save09.Img");
    plat::RemoveFile("save\\Save09.Dat");
    EnterWithAWaitingScript();
    if (c.waiting) {
      StartWaitingScript();
    }
    g_Config.autoSave = c.autoSave;
    g_Config.autoSaveCounter = c.counter;
    game_->state = c.state;
    game_->inputBits = 0;
    UpdateField(game_);
    EXPECT_EQ(g_Config.autoSaveCounter, c.counterAfter);
    EXPECT_EQ(plat::FileExists("save\\Save09.Img"), c.saved);
    EXPECT_EQ(plat::FileExists("save\\Save09.Dat"), c.saved);
    EXPECT_EQ(game_->snapshotSurface, nullptr);
  }
}

// Pressed on the first frame, the HUD button asks for the party menu on the
// third: its press lasts five updates, two a frame, and the fifth is the
// third frame's second update, after the world is drawn.
TEST_F(FieldFrameTest, TheHudButtonOpensThePartyMenuOnItsThirdFrame) {
  RegisterFieldStateHandlers();
  Enter(0);
  game_->mouseX = 705;
  game_->mouseY = 5;
  game_->inputBits = MB_LEFT_CLICK;
  int frames = 0;
  while (game_->state == GS_FIELD && frames < 20) {
    RunGameState(game_);
    game_->inputBits = 0;
    ++frames;
  }
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(game_->state, GS_ENTER_PARTY_MENU);
  DeleteFieldSnapshot(game_);
}

// Leaving a scene stops the music and fades the screen to black in five
// presented frames: four darkened to 96/128 of the one before, at least 21 ms
// apart, then black.
TEST_F(FieldFrameTest, LeavingASceneStopsTheMusicAndFades) {
  Enter(0);
  g_MusicId = 3200;
  Surface_Fill(*game_->backSurface, 0xFFFF);
  const std::vector<PresentedStep>& shown = WatchPresentedPixel(400, 300);
  UnloadScene(game_);
  EXPECT_EQ(g_MusicId, -1);
  // White (31, 63, 31) in 565: each channel times 96, shifted down by 7.
  const PresentedStep expected[] = {
      {23 << 11 | 47 << 5 | 23, 0},
      {17 << 11 | 35 << 5 | 17, 21},
      {12 << 11 | 26 << 5 | 12, 42},
      {9 << 11 | 19 << 5 | 9, 63},
      {0, 84},
  };
  ASSERT_EQ(shown.size(), std::size(expected));
  for (std::size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shown[i].pixel, expected[i].pixel);
    EXPECT_GE(shown[i].ms, expected[i].ms);
  }
}

// The presented field frame: the HUD label, the money in white from (142, 6),
// the gauge with a full fill. The pointer and the clock stay clear of them.
TEST_F(FieldFrameTest, TheFrameShowsTheHudLabelTheMoneyAndTheGauge) {
  ASSERT_TRUE(datakit::WriteDemoFonts(".", "1234"));
  Enter(0);
  Game_LoadFonts(game_);
  game_->money = 1234;
  game_->mouseX = 400;
  game_->mouseY = 500;
  game_->inputBits = 0;
  UpdateField(game_);
  Game_FreeFonts();
  const plat::headless::PresentedFrame& shown = plat::headless::LastPresentedFrame();
  const auto at = [&shown](int x, int y) {
    return shown.pixels[static_cast<std::size_t>(y * 800 + x)];
  };
  EXPECT_EQ(at(110, 8), 4u);         // label: picture 12, frame 2 at (100, 3)
  EXPECT_EQ(at(780, 460), 5u);       // gauge: picture 13, frame 1 at (778, 458)
  EXPECT_EQ(at(783, 470), 0x07E0u);  // the fill from row 0 at (782, 464)
  // Near white: glyph edges blend into the map.
  const auto bright = [&at](int x, int y) { return ((at(x, y) >> 5) & 0x3F) >= 48; };
  int white = 0;
  int whiteBefore = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 120; x < 260; ++x) {
      (x < 142 || y < 6 ? whiteBefore : white) += bright(x, y) ? 1 : 0;
    }
  }
  EXPECT_GT(white, 0);
  EXPECT_EQ(whiteBefore, 0);
}

// A shake frame shows the screen moved by the pattern's offset, puts it back
// and does nothing else: the clock stands.
TEST_F(FieldFrameTest, AShakeFrameShowsTheScreenMovedAndStopsTheClock) {
  Enter(0);
  game_->clockRunning = 1;
  const std::int32_t ticks = game_->dayTicks;
  SurfaceLock lock;
  ASSERT_TRUE(Surface_Lock(*game_->backSurface, lock));
  for (int y = 0; y < 600; ++y) {
    auto* row = reinterpret_cast<std::uint16_t*>(reinterpret_cast<std::uint8_t*>(lock.pixels) +
                                                 std::ptrdiff_t{y} * lock.pitchBytes);
    for (int x = 0; x < 800; ++x) {
      row[x] = static_cast<std::uint16_t>(x + 7 * y);
    }
  }
  Surface_Unlock(*game_->backSurface);
  g_ScriptVars[SCRIPT_VAR_SCREEN_SHAKE] = 1;
  g_ShakeStep = 1;  // (3, 0)
  UpdateField(game_);
  const plat::headless::PresentedFrame& shown = plat::headless::LastPresentedFrame();
  EXPECT_EQ(shown.pixels[static_cast<std::size_t>(200 * 800 + 103)], 100 + 7 * 200);
  EXPECT_EQ(Surface_GetPixel(*game_->backSurface, 103, 200), 103u + 7 * 200);
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_SCREEN_SHAKE], 0);
  EXPECT_EQ(g_ShakeStep, 2);
  EXPECT_EQ(game_->dayTicks, ticks);
}

// A frame whose script faded the screen itself is not presented again: only
// the fade's five frames are shown.
TEST_F(FieldFrameTest, AFrameAfterAScriptsFadeIsNotPresented) {
  map_.layerA[static_cast<std::size_t>(30 * kFieldMapColumns + 40)].flags |= MCF_TRIGGER;
  map_.layerA[static_cast<std::size_t>(30 * kFieldMapColumns + 40)].triggerScript = 2;
  Enter(0, [](datakit::ScriptBankBuilder& builder, datakit::ScriptWriter&) {
    builder.Script(builder.ScriptAt(2)).Op(EV_PICTURE_SHOW, {});
  });
  const std::uint64_t before = plat::headless::LastPresentedFrame().count;
  game_->inputBits = 0;
  UpdateField(game_);
  EXPECT_EQ(game_->state, GS_START_PICTURE_SHOW);
  EXPECT_EQ(plat::headless::LastPresentedFrame().count - before, 5u);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
