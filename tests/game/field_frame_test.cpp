// The field frame's own steps: the automatic save, the HUD button's way to the
// party menu counted in frames, and what leaving a scene stops and shows.
#include "game/world/field_frame.h"

#include "engine/config_options.h"
#include "engine/input.h"
#include "game/field_test_support.h"
#include "game/script/event_script.h"
#include "game/script/event_script_opcodes.h"
#include "game/script/script_bank.h"
#include "game/sound/game_music.h"
#include "game/spine/game_state_table.h"
#include "game/world/field_states.h"
#include "game/world/path_finder.h"
#include "platform/headless/presented_frame.h"

namespace {

constexpr std::int32_t kWaitingScript = 1;
constexpr std::int32_t kTalker = 5;

class FieldFrameTest : public FieldTest {
 protected:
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
// presented frames.
TEST_F(FieldFrameTest, LeavingASceneStopsTheMusicAndFades) {
  Enter(0);
  g_MusicId = 3200;
  Surface_Fill(*game_->backSurface, 0xFFFF);
  const std::uint64_t before = plat::headless::LastPresentedFrame().count;
  UnloadScene(game_);
  EXPECT_EQ(g_MusicId, -1);
  EXPECT_EQ(plat::headless::LastPresentedFrame().count - before, 5u);
  EXPECT_EQ(plat::headless::LastPresentedFrame().pixels[400 * 300], 0u);
}

}  // namespace
